// The interface strings: every key's English text letter for letter and
// blank for blank, the texts that callers must be able to tell apart, and the
// lookup through Qt's translators that lets a translation replace each text.

#include "services/localize.h"
#include "testmain.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

namespace {

using Accessor = QString (*)(const QString&);

// Answers every lookup of the "Localize" context with the source text in
// brackets, and nothing for any other context.
class BracketingTranslator : public QTranslator {
public:
    // A QTranslator that has loaded no file reports itself empty, and installTranslator then
    // returns false and sends no LanguageChange event. Answering false makes this one count as a
    // real translation although its texts are made up in translate.
    bool isEmpty() const override { return false; }
    // Qt asks the installed translators in turn and takes the first text found, so "Save" in the
    // right context becomes "[Save]". The disambiguation and the plural number are ignored: two
    // lookups of the same source text get the same answer.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // The comparison is by content, as the context comes as a plain C string. The null QString
        // returned for another context means "not found", so Qt goes on to the next translator and
        // at last to the source text.
        if (qstrcmp(context, "Localize") != 0)
            return QString();
        // Qt hands over the source text as UTF-8. Read as Latin-1, the three bytes of the ellipsis
        // in kHistoricalData would become three characters, and its row in translationReplacesText
        // would fail.
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }
};

// Knows no text at all, as a translation for another language would for a
// text it lacks.
class SilentTranslator : public QTranslator {
public:
    // Not empty for the same reason as in BracketingTranslator: the translation is there and in
    // use, it only lacks the text asked for.
    bool isEmpty() const override { return false; }
    // The null string sends Qt past this translator, whatever the context or text, so the lookup
    // ends at the English source text.
    QString translate(const char*, const char*, const char*, int) const override { return QString(); }
};

// Keeps a translator installed for as long as the guard lives, also when a failing QCOMPARE
// returns from the test early. The translator has to outlive the guard, so the tests declare it
// first: locals are destroyed in reverse order, which removes it before it goes.
class TranslatorInstalled {
public:
    // The application object must exist by now, since the list of translators belongs to it. Qt
    // puts the newest translator at the front, so this one is asked before those installed
    // earlier.
    explicit TranslatorInstalled(QTranslator* translator) : mTranslator(translator)
    {
        QCoreApplication::installTranslator(mTranslator);
    }
    // Takes the translator out again, so the tests that expect plain English do not depend on
    // which test ran before them.
    ~TranslatorInstalled() { QCoreApplication::removeTranslator(mTranslator); }

private:
    // Not owned: the guard installs and removes it, and the test that declared it destroys it.
    QTranslator* mTranslator;
};

} // namespace

// QtTest passes the values of a row to the test by their meta type, and a plain function pointer
// type has none until it is declared. The macro specialises a Qt template, so it has to stand
// outside the unnamed namespace that holds the alias.
Q_DECLARE_METATYPE(Accessor)

class TestLocalize : public QObject {
    Q_OBJECT

private slots:
    void englishText_data();
    void englishText();
    // QtTest finds the rows of a test by its name with "_data" added, so this test needs a
    // function of its own. Handing on to englishText_data gives both tests the same table: a key
    // added there is checked in English and in translation.
    void translationReplacesText_data() { englishText_data(); }
    void translationReplacesText();
    void missingTranslationKeepsEnglish();
    void textsThatCallersTellApart();
};

