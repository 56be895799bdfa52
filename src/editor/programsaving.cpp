/*
 * Turns a save type, the editor's file and the window title into a Target: one with a file is
 * written at once, one built by Ask has no file and leads to a dialog. PartsOf splits the file
 * name for SaveTarget and SaveAsTarget, and TextTarget and MemoryTarget decide whether the
 * editor's own file suits the type. LinesChangedQuestions and ReplacedFileQuestion supply what the
 * user is asked about such a save. A save type is also an index into SaveTypeRows, so the rows and
 * IJPKModule::SaveType must keep the same order. No state is kept between calls.
 */
#include "editor/programsaving.h"

#include "boardtext/leadinginteger.h"
#include "boardtext/programsave.h"
#include "boardtext/rbtmodule.h"
#include "editor/questprogramfile.h"
#include "services/filetypes.h"
#include "services/localize.h"
#include "syntax/asciicase.h"

#include <QFileInfo>

namespace ProgramSaving {
namespace {

// Fixed text for suggested file names; the window title takes its word from Localize::kUntitled()
// instead.
const QString kUntitledName = QStringLiteral("Untitled");

bool EndsWith(const QString& name, const QString& ending)
{
    // A name shorter than the ending fails on length before its tail is taken. Letter case is
    // ignored, so "prog.txt" ends with ".TXT".
    return name.size() >= ending.size()
           && RegModule::EqualIgnoringAsciiCase(QStringView(name).right(ending.size()), ending);
}

// The file's name, and the part of it before its last "." (empty when it
// has none); both "Untitled" for a program without a file.
struct NameParts {
    QString name;
    QString base;
};

NameParts PartsOf(const QString& file)
{
    if (file.isEmpty())
        return {kUntitledName, kUntitledName};
    // The folder is dropped first, so a dot in a folder name cannot be taken for the start of the
    // extension. "my.prog.txt" gives the base "my.prog"; "PROG" gives an empty base.
    const QString name = QFileInfo(file).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return {name, dot < 0 ? QString() : name.left(dot)};
}

Target Ask(const QString& suggestedName, const QString& filter, bool bindsFile)
{
    // The empty file is what makes asks() true.
    return Target{QString(), suggestedName, filter, bindsFile};
}

std::optional<Target> TextTarget(const NameParts& parts, const QString& file, const QString& title, int boardType,
                                 bool basIsText)
{
    // The editor's own file is reused only with one of these endings. A ".BAS" file while
    // basIsText is false goes on to the dialog instead, which keeps a text save from overwriting a
    // memory stack.
    if (!file.isEmpty()
        && (EndsWith(parts.name, QStringLiteral(".TXT")) || (basIsText && EndsWith(parts.name, QStringLiteral(".BAS")))
            || EndsWith(parts.name, QStringLiteral(".js"))))
        return Target{file, QString(), QString(), true};
    // The title "prog.bin (3)" is cut at its last dot to "prog", which also removes the editor
    // number. A title without a dot, such as "Untitled01 (1)", gives way to the file's name, or to
    // "Untitled" when there is no file.
    const qsizetype dot = title.lastIndexOf(u'.');
    QString name = dot < 0 ? parts.name : title.left(dot);
    // A title such as "a..bin (1)" leaves "a."; dropping that dot gives "a.TXT" and not "a..TXT".
    if (name.endsWith(u'.'))
        name.chop(1);
    if (boardType == 2)
        return Ask(name + QStringLiteral(".js"), FileTypes1::LFILE(), true);
    return Ask(name + QStringLiteral(".TXT"), FileTypes1::TXTBASIC(), true);
}

std::optional<Target> MemoryTarget(const NameParts& parts, const QString& file, const QString& title)
{
    if (!file.isEmpty() && EndsWith(parts.name, QStringLiteral(".bin")))
        return Target{file, QString(), QString(), true};
    // The number read from the title follows the base: "PROG" and 5 suggest "PROG5.bin".
    const qint64 leading = IJPKModule::StrToInteger(title);
    return Ask(parts.base + QString::number(leading) + QStringLiteral(".bin"), FileTypes1::MEMTYPE(), true);
}

bool IsProgramForm(int saveType)
{
    // Both ends are tested, so a value below the first encoding is refused as well as the export
    // rows from 5 up.
    return saveType >= IJPKModule::kSaveAsciiCRLF && saveType < kFirstExportRow;
}

// What a Memory save asks of the lines the board holds (held): one that
// no longer stands and loses its bytes, then one the image would not hold
// where it stood. The number of the line lost, 0 for none.
int AskOfHeldLines(const QString& text, const IJPKModule::HeldProgram& held, const QString& type,
                   QStringList& questions)
{
    using IJPKModule::HeldProgram;
    // The number is also returned, so that LinesChangedQuestions can tell the later search which
    // line has been asked about.
    const int lost = held.FirstLineLost(text);
    if (lost > 0)
        questions.append(Localize::kHeldLineLostSave().arg(lost).arg(type));
    // A change of place is of one kind, so at most one of the two questions is added; any other
    // kind adds none.
    const HeldProgram::PlaceChange change = held.FirstLineOutOfPlace(text);
    if (change.kind == HeldProgram::PlaceChange::Replaced)
        questions.append(Localize::kHeldLineReplacedSave().arg(change.line).arg(type));
    else if (change.kind == HeldProgram::PlaceChange::Moved)
        questions.append(Localize::kHeldLineMovedSave().arg(change.line).arg(change.after).arg(type));
    return lost;
}

} // namespace

int ProgramFormFor(int selected, int lastProgramForm)
{
    // With JPEG (row 6) selected the result is lastProgramForm, which is passed back unchecked.
    return IsProgramForm(selected) ? selected : lastProgramForm;
}

QStringList SaveTypeRows(int boardType)
{
    // The position of each name is its save type. LinesChangedQuestions also quotes these names to
    // the user, so a row moved here would change both the menu's meaning and the questions.
    QStringList rows{QStringLiteral("ASCII (CRLF)"), QStringLiteral("UTF-16"), QStringLiteral("UTF-8"),
                     QStringLiteral("ASCII (LF)"), QStringLiteral("Memory"), QStringLiteral("HTML"),
                     QStringLiteral("JPEG"), QStringLiteral("PNG"), QStringLiteral("TIFF")};
    // The two web-emulator sites, named short enough that the narrow
    // closed popup tells them apart.
    if (boardType == 1)
        rows << QStringLiteral("Web Emu 1") << QStringLiteral("Web Emu 2");
    return rows;
}

bool IsMemoryStackFile(const QString& file, bool basIsText)
{
    // Only the name is looked at, not the contents. basIsText decides for both endings: when it is
    // true, a ".BIN" file is not a stack file here either.
    const QString name = QFileInfo(file).fileName();
    return !basIsText && (EndsWith(name, QStringLiteral(".BAS")) || EndsWith(name, QStringLiteral(".BIN")));
}

std::optional<Target> SaveTarget(int saveType, const QString& file, const QString& title, int boardType,
                                 bool basIsText)
{
    // The text and memory types may bind the file to the editor; every export below passes false,
    // so the editor keeps its own file.
    const NameParts parts = PartsOf(file);
    switch (saveType) {
    case IJPKModule::kSaveAsciiCRLF:
    case IJPKModule::kSaveUtf16:
    case IJPKModule::kSaveUtf8:
    case IJPKModule::kSaveAsciiLF: return TextTarget(parts, file, title, boardType, basIsText);
    case IJPKModule::kSaveMemory: return MemoryTarget(parts, file, title);
    case IJPKModule::kSaveHtml: return Ask(parts.base + QStringLiteral(".html"), FileTypes1::TXTHTML(), false);
    case IJPKModule::kSaveJpeg: return Ask(parts.base + QStringLiteral(".JPG"), FileTypes1::JPEGTYPE(), false);
    case IJPKModule::kSavePng: return Ask(parts.base + QStringLiteral(".PNG"), FileTypes1::PNGTYPE(), false);
    case IJPKModule::kSaveTiff: return Ask(parts.base + QStringLiteral(".TIF"), FileTypes1::TIFFTYPE(), false);
    case IJPKModule::kSaveWebEmulator0:
    case IJPKModule::kSaveWebEmulator1:
        // Matches SaveTypeRows, which lists these two rows for board type 1 alone.
        if (boardType != 1)
            return std::nullopt;
        // The base is offered without an ending, because the dialog has three file types to choose
        // from.
        return Ask(parts.base, FileTypes1::URLTYPE() + FileTypes1::WEBLOCTYPE() + FileTypes1::IJWEBTXTTYPE(), false);
    default: return std::nullopt;
    }
}

std::optional<Target> SaveAsTarget(int saveType, const QString& file, int winCount)
{
    // An empty result means Save As has nothing of its own to ask: there is no file yet, or the
    // type is an export.
    if (file.isEmpty() || saveType < IJPKModule::kSaveAsciiCRLF || saveType > IJPKModule::kSaveMemory)
        return std::nullopt;
    const NameParts parts = PartsOf(file);
    // A file without an extension has an empty base, so its whole name is used: "PROG" in editor 3
    // gives "PROG 3".
    const QString stem = (parts.base.isEmpty() ? parts.name : parts.base) + u' ' + QString::number(winCount);
    if (saveType == IJPKModule::kSaveMemory)
        return Ask(stem + QStringLiteral(".bin"), FileTypes1::MEMTYPE(), true);
    return Ask(stem + QStringLiteral(".TXT"), FileTypes1::TXTBASIC(), true);
}

QStringList LinesChangedQuestions(int saveType, const QString& text, const IJPKModule::HeldProgram& held)
{
    QStringList questions;
    const bool memory = saveType == IJPKModule::kSaveMemory;
    const bool textType = saveType >= IJPKModule::kSaveAsciiCRLF && saveType <= IJPKModule::kSaveAsciiLF;
    if (!memory && !textType)
        return questions;
    // Board type 0 gives the rows without the web emulators, enough for the types 0 to 4 used
    // here. type, utf16 and utf8 refer into this list, so it must outlive them.
    const QStringList rows = SaveTypeRows(0);
    const QString& type = rows.at(saveType);
    const int lost = memory ? AskOfHeldLines(text, held, type, questions) : 0;
    // A line the board holds with a code 10 or 13 shows as two: a text
    // file would hold the two.
    if (const int cut = textType ? held.FirstLineShownCut(text) : 0; cut > 0)
        questions.append(Localize::kHeldLineEndTextSave().arg(cut).arg(type));
    // The search runs only when the file would not reopen line for line, and it may still find no
    // line, in which case nothing is added.
    if (!IJPKModule::OpensLineForLine(text, saveType, held)) {
        const QString& utf16 = rows.at(IJPKModule::kSaveUtf16);
        const QString& utf8 = rows.at(IJPKModule::kSaveUtf8);
        // The held line asked about is typed as it stands, cut where the
        // board cuts it: it is not asked about twice.
        const RbtModule::CodeInLine found =
            memory ? IJPKModule::FirstLineChangedByImage(text, held, lost) : RbtModule::FirstLineEndInLine(text);
        // Code 0 has its own wording, since it cuts the line short where 10 and 13 split it.
        if (found.line >= 0 && found.code == 0)
            questions.append(Localize::kCodeZeroInLineSave().arg(found.line).arg(type, utf16, utf8));
        else if (found.line >= 0)
            questions.append(
                Localize::kLineEndInLineSave().arg(found.line).arg(found.code).arg(type, utf16, utf8));
    }
    // For a text type the -1 fails the test, as text files keep lines without a number.
    if (const qsizetype left = memory ? IJPKModule::FirstLineLeftOutOfImage(text, held) : -1; left > 0)
        questions.append(Localize::kNumberlessLineSave().arg(left).arg(type));
    return questions;
}

QString ReplacedFileQuestion(int saveType, const QString& file)
{
    // An empty string means there is nothing to ask.
    if (saveType != IJPKModule::kSaveMemory || !IJPKModule::MemorySaveReplacesFile(file))
        return {};
    return Localize::kNoStackReplaced().arg(QFileInfo(file).fileName());
}

QString FileTypeName(int saveType)
{
    // HTML alone has its own name; the memory image and the pictures are reported as BASIC text
    // too.
    return saveType == IJPKModule::kSaveHtml ? FileTypes1::TXTHTML().Name : FileTypes1::TXTBASIC().Name;
}

QString SaveText(int boardType, const QString& text)
{
    // QuestProgramFile::Read recognises this first line and removes it again. text must come
    // without it, or the line would stand twice and one copy would remain after reading.
    return boardType == 3 ? QuestProgramFile::BasicHeader() + u'\n' + text : text;
}

QString NewTitle(int winCount)
{
    // The number is padded to two digits in the name but not in the brackets: 3 gives "03 (3)", 12
    // gives "12 (12)".
    return Localize::kUntitled() + QStringLiteral("%1").arg(winCount, 2, 10, QLatin1Char('0'))
           + QStringLiteral(" (%1)").arg(winCount);
}

QString FileTitle(const QString& file, int winCount)
{
    // TextTarget relies on this form, with the editor number after the extension, when it cuts a
    // title at its last dot.
    return QFileInfo(file).fileName() + QStringLiteral(" (%1)").arg(winCount);
}

} // namespace ProgramSaving