// Builds one row for each accessor: a label, the address of the function and the text it must
// give. The label serves only to name the row in the test's output. Taking the address makes the
// build fail when an accessor is renamed or removed, but a new accessor is not checked here until
// it gets its row.
void TestLocalize::englishText_data()
{
    // QFETCH looks the columns up by these names, so they must match the variable names in the
    // tests. The order of the two calls is also the order in which a row streams its values.
    QTest::addColumn<Accessor>("accessor");
    QTest::addColumn<QString>("english");
    // The expected texts are UTF-16 literals, read up to their closing zero, so a row can hold a
    // character outside Latin-1, as kHistoricalData does, whatever encoding the compiler uses for
    // plain strings.
    const auto row = [](const char* name, Accessor accessor, const char16_t* english) {
        QTest::newRow(name) << accessor << QString::fromUtf16(english);
    };
    row("kDisconnect", &Localize::kDisconnect, u"Disconnect");
    row("kConnect", &Localize::kConnect, u"Connect");
    row("kScan", &Localize::kScan, u"Sccan");
    row("kHexSend", &Localize::kHexSend, u"Send Hex");
    row("kNew", &Localize::kNew, u"New");
    row("kOpen", &Localize::kOpen, u"Open");
    row("kInputC", &Localize::kInputC, u"Input:");
    row("kClear", &Localize::kClear, u"Clear");
    row("kClose", &Localize::kClose, u"Close");
    row("kCharSend", &Localize::kCharSend, u"Char.");
    row("kFunction", &Localize::kFunction, u"Function");
    row("kCharacter", &Localize::kCharacter, u"Character");
    row("kKataKana", &Localize::kKataKana, u"KataKana");
    row("kTerminalCenter", &Localize::kTerminalCenter, u"Terminal Center");
    row("kTerminal", &Localize::kTerminal, u"Terminal");
    row("kPreferences", &Localize::kPreferences, u"Preferences");
    row("kAboutHalvick", &Localize::kAboutHalvick, u"About Halvick...");
    row("kPINAssign", &Localize::kPINAssign, u"PIN Assign");
    row("kBASICCMD", &Localize::kBASICCMD, u"BASIC command");
    // The blank after the colon is part of the text, as QCOMPARE trims nothing: "Free:" would fail
    // here. Other labels, such as kInputC and kSizeC, end at the colon, so the blank has to be
    // checked key by key.
    row("kFreeC", &Localize::kFreeC, u"Free: ");
    row("kAlphabet", &Localize::kAlphabet, u"Alphabet");
    row("kCharNum", &Localize::kCharNum, u"Char / Num");
    row("kTool", &Localize::kTool, u"Tool");
    row("kQuit", &Localize::kQuit, u"Quit");
    // Two blanks at the end, where kSendSelS and kSendAllS have one and kImport, a key of its own,
    // has none. Tidying the blanks away here or in the accessor makes the two disagree.
    row("kImportSS", &Localize::kImportSS, u"Import  ");
    row("kSaveSS", &Localize::kSaveSS, u"Save  ");
    row("kSendSelS", &Localize::kSendSelS, u"Send Sel. ");
    row("kSendAllS", &Localize::kSendAllS, u"Send All ");
    row("kUntitled", &Localize::kUntitled, u"Untitled");
    row("kImport", &Localize::kImport, u"Import");
    row("kSendAll", &Localize::kSendAll, u"Send All");
    row("kFile", &Localize::kFile, u"File");
    row("kSaveAsP", &Localize::kSaveAsP, u"Save As...");
    row("kSave", &Localize::kSave, u"Save");
    row("kEdit", &Localize::kEdit, u"Edit");
    row("kWindow", &Localize::kWindow, u"Window");
    row("kCut", &Localize::kCut, u"Cut");
    row("kCopy", &Localize::kCopy, u"Copy");
    row("kPaste", &Localize::kPaste, u"Paste");
    row("kSelectAll", &Localize::kSelectAll, u"Select All");
    row("kOpenP", &Localize::kOpenP, u"Open...");
    row("kHelp", &Localize::kHelp, u"Help");
    row("kDelete", &Localize::kDelete, u"Delete");
    row("kUndo", &Localize::kUndo, u"Undo");
    row("kPrintP", &Localize::kPrintP, u"Print...");
    row("kPageSetupP", &Localize::kPageSetupP, u"Page Setup...");
    row("kCancel", &Localize::kCancel, u"Cancel");
    row("kEditor", &Localize::kEditor, u"Editor");
    row("kPrint", &Localize::kPrint, u"Print");
    row("kReference", &Localize::kReference, u"Reference");
    row("kSizeC", &Localize::kSizeC, u"Size:");
    row("kPoint", &Localize::kPoint, u"Point");
    row("kIchigoJamOfficial", &Localize::kIchigoJamOfficial, u"IchigoJam Official");
    row("kIchigoJamRecipe", &Localize::kIchigoJamRecipe, u"IchigoJam Recipe");
    row("kOtherLinks", &Localize::kOtherLinks, u"Other Links");
    row("kUserCommand", &Localize::kUserCommand, u"User Commands");
    row("kSelect", &Localize::kSelect, u"Select");
    row("kExport", &Localize::kExport, u"Export");
    row("kWrite", &Localize::kWrite, u"Write");
    row("kReset", &Localize::kReset, u"Reset");
    row("kFromIchigoJam", &Localize::kFromIchigoJam, u"From IchigoJam");
    row("kFromFile", &Localize::kFromFile, u"From File");
    row("kToIchigoJam", &Localize::kToIchigoJam, u"To IchigoJam");
    row("kLink", &Localize::kLink, u"Link");
    row("kSiteName", &Localize::kSiteName, u"Site Name");
    row("kData", &Localize::kData, u"Data");
    row("kViewer", &Localize::kViewer, u"List Viewer");
    row("kExportSS", &Localize::kExportSS, u"Exp.  ");
    row("kWrap", &Localize::kWrap, u"Wrap");
    row("kWantQuit", &Localize::kWantQuit, u"Do you want to quit this application?");
    row("kDontSave", &Localize::kDontSave, u"Don't Save");
    row("kSaveChangeBeforeClosing", &Localize::kSaveChangeBeforeClosing, u"Do you want to save changes to this document before closing?");
    row("kDontSaveWillLost", &Localize::kDontSaveWillLost, u"If you don't save, your changes will be lost. ");
    row("kNotConnectedP", &Localize::kNotConnectedP, u"Not connected...");
    // This key and the next are the two halves of one question, with the blanks on the inner
    // sides. Put around the number 5, kDoYouImportNum1 first, they read "Do you want to import the
    // list number 5 from IchigoJam ?".
    row("kDoYouImportNum2", &Localize::kDoYouImportNum2, u" from IchigoJam ?");
    row("kDoYouImportNum1", &Localize::kDoYouImportNum1, u"Do you want to import the list number ");
    row("kEEPROM", &Localize::kEEPROM, u"ROM List");
    row("kSelectAndSave", &Localize::kSelectAndSave, u"Please select save directory and file name...");
    row("kNote", &Localize::kNote, u"Note");
    row("kHeadline", &Localize::kHeadline, u"Headline");
    row("kDoyouwantto1", &Localize::kDoyouwantto1, u"Do you want to read to ");
    row("kDoyouwantto2", &Localize::kDoyouwantto2, u"...");
    row("kIchigoJamPerKesmit", &Localize::kIchigoJamPerKesmit, u"IchigoJam-per-Kesmit 1.4");
    row("kFontC", &Localize::kFontC, u"Font: ");
    row("kKataKanaMN", &Localize::kKataKanaMN, u"Mongolian");
    row("kSendClip", &Localize::kSendClip, u"Send Clip");
    row("kBkgColor", &Localize::kBkgColor, u"Bkg color");
    row("kSyntaxColorC", &Localize::kSyntaxColorC, u"Syntax Color:");
    row("kWhite", &Localize::kWhite, u"White");
    row("kBlack", &Localize::kBlack, u"Black");
    row("kUseColor", &Localize::kUseColor, u"Use Color (default)");
    row("kFindAndReplace", &Localize::kFindAndReplace, u"Find and Replace");
    row("kCustomCom", &Localize::kCustomCom, u"");
    row("kAsInitialData", &Localize::kAsInitialData, u"As init. data");
    row("kNeedIJFont", &Localize::kNeedIJFont, u"Select fonts for IchigoJam/Latte...");
    row("kC2BLineNum", &Localize::kC2BLineNum, u"-s <Line#>");
    row("kC2BLineStep", &Localize::kC2BLineStep, u"-d <Step>");
    row("kC2BStart", &Localize::kC2BStart, u"-a <Start>");
    row("kC2BExpType", &Localize::kC2BExpType, u"-o {Type}");
    row("kC2BCharInLine", &Localize::kC2BCharInLine, u"-c <Chars/Line>");
    row("kOption", &Localize::kOption, u"Option");
    row("kMachineCode", &Localize::kMachineCode, u"USR Maker");
    row("klpc21isp", &Localize::klpc21isp, u"Firm Writer");
    row("kDenumHT", &Localize::kDenumHT, u"Denum");
    row("kRenumHT", &Localize::kRenumHT, u"Renum");
    row("kNumOrLabelHT", &Localize::kNumOrLabelHT, u"NumOrLabel");
    row("kRenumStepHT", &Localize::kRenumStepHT, u"kRenumStep");
    row("kReplaceStartNumHP", &Localize::kReplaceStartNumHP, u"ReplaceStartNum");
    row("kTargetStartNumHP", &Localize::kTargetStartNumHP, u"TargetStartNum");
    row("kDelLabel", &Localize::kDelLabel, u"Del Lavel");
    // The ellipsis is the single character U+2026, unlike the three full stops in kOpenP or
    // kPrintP. It is written as an escape so that the expected text does not depend on the
    // encoding of this source file.
    row("kHistoricalData", &Localize::kHistoricalData, u"Historical Data\u2026");
    row("ktoBIN", &Localize::ktoBIN, u"to BIN");
    row("ktoDEC", &Localize::ktoDEC, u"to DEC");
    row("ktoHEX", &Localize::ktoHEX, u"to HEX");
    row("ktoMIXD", &Localize::ktoMIXD, u"to MIX (Dec)");
    row("ktoMIXH", &Localize::ktoMIXH, u"to MIX (Hex)");
    row("kCommandList", &Localize::kCommandList, u"Command List");
    row("kSerial", &Localize::kSerial, u"Serial");
    row("klpc21ispM", &Localize::klpc21ispM, u"Firm Writer (IchigoJam, PanCake...)");
    row("kApply", &Localize::kApply, u"Apply");
    row("kKataKanaLatte", &Localize::kKataKanaLatte, u"Hiragana");
    row("kNewJam", &Localize::kNewJam, u"New Jam");
    row("kNewLatte", &Localize::kNewLatte, u"New Latte");
    row("kVariableAndArray", &Localize::kVariableAndArray, u"Var / Array");
    row("kFindNext", &Localize::kFindNext, u"Find Next");
    row("kReplaceAll", &Localize::kReplaceAll, u"Replace All");
    row("kFind", &Localize::kFind, u"Find");
    // In the text of a Qt button or menu entry a single & marks the shortcut letter, and && shows
    // as one &. This therefore reads "Find & Replace..." on screen; kReplaceAndFind and kResetQuit
    // are doubled for the same reason.
    row("kFindReplace", &Localize::kFindReplace, u"Find && Replace...");
    row("kNext", &Localize::kNext, u"Next");
    row("kReplace", &Localize::kReplace, u"Replace");
    row("kReplaceAndFind", &Localize::kReplaceAndFind, u"Replace && Find");
    row("kFindC", &Localize::kFindC, u"Find:");
    row("kReplaceWithC", &Localize::kReplaceWithC, u"Replace With:");
    row("kWrapAround", &Localize::kWrapAround, u"Wrap Around");
    row("kFindVariable", &Localize::kFindVariable, u"Find Variable");
    row("kDownload", &Localize::kDownload, u"Download");
    row("kStart", &Localize::kStart, u"Start");
    row("kDownloadP", &Localize::kDownloadP, u"Download...");
    row("kDownloadURL", &Localize::kDownloadURL, u"Download URL");
    row("kSiteC", &Localize::kSiteC, u"Site: ");
    row("kFileNameC", &Localize::kFileNameC, u"File Name: ");
    row("kShowSITE", &Localize::kShowSITE, u"Browser");
    row("kUserNameC", &Localize::kUserNameC, u"User name: ");
    row("kPasswordC", &Localize::kPasswordC, u"Pass word: ");
    row("kUploadtoFlashAir", &Localize::kUploadtoFlashAir, u"Upload to FlashAir");
    row("kUpload", &Localize::kUpload, u"Upload");
    row("kOnline", &Localize::kOnline, u"Online");
    row("kMicroBitCopy", &Localize::kMicroBitCopy, u"Copied this data as micro;bit java script.");
    row("kCopyAsMicroBit", &Localize::kCopyAsMicroBit, u"Copy as micro:bit JS...");
    row("kNewQuest", &Localize::kNewQuest, u"New Quest");
    row("kReadSharpTo", &Localize::kReadSharpTo, u"Read # as");
    row("kWaitQuestRequest", &Localize::kWaitQuestRequest, u"Waiting Quest Data...");
    row("kConvert", &Localize::kConvert, u"Convert...");
    row("kUketoru", &Localize::kUketoru, u"Recieve");
    row("kOkuru", &Localize::kOkuru, u"Send");
    row("kOperatingSteps", &Localize::kOperatingSteps, u"Operating Steps");
    row("kQuestProgram", &Localize::kQuestProgram, u"Program");
    row("kShowC", &Localize::kShowC, u"Show: ");
    row("kLangC", &Localize::kLangC, u"Lang: ");
    row("kSaveReadable", &Localize::kSaveReadable, u"Save as readable as possible...");
    row("kResetQuit", &Localize::kResetQuit, u"Reset && Quit");
    row("kContinue", &Localize::kContinue, u"Continue");
    row("kIfyoudontinstallfont", &Localize::kIfyoudontinstallfont, u"If you don't insrall that, you can't see the correct letters...");
    row("kPleaseInstallFont", &Localize::kPleaseInstallFont, u"Please install the following fonts and restart. The fonts are in the included Font folder ...");
    row("kPortTest", &Localize::kPortTest, u"Port Test");
    row("kExecute", &Localize::kExecute, u"Execute");
    row("kInsertFwd", &Localize::kInsertFwd, u"Insert");
    row("KAppend", &Localize::KAppend, u"Append");
    row("kFileCntRW", &Localize::kFileCntRW, u"Cnt:");
    row("kStackFile", &Localize::kStackFile, u"Stack");
    row("kHalvickOffical", &Localize::kHalvickOffical, u"Halvick Official");
    row("kNewRAVar", &Localize::kNewRAVar, u"New RAVar");
    row("kForward", &Localize::kForward, u"Forward");
    row("kBack", &Localize::kBack, u"Back");
    row("kImageNotALineNumber", &Localize::kImageNotALineNumber, u"Line %1: \"%2\" is not a line number from 1 to 32767.");
    row("kImageLineTooLong", &Localize::kImageLineTooLong, u"Line %1 is longer than the board takes (%2 bytes).");
    row("kImageDoesNotFit", &Localize::kImageDoesNotFit, u"Line %1 does not fit in the board's %2 bytes of program memory.");
    row("kLineEndInImage", &Localize::kLineEndInImage, u"Line %1 holds the character of board code %2, which the memory image would take for the end of the line: the program would not open again as it is.");
    row("kTooLongToType", &Localize::kTooLongToType, u"Line %1 is longer than the board takes when it is typed (%2 characters): the board will answer \"Too long\".");
    row("kLineEndInLine", &Localize::kLineEndInLine, u"Line %1 holds the character of board code %2, which the board takes as the end of a typed line: the rest of the line would run as a command. Nothing was sent.");
    row("kUploadEndInLine", &Localize::kUploadEndInLine, u"Line %1 holds the character of board code %2, which ends the board's upload: its file would end there, and the rest of the program would run as shell commands. Nothing was sent.");
    // Five values go in: the line, the board code, what writes the code as a line end, and the two
    // that keep the character. A caller that fills in fewer leaves a bare marker such as %5 in the
    // question.
    row("kLineEndInLineSave", &Localize::kLineEndInLineSave, u"Line %1 holds the character of board code %2, which %3 writes as a line end: the program would not open again as it is. %4 and %5 keep the character. Save all the same?");
    // The code is fixed at 0 in the wording, so the later markers move down by one against
    // kLineEndInLineSave: what writes the file is %2 here and %3 there. The two texts cannot share
    // one list of arguments.
    row("kCodeZeroInLineSave", &Localize::kCodeZeroInLineSave, u"Line %1 holds the character of board code 0, at which the board ends a line: %2 keeps the line only up to it, so the program would not open again as it is. %3 and %4 keep the character. Save all the same?");
    row("kHeldLineLostSave", &Localize::kHeldLineLostSave, u"Line %1, as the board holds it, has bytes the editor does not show as they are (machine code, say). It no longer stands as it was opened, so %2 would write it as the editor shows it now, and those bytes would be lost; lines left as they stand keep theirs. Save all the same?");
    row("kLineEndInLineCopy", &Localize::kLineEndInLineCopy, u"Line %1 of the selection holds the character of board code %2, which Copy as ASCII writes as a line end: pasted or sent, the line would end there. Copy all the same?");
    // The only value is the board code, as a single key has no line to name. In most of the
    // neighbouring texts %1 is the line and the code comes second.
    row("kLineEndKey", &Localize::kLineEndKey, u"The character of board code %1 cannot be typed into the board, which takes it as the end of the line. Nothing was sent.");
    row("kUntypableInLine", &Localize::kUntypableInLine, u"Line %1 holds the character of board code %2, which the board does not keep in a typed line: it acts on it (it deletes, splits the line, moves the caret...), so the line would be changed or lost, or run in part as a command. Nothing was sent.");
    row("kUntypableInCommand", &Localize::kUntypableInCommand, u"The command \"%1\" holds the character of board code %2, which the board does not keep in a typed line: the command would be changed or lost, or run in part. Nothing was sent.");
    row("kTabAsBlanks", &Localize::kTabAsBlanks, u"Line %1 holds a tab in a string or a comment: the board stores two blanks for it, so the line is kept with two blanks there.");
    row("kNoBoardCharacter", &Localize::kNoBoardCharacter, u"The board has no character for these, so the lines holding them are kept changed:");
    row("kLeftOutInLine", &Localize::kLeftOutInLine, u"Line %1 holds \"%2\": it is left out.");
    // Here %2 is the character itself and the board code is %3, while in kUntypableInLine the code
    // is %2. Swapped arguments would still give a sentence, but a wrong one.
    row("kReplacedInLine", &Localize::kReplacedInLine, u"Line %1 holds \"%2\": the character of board code %3 is typed in its place.");
    // Both values can be any text. With arg(a).arg(b), a command that itself contains "%2" would
    // have that part replaced by the second value too; arg(a, b) fills both markers in one pass.
    row("kLeftOutInCommand", &Localize::kLeftOutInCommand, u"The command \"%1\" holds \"%2\", which the board has no character for: it is typed without it.");
    row("kReplacedInCommand", &Localize::kReplacedInCommand, u"The command \"%1\" holds \"%2\", which the board has no character for: the character of board code %3 is typed in its place.");
    row("kNoMemorySlot", &Localize::kNoMemorySlot, u"There is no memory slot %1.");
    row("kStackIsFull", &Localize::kStackIsFull, u"Inserting slot %1 would push slot %2, the last a memory stack can hold, out of the stack.");
}

// Runs once for each row with no translator of its own, so what comes back is the source text
// built into the accessor.
void TestLocalize::englishText()
{
    QFETCH(Accessor, accessor);
    QFETCH(QString, english);
    // The accessors can be called with no argument, as kSave() is further down, but a default
    // argument does not apply through a function pointer, so an empty string is passed here.
    QCOMPARE(accessor(QString()), english);
    // The argument does not choose the language: with "de" the text must still be the English one.
    // Only an installed translator changes it.
    QCOMPARE(accessor(QStringLiteral("de")), english);
}

// Shows that each accessor asks Qt on every call, and does so in the "Localize" context with the
// English text as the source. One that returned its literal directly, or used another context,
// would come back without brackets.
void TestLocalize::translationReplacesText()
{
    QFETCH(Accessor, accessor);
    QFETCH(QString, english);
    BracketingTranslator translator;
    // The guard needs a name: an unnamed temporary would be destroyed at the end of this
    // statement, and the translator would be gone before the comparison.
    const TranslatorInstalled installed(&translator);
    // The expected value is made from the row's own text: for kOpenP it is "[Open...]".
    QCOMPARE(accessor(QString()), QLatin1Char('[') + english + QLatin1Char(']'));
}

// With a translator installed that finds nothing, the accessors must fall back to English and not
// show a blank caption. A few keys stand for the rest, since the fallback is Qt's and not
// particular to a key.
void TestLocalize::missingTranslationKeepsEnglish()
{
    SilentTranslator translator;
    const TranslatorInstalled installed(&translator);
    QCOMPARE(Localize::kSave(), QStringLiteral("Save"));
    QCOMPARE(Localize::kCustomCom(), QString());
    // Counts bytes to show that the ellipsis survives the fallback: "Historical Data" takes 15 and
    // U+2026 takes 3 in UTF-8, 18 together. Three full stops would give 18 as well; the row in
    // englishText_data tells those apart.
    QCOMPARE(Localize::kHistoricalData().toUtf8().size(), 18);
}

// Where one of these texts is compared to find out what was chosen, two equal ones would lead to
// the wrong action. The checks run on the English texts alone, so a translation has to keep the
// same differences by itself.
void TestLocalize::textsThatCallersTellApart()
{
    // Rows of the editor's memory-stack popup.
    QCOMPARE_NE(Localize::KAppend(), Localize::kInsertFwd());
    // With the check above and the one below, all three pairs of the three rows are covered; two
    // checks would leave one pair free to be equal.
    QCOMPARE_NE(Localize::KAppend(), Localize::kDelete());
    QCOMPARE_NE(Localize::kInsertFwd(), Localize::kDelete());

    // Rows of the palette's emulator menu, where emulator rows read kNew + " @" + address.
    const QString emulatorRowStart = Localize::kNew() + QStringLiteral(" @");
    // Two things are needed in this menu: the fixed rows must differ from each other, and neither
    // may look like an emulator row. Those have a varying address at the end, so they can only be
    // known by their start, "New @", which the next two checks test as a prefix.
    QCOMPARE_NE(Localize::kOpenP(), Localize::kViewer());
    QVERIFY(!Localize::kOpenP().startsWith(emulatorRowStart));
    QVERIFY(!Localize::kViewer().startsWith(emulatorRowStart));

    // The find window's button caption tells which action it performs.
    QCOMPARE_NE(Localize::kFind(), Localize::kNext());

    // The editor's save button caption tells saving from exporting.
    QCOMPARE_NE(Localize::kSaveSS(), Localize::kExportSS());
}

HALVICK_TEST_GUILESS_MAIN(TestLocalize)
#include "tst_localize.moc"
