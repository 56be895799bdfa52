// The machine-code window: its controls as built, the Convert buttons, the
// presets and samples, the source clean-up, saving, closing and opening.
#include "app/b2popener.h"
#include "stubwindows.h"
#include "app/windowdirectory.h"
#include "machinecode/b2psamples.h"
#include "machinecode/b2pwin.h"
#include "prefs/preferclass.h"
#include "bin2pokefixture.h"
#include "buildpaths.h"
#include "recordingmessageservice.h"
#include "startsources.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "testmain.h"
#include "thumbprocessor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Hidden windows are left out, which covers windows a test built without showing them and closed
// ones that still wait for deletion. The order of topLevelWidgets is not defined, so a caller with
// more than one window must tell them apart by content.
QList<B2PWin*> OpenWindows()
{
    QList<B2PWin*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<B2PWin*>(widget); window && window->isVisible())
            windows.append(window);
    }
    return windows;
}

// Types address over the start address the window shows and presses the
// upper Convert button.
void ConvertAt(B2PWin& window, const QString& address)
{
    // The keys go to the line edit inside the combo box, as a user's would. Ctrl+A selects the
    // address shown, so the first key replaces it; without it the new digits would be added to the
    // old text.
    QLineEdit* typed = window.aOpt()->lineEdit();
    QTest::keyClick(typed, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(typed, address);
    QTest::mouseClick(window.ConvBB(0), Qt::LeftButton);
}

} // namespace

class TestB2PWin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void newWindowAsBuilt();
    void controlsFollowTheEdges();
    void emptySourceOnlyBeepsAndSays();
    void convertHandAssembly_data();
    void convertHandAssembly();
    void convertC();
    void convertCPlacesUsrAndLinksWhatItNeeds_data();
    void convertCPlacesUsrAndLinksWhatItNeeds();
    void missingScriptOpensTheToolSettings();
    void presets();
    void samplesLoadAndForgetTheFile();
    void cleanUpKeepsTheCaretIndex();
    void tickAfterTypingOnlyClearsTheFlag();
    void saveButtonAndTitle();
    void aNameWithoutItsEndingAsksBeforeReplacing();
    void cancelInTheSourcesDialogEndsTheSave();
    void noBasicFileIsMadeBeforeAConvert();
    void closingWithUnsavedSourceAsks();
    void openerMakesWindows();
    void placementIsReportedOnBothRoads_data();
    void placementIsReportedOnBothRoads();
    void anAddressTheCodeCannotRunFromIsRefused_data();
    void anAddressTheCodeCannotRunFromIsRefused();
    void aStartIsRefusedOnlyWhereTheCodeRunsOtherwise_data();
    void aStartIsRefusedOnlyWhereTheCodeRunsOtherwise();
    void theProgramsSizeCountsEachTabAsTheBoardTypesIt();

private:
    // AppModule::gPref points at this member for the whole run, so tests change settings by
    // writing to it directly.
    PreferClass mPref;
    // One stub serves the whole run. Its pages list collects the settings pages that windows ask
    // for.
    StubPreferences* mPreferences = nullptr;
};

void TestB2PWin::initTestCase()
{
    TestEnvironment::UseCleanStandardPaths();
    // The global must point at the preferences before the first window is built or a Convert looks
    // for the script folder.
    AppModule::gPref = &mPref;
    mPreferences = new StubPreferences;
    // The lambda hands out the same stub on each request, so successive requests add up in one
    // pages list.
    WindowDirectory::Register<PreferenceWindow>([this] { return mPreferences; });
}

void TestB2PWin::init()
{
    // missingScriptOpensTheToolSettings empties this folder, so it is set again before each test;
    // otherwise the later Converts could not find the script.
    mPref.mBin2PokeFolder = BuildPaths::Bin2Poke();
    mPreferences->pages.clear();
}

// This runs after a failed test too. Windows built on the stack are gone by now; what is left are
// windows on the heap, made by the opener or by a test that stopped early.
void TestB2PWin::cleanup()
{
    for (B2PWin* window : OpenWindows()) {
        window->cEF()->setPlainText(B2PSamples::Sample(0));
        RecordingMessageService rec;
        // Alternate is the Don't Save answer. Without it, a window with a changed source could
        // stay open and be counted by the next test.
        rec.answers.enqueue(MessageAnswer::Alternate);
        window->close();
    }
    // Closed windows are deleted through a posted event, and such events are not delivered until
    // control returns to the event loop. Sending them here destroys the windows before the next
    // test begins.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestB2PWin::newWindowAsBuilt()
{
    B2PWin window;
    QCOMPARE(window.windowTitle(), QStringLiteral("bin2poke / Hand Assemble"));
    // Sample 0 is the text a window starts with. Several tests below rely on it being C source and
    // leave it in place.
    QCOMPARE(window.cEF()->toPlainText(), B2PSamples::Sample(0));
    QCOMPARE(window.sOpt()->currentText(), QStringLiteral("10"));
    QCOMPARE(window.dOpt()->currentText(), QStringLiteral("10"));
    QCOMPARE(window.aOpt()->currentText(), QStringLiteral("0x700"));
    QCOMPARE(window.oOpt()->currentText(), QStringLiteral("hex"));
    QCOMPARE(window.cOpt()->currentText(), QStringLiteral("16"));
    QVERIFY(window.CSaveCB()->isChecked());
    QVERIFY(!window.BSaveCB()->isChecked());
    QVERIFY(!window.useRemCB()->isChecked());
    QCOMPARE(window.useRemCB()->text(), QStringLiteral("Use REM by force (max:197)"));
    QVERIFY(window.bEF()->toPlainText().isEmpty());
    QVERIFY(window.b16EF()->toPlainText().isEmpty());
    QVERIFY(window.rEF()->toPlainText().isEmpty());
    QVERIFY(!window.KeyDown());
    // Filling in the sample while the window is built must not count as an edit, or closing an
    // untouched window would ask about saving.
    QVERIFY(!window.IsSourceChanged());
    QCOMPARE(window.SamplePM()->currentIndex(), 0);
    QCOMPARE(window.sOpt()->count(), 14);
    QCOMPARE(window.cOpt()->count(), 15);
    QCOMPARE(window.SamplePM()->count(), 12);
    // Two samples carry the same label, at index 2 and at index 9. A lookup by text would find the
    // first for both, so the index has to choose the sample.
    QCOMPARE(window.SamplePM()->itemText(2), QStringLiteral("LED"));
    QCOMPARE(window.SamplePM()->itemText(9), QStringLiteral("LED"));
    QCOMPARE(window.Label1()->text(), QStringLiteral("-s <Line#>"));
    QCOMPARE(window.Label5()->text(), QStringLiteral("-c <Chars/Line>"));
    QCOMPARE(window.ConvBB(0)->text(), QStringLiteral("  Convert"));
    QCOMPARE(window.ConvBB(1)->text(), QStringLiteral("  Convert"));
    QCOMPARE(window.BevelButton3()->text(), QStringLiteral("asm15"));
    QCOMPARE(window.NewBB()->text(), QStringLiteral("New"));
    QCOMPARE(window.PrefBB()->text(), QStringLiteral("Preferences"));
    QVERIFY(window.sOpt()->isEditable());
    QVERIFY(!window.oOpt()->isEditable());
    // The interval is in milliseconds. The tests do not wait for it but call the timer's action
    // themselves.
    QCOMPARE(window.CheckDataTimer()->interval(), 1000);
}

void TestB2PWin::controlsFollowTheEdges()
{
    B2PWin window;
    window.show();
    // The height of the menu bar varies with the platform and style, so it is measured once and
    // added to each expected y. The numbers below are design coordinates, in which the source area
    // starts at y 35.
    const int top = window.cEF()->y() - 35;  // the menu bar above the design area
    QCOMPARE(window.cEF()->geometry(), QRect(0, 35 + top, 600, 170));
    QCOMPARE(window.rEF()->geometry(), QRect(0, 510 + top, 600, 70));
    // The extra 100 go to the width of the text areas, 600 to 700. The extra 50 go wholly to the
    // source area, 170 to 220, which moves what lies under it down.
    window.resize(window.width() + 100, window.height() + 50);
    // The resize has to be processed before positions are read.
    QApplication::processEvents();
    QCOMPARE(window.cEF()->geometry(), QRect(0, 35 + top, 700, 220));
    // The source area now ends at 35 + 220 = 255, with the Convert button at 260 and this area at
    // 309, so nothing overlaps after the resize.
    QCOMPARE(window.bEF()->geometry(), QRect(0, 309 + top, 700, 143));
    QCOMPARE(window.b16EF()->width(), 700);
    QCOMPARE(window.PrefBB()->x(), 584);
    QCOMPARE(window.ConvBB(0)->pos(), QPoint(584, 260 + top));
    QCOMPARE(window.BevelButton3()->x(), 414);
    QCOMPARE(window.sOpt()->pos(), QPoint(17, 279 + top));
    // The samples menu sits above the source area, at 7 against 35, so the added height does not
    // reach it.
    QCOMPARE(window.SamplePM()->pos(), QPoint(6, 7 + top));
}

void TestB2PWin::emptySourceOnlyBeepsAndSays()
{
    RecordingMessageService rec;
    B2PWin window;
    // Both areas get a text first, so that a result left alone can be told from one that was
    // cleared or rewritten.
    window.bEF()->setPlainText(QStringLiteral("earlier"));
    window.rEF()->setPlainText(QStringLiteral("report"));
    // Clearing is needed because a new window already holds a sample that would convert.
    window.cEF()->clear();
    QTest::mouseClick(window.ConvBB(1), Qt::LeftButton);
    QCOMPARE(rec.beeps, 1);
    QCOMPARE(rec.messages.size(), 1);
    QCOMPARE(window.bEF()->toPlainText(), QStringLiteral("earlier"));
    QCOMPARE(window.rEF()->toPlainText(), QStringLiteral("report"));
}

void TestB2PWin::convertHandAssembly_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("basic");
    // R0=1 assembles to 2001 and RET to 4770. Stored low byte first, they give #1,#20,#70,#47, or
    // 1,32,112,71 in decimal in the row below.
    QTest::newRow("IchigoJam") << 0 << "10 POKE#700,#1,#20,#70,#47";
    QTest::newRow("IchigoLatte") << 1
                                 << "function asm(){\n  var a=mem(\" \");\n  mem(a,1,32,112,71);a=a+4;\n  "
                                    "return mem();\n}";
}

void TestB2PWin::convertHandAssembly()
{
    QFETCH(int, button);
    QFETCH(QString, basic);
    B2PWin window;
    // The old text shows that the second button clears the loader area, rather than just not
    // writing to it.
    window.b16EF()->setPlainText(QStringLiteral("old"));
    window.cEF()->setPlainText(QStringLiteral("R0=1\nRET"));
    QTest::mouseClick(window.ConvBB(button), Qt::LeftButton);
    QCOMPARE(window.bEF()->toPlainText(), basic);
    QCOMPARE(window.rEF()->toPlainText(), QStringLiteral("Total Cycle: 4\nTotal Size Dec: 9 / Hex: 10 bytes\n"));
    // Button 0 fills the loader area and button 1 has to leave it empty, so emptiness must match
    // the button in both directions.
    QCOMPARE(window.b16EF()->toPlainText().isEmpty(), button == 1);
}

void TestB2PWin::convertC()
{
    RecordingMessageService rec;
    B2PWin window;
    // The untouched window holds sample 0, so this press takes the C road from source to BASIC and
    // loader.
    QTest::mouseClick(window.ConvBB(0), Qt::LeftButton);
    // On a mismatch the report is printed, since that is where the tools' errors end up.
    QVERIFY2(window.bEF()->toPlainText().startsWith(QStringLiteral("10 POKE#700,")),
             qPrintable(window.rEF()->toPlainText()));
    QVERIFY(window.b16EF()->toPlainText().startsWith(QStringLiteral("1 A=\"")));
    QCOMPARE(window.rEF()->toPlainText().count(QLatin1Char('>')), 6);
    QVERIFY(rec.messages.isEmpty());
}

void TestB2PWin::convertCPlacesUsrAndLinksWhatItNeeds_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("basic");   // how the BASIC begins; empty when refused
    QTest::addColumn<QString>("report");  // a piece of the report
    // The helper adds 17 and returns, so its code begins with other bytes than usr. A program that
    // starts with the helper would fail the comparison with #63,#20,#70,#47.
    const QString helper = QStringLiteral("int helper(int v) { return v + 17; }\n");
    // MOVS R0,#99 (2063), BX LR (4770): the usr that returns 99 comes first.
    QTest::newRow("a static inline usr after a global helper")
        << helper + "static inline int usr(int v, void *mem) { return 99; }\n" << "10 POKE#700,#63,#20,#70,#47"
        << ">";
    // In C, inline without static or extern supplies no external definition. With no caller
    // either, the compiler emits no code for usr and there is nothing for USR to run; the Convert
    // must refuse it instead of starting in helper.
    QTest::newRow("an inline usr after a global helper")
        << helper + "inline int usr(int v, void *mem) { return 99; }\n" << ""
        << "USR would run usr, but the compiler made no code of its own for it";
    // The string and the function that returns it are not used by usr. They must neither stop the
    // Convert nor end up in front of usr.
    QTest::newRow("an unused static helper with a string")
        << "static const char *greet(void) { return \"hello\"; }\nint usr(int v, void *mem) { return 99; }\n"
        << "10 POKE#700,#63,#20,#70,#47" << ">";
    // Compilers may turn such a loop into a call of memset, which the link then has to find. The
    // row checks the first address and that no error is reported, as the exact code depends on the
    // compiler.
    QTest::newRow("a byte-fill loop")
        << "int usr(int v, uint8_t *mem) { for (int i = 0; i < v; ++i) mem[i] = 0; return v; }\n"
        << "10 POKE#700," << ">";
}

void TestB2PWin::convertCPlacesUsrAndLinksWhatItNeeds()
{
    QFETCH(QString, source);
    QFETCH(QString, basic);
    QFETCH(QString, report);
    RecordingMessageService rec;
    B2PWin window;
    // The include line also supplies uint8_t for the sources that use it.
    window.cEF()->setPlainText(QStringLiteral("#include <stdint.h>\n") + source);  // "include" marks C
    QTest::mouseClick(window.ConvBB(0), Qt::LeftButton);
    const QString said = window.rEF()->toPlainText();
    QVERIFY2(said.contains(report), qPrintable(said));
    // An error must appear exactly when no BASIC is expected. This catches a refusal without an
    // explanation as well as an error reported beside a program.
    QCOMPARE(said.contains(QStringLiteral("Error")), basic.isEmpty());
    if (basic.isEmpty())
        QVERIFY(window.bEF()->toPlainText().isEmpty());
    else
        QVERIFY2(window.bEF()->toPlainText().startsWith(basic), qPrintable(said));
    // Compile and link errors belong in the report area; a message box would hold the user up.
    QVERIFY(rec.messages.isEmpty());
}

void TestB2PWin::missingScriptOpensTheToolSettings()
{
    RecordingMessageService rec;
    // Emptying the folder makes the script impossible to find. init puts it back for the next
    // test.
    mPref.mBin2PokeFolder.clear();
    B2PWin window;
    QTest::mouseClick(window.ConvBB(0), Qt::LeftButton);
    QCOMPARE(rec.beeps, 1);
    QCOMPARE(rec.messages.size(), 1);
    // Page 5 is expected once from the failed Convert. The Preferences button further down must
    // ask for the same page, which adds a second 5 to the list.
    QCOMPARE(mPreferences->pages, QList<int>{5});
    QVERIFY(window.bEF()->toPlainText().isEmpty());
    QTest::mouseClick(window.PrefBB(), Qt::LeftButton);
    QCOMPARE(mPreferences->pages, (QList<int>{5, 5}));
}

void TestB2PWin::presets()
{
    B2PWin window;
    // A line number other than the built-in 10 shows that the preset leaves this field alone
    // rather than setting it to its default.
    window.sOpt()->setCurrentText(QStringLiteral("7"));
    QTest::mouseClick(window.BevelButton1(), Qt::LeftButton);
    QCOMPARE(window.aOpt()->currentText(), QStringLiteral("0"));
    QCOMPARE(window.cOpt()->currentText(), QStringLiteral("1"));
    QCOMPARE(window.oOpt()->currentText(), QStringLiteral("bin"));
    QCOMPARE(window.sOpt()->currentText(), QStringLiteral("7"));
    QCOMPARE(window.dOpt()->currentText(), QStringLiteral("10"));
    // Address and count get values that differ from what the first preset left. The second preset
    // then has to bring the address back to 0 but keep the 8.
    window.aOpt()->setCurrentText(QStringLiteral("0x800"));
    window.cOpt()->setCurrentText(QStringLiteral("8"));
    QTest::mouseClick(window.BevelButton2(), Qt::LeftButton);
    QCOMPARE(window.aOpt()->currentText(), QStringLiteral("0"));
    QCOMPARE(window.cOpt()->currentText(), QStringLiteral("8"));
}

void TestB2PWin::samplesLoadAndForgetTheFile()
{
    B2PWin window;
    // The file need not exist, since just its name is used. Assigning the member does not refresh
    // the window, hence the explicit SetTitle.
    window.Files().mCFile = QStringLiteral("/somewhere/opened.c");
    window.SetTitle();
    QCOMPARE(window.windowTitle(), QStringLiteral("opened"));
    window.SamplePM()->setCurrentIndex(7);
    QCOMPARE(window.cEF()->toPlainText(), B2PSamples::Sample(7));
    // The menu goes back to no selection after a sample is loaded. A combo box signals a change of
    // index and not the same index set again, so without this reset the second choice of sample 7
    // below would do nothing.
    QCOMPARE(window.SamplePM()->currentIndex(), -1);
    // If the old name stayed, the next save would write the sample over the opened file without
    // asking.
    QVERIFY(window.Files().mCFile.isEmpty());
    QCOMPARE(window.windowTitle(), QStringLiteral("bin2poke / Hand Assemble"));
    QVERIFY(!window.IsSourceChanged());
    window.cEF()->setPlainText(QStringLiteral("typed"));
    window.SamplePM()->setCurrentIndex(7);
    QCOMPARE(window.cEF()->toPlainText(), B2PSamples::Sample(7));
    // Samples 2 and 9 share a label, so this pair of checks shows that the choice goes by index.
    window.SamplePM()->setCurrentIndex(9);
    QVERIFY(window.cEF()->toPlainText() != B2PSamples::Sample(2));
    QCOMPARE(window.cEF()->toPlainText(), B2PSamples::Sample(9));
}

void TestB2PWin::cleanUpKeepsTheCaretIndex()
{
    B2PWin window;
    // U+200E is an invisible left-to-right mark that can come along with pasted text. The two in
    // front count as characters, so R0 begins at position 2.
    window.cEF()->setPlainText(QStringLiteral("\u200E\u200ER0=1\nRET"));
    QTextCursor cursor = window.cEF()->textCursor();
    // The index is kept, not the place in the text: position 4 lies before the equals sign while
    // the marks are there, and after the 1 once both are gone.
    cursor.setPosition(4);
    window.cEF()->setTextCursor(cursor);
    window.CheckHenMoji();
    QCOMPARE(window.cEF()->toPlainText(), QStringLiteral("R0=1\nRET"));
    QCOMPARE(window.cEF()->textCursor().position(), 4);
    // A clean text is left alone: the caret stays where the user put it.
    cursor.setPosition(2);
    window.cEF()->setTextCursor(cursor);
    window.CheckHenMoji();
    QCOMPARE(window.cEF()->textCursor().position(), 2);
}

void TestB2PWin::tickAfterTypingOnlyClearsTheFlag()
{
    B2PWin window;
    window.show();
    window.cEF()->setPlainText(QStringLiteral("R0=1\u200E"));
    // The End key changes no text, yet it sets the flag: a key press is what counts as typing, not
    // an edit.
    QTest::keyClick(window.cEF(), Qt::Key_End);
    QVERIFY(window.KeyDown());
    // The first tick after a key press clears the flag and leaves the text, so the text is not
    // rewritten under someone who is typing. The next tick, with no key in between, removes the
    // mark.
    window.CheckDataTimer_Action();
    QVERIFY(!window.KeyDown());
    QCOMPARE(window.cEF()->toPlainText(), QStringLiteral("R0=1\u200E"));
    window.CheckDataTimer_Action();
    QCOMPARE(window.cEF()->toPlainText(), QStringLiteral("R0=1"));
}

void TestB2PWin::saveButtonAndTitle()
{
    QTemporaryDir dir;
    RecordingMessageService rec;
    B2PWin window;
    window.cEF()->setPlainText(QStringLiteral("R0=1\nRET"));
    // BASIC is off in a new window and has to be ticked; Source is on already.
    window.BSaveCB()->setChecked(true);
    // The area needs some text, because an empty BASIC program is not saved.
    window.bEF()->setPlainText(QStringLiteral("10 POKE#700,#1"));
    // One choice is queued for two files. The BASIC name must come from the source's name without
    // a dialog, as a second dialog would be cancelled.
    rec.saveChoices.enqueue({dir.filePath(QStringLiteral("blink.ias")), QStringLiteral("AFILE")});
    QTest::mouseClick(window.SaveBB(), Qt::LeftButton);
    QCOMPARE(rec.fileDialogs.size(), 1);
    // The text has no "include", so it is taken for hand assembly and gets that kind's dialog.
    QCOMPARE(rec.fileDialogs[0].title, QStringLiteral("Save Hand Assemble code file..."));
    QCOMPARE(window.windowTitle(), QStringLiteral("blink"));
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("blink.bas"))));
    QVERIFY(!window.IsSourceChanged());
    // The File menu's save writes hand assembly as hand assembly too.
    window.cEF()->setPlainText(QStringLiteral("RET"));
    // The menu goes through its handler by name. The file is known by now, so the save must reuse
    // blink.ias, with no further dialog and no blink.c beside it.
    QVERIFY(window.menuHandlers().run(QStringLiteral("FileSave"), 0));
    QCOMPARE(rec.fileDialogs.size(), 1);
    QFile saved(dir.filePath(QStringLiteral("blink.ias")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("RET"));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("blink.c"))));
}

// A source named without its ending is saved with its kind's: an existing
// file of that name is asked about first, and No writes nothing.
void TestB2PWin::aNameWithoutItsEndingAsksBeforeReplacing()
{
    QTemporaryDir dir;
    RecordingMessageService rec;
    const QString existing = dir.filePath(QStringLiteral("blink.ias"));
    QVERIFY(TestFiles::WriteAll(existing, "mine"));
    B2PWin window;
    window.cEF()->setPlainText(QStringLiteral("R0=1\nRET"));
    // The choice lacks the ending, so the file dialog cannot have asked about blink.ias; the
    // window has to ask after it has added .ias.
    rec.saveChoices.enqueue({dir.filePath(QStringLiteral("blink")), QStringLiteral("AFILE")});
    rec.answers.enqueue(MessageAnswer::Cancel);
    QTest::mouseClick(window.SaveBB(), Qt::LeftButton);
    QCOMPARE(rec.messages.size(), 1);
    QCOMPARE(rec.messages[0].message, QStringLiteral("\"blink.ias\" already exists. Do you want to replace it?"));
    // Refusing to replace leads back to the file dialog, so the user can pick another name. No
    // second choice is queued, so that dialog is cancelled and ends the save.
    QCOMPARE(rec.fileDialogs.size(), 2);
    QCOMPARE(TestFiles::ReadAll(existing), QByteArray("mine"));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("blink"))));
    // Nothing was written, so the source must still count as unsaved.
    QVERIFY(window.IsSourceChanged());

    // No answer is queued this time, and the service's default lets the replacement go ahead.
    rec.saveChoices.enqueue({dir.filePath(QStringLiteral("blink")), QStringLiteral("AFILE")});
    QTest::mouseClick(window.SaveBB(), Qt::LeftButton);
    QCOMPARE(rec.messages.size(), 2);
    QCOMPARE(TestFiles::ReadAll(existing), QByteArray("R0=1\nRET"));
    QCOMPARE(window.windowTitle(), QStringLiteral("blink"));
}

// Save with Source and BASIC ticked: Cancel in the source's dialog ends the
// whole save, the BASIC file's dialog never comes and nothing is written.
void TestB2PWin::cancelInTheSourcesDialogEndsTheSave()
{
    RecordingMessageService rec;
    B2PWin window;
    window.cEF()->setPlainText(B2PSamples::Sample(0));
    // Both boxes are ticked and both areas hold text, so the BASIC file would be next if Cancel
    // did not stop the whole save.
    window.BSaveCB()->setChecked(true);
    window.bEF()->setPlainText(QStringLiteral("10 POKE#700,#1"));
    QTest::mouseClick(window.SaveBB(), Qt::LeftButton);
    QCOMPARE(rec.fileDialogs.size(), 1);
    QCOMPARE(rec.fileDialogs[0].title, QStringLiteral("Save C code file..."));
    QVERIFY(rec.messages.isEmpty());
    // Both names stay empty, so a later save asks again.
    QCOMPARE(window.Files().mCFile, QString());
    QCOMPARE(window.Files().mBFile, QString());
}

// Before a Convert the BASIC area is empty: Save with BASIC ticked makes no
// empty file beside the source, nor anywhere, and says why.
void TestB2PWin::noBasicFileIsMadeBeforeAConvert()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("game.c"));
    // The file holds the text of sample 0, so the final comparison shows that saving the source
    // left its contents as they were.
    QVERIFY(TestFiles::WriteAll(source, B2PSamples::Sample(0).toUtf8()));
    RecordingMessageService rec;
    // OpenB2P makes its window through the opener that Register installs. The test takes the
    // opener out again at its end.
    B2PWin::Register();
    QVERIFY(AppModule::OpenB2P(source));
    // Cleanup has closed the windows of earlier tests, so the first one found is the one just
    // opened.
    B2PWin* window = OpenWindows().constFirst();
    window->BSaveCB()->setChecked(true);
    // The source already has a name and is saved without a dialog; the single message expected is
    // about the empty BASIC area.
    QTest::mouseClick(window->SaveBB(), Qt::LeftButton);
    QVERIFY(rec.fileDialogs.isEmpty());
    QCOMPARE(rec.messages.size(), 1);
    QCOMPARE(rec.messages[0].message, QStringLiteral("There is no BASIC program to save."));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("game.bas"))));
    QCOMPARE(TestFiles::ReadAll(source), B2PSamples::Sample(0).toUtf8());

    // Only BASIC ticked in a window of its own: no dialog either.
    rec.messages.clear();
    // The list of messages was emptied above, so the count of one below belongs to this second
    // press.
    window->CSaveCB()->setChecked(false);
    QTest::mouseClick(window->SaveBB(), Qt::LeftButton);
    QVERIFY(rec.fileDialogs.isEmpty());
    QCOMPARE(rec.messages.size(), 1);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("game.bas"))));
    AppModule::SetB2PWindowOpener({});
}

void TestB2PWin::closingWithUnsavedSourceAsks()
{
    RecordingMessageService rec;
    // The pointer becomes null when the window is destroyed, which lets the test tell a deleted
    // window from a hidden one.
    QPointer<B2PWin> window = new B2PWin;
    window->show();
    QVERIFY(window->menuHandlers().run(QStringLiteral("FileClose"), 0));
    QVERIFY(rec.messages.isEmpty());  // nothing changed: no question
    // The deletion is still queued after the close, so it has to be delivered before the pointer
    // is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);

    window = new B2PWin;
    window->show();
    window->cEF()->setPlainText(QStringLiteral("R0=1"));
    // Cancel has to stop the close itself: the window stays visible and the same pointer is used
    // for the second attempt.
    rec.answers.enqueue(MessageAnswer::Cancel);
    window->close();
    QCOMPARE(rec.messages.size(), 1);
    QVERIFY(window->isVisible());
    rec.answers.enqueue(MessageAnswer::Alternate);  // Don't Save
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
}

void TestB2PWin::openerMakesWindows()
{
    RecordingMessageService rec;
    B2PWin::Register();
    QVERIFY(AppModule::HasB2PWindowOpener());
    AppModule::NewB2P();
    QCOMPARE(OpenWindows().size(), 1);
    QCOMPARE(OpenWindows()[0]->cEF()->toPlainText(), B2PSamples::Sample(0));

    QTemporaryDir dir;
    // The name has two dots. The title ends at the first one, while mCFile must keep the full path
    // so that a save goes back to the same file.
    const QString path = dir.filePath(QStringLiteral("lesson.2.ias"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("R0=1\nRET\n");
    file.close();
    QVERIFY(AppModule::OpenB2P(path));
    QCOMPARE(OpenWindows().size(), 2);
    // The list comes in no fixed order, so the title decides which of the two windows was opened
    // from the file.
    B2PWin* opened = OpenWindows()[0]->windowTitle() == QLatin1String("lesson") ? OpenWindows()[0] : OpenWindows()[1];
    QCOMPARE(opened->windowTitle(), QStringLiteral("lesson"));
    QCOMPARE(opened->cEF()->toPlainText(), QStringLiteral("R0=1\nRET\n"));
    QCOMPARE(opened->Files().mCFile, path);
    // Loading a file must not count as an edit.
    QVERIFY(!opened->IsSourceChanged());

    // Open, cancelled, leaves the pressed window as it was and opens nothing.
    QTest::mouseClick(opened->OpenBB(), Qt::LeftButton);
    QCOMPARE(OpenWindows().size(), 2);
    QCOMPARE(opened->windowTitle(), QStringLiteral("lesson"));
    // The opener is global and would otherwise stay in place for the tests that follow.
    AppModule::SetB2PWindowOpener({});
}

// What the user types as the start address, and where the code goes, shows
// in the report of either road; a source without code makes no loader.
void TestB2PWin::placementIsReportedOnBothRoads_data()
{
    QTest::addColumn<QString>("source");   // empty: the window's C sample
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("reported");
    QTest::addColumn<QString>("loader");   // how the loader begins
    const QString assembly = QStringLiteral("R0=1\nRET");
    // A leading blank keeps #700 from being read as a number, so the address is 0. The report has
    // to say so, because the user sees what looks like a valid address.
    const QString unread = QStringLiteral("The start address \" #700\" does not begin with a number and reads as 0.");
    const QString screen = QStringLiteral(" lies in the screen (#900 to #BFF)");
    QTest::newRow("assembly, a blank before the address") << assembly << " #700" << unread << "1 A=\"";
    QTest::newRow("C, a blank before the address") << QString() << " #700" << unread << "1 A=\"";
    // #900 is the first address of the screen range. The Convert still makes a loader and adds the
    // warning to the report.
    QTest::newRow("assembly, the screen") << assembly << "#900" << screen << "1 A=\"";
    QTest::newRow("C, the screen") << QString() << "#900" << screen << "1 A=\"";
    // A comment alone assembles to no bytes. The loader area then says that there is nothing to
    // load, instead of showing a loader with no data.
    QTest::newRow("assembly, no code") << "' nothing but a comment" << "0x700"
                                       << "The source gives no machine code" << "There is no code to load";
}

void TestB2PWin::placementIsReportedOnBothRoads()
{
    QFETCH(QString, source);
    QFETCH(QString, address);
    QFETCH(QString, reported);
    QFETCH(QString, loader);
    RecordingMessageService rec;
    B2PWin window;
    // An empty source column leaves sample 0 in the window, which sends the row down the C road.
    if (!source.isEmpty())
        window.cEF()->setPlainText(source);
    // The text is set directly and keeps its leading blank.
    window.aOpt()->setCurrentText(address);
    QTest::mouseClick(window.ConvBB(0), Qt::LeftButton);
    QVERIFY2(window.rEF()->toPlainText().contains(reported), qPrintable(window.rEF()->toPlainText()));
    QVERIFY2(window.b16EF()->toPlainText().startsWith(loader), qPrintable(window.b16EF()->toPlainText()));
    QVERIFY(rec.messages.isEmpty());
}

// The start address typed over the one shown: code the board's processor
// cannot run from there makes no program, on either road, and the report
// says which addresses it runs from; words the code reads off a word
// boundary from there are named.
void TestB2PWin::anAddressTheCodeCannotRunFromIsRefused_data()
{
    QTest::addColumn<QString>("source");   // empty: the window's C sample
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("reported");
    QTest::addColumn<QString>("basic");    // how the BASIC begins; empty when refused
    const QString assembly = QStringLiteral("R0=1\nRET");
    // 12345 does not fit the 8-bit immediate of MOVS, so the compiler is likely to store it after
    // the code and load it relative to the program counter. Such a load works on word boundaries,
    // which ties the code to a start on a multiple of 4.
    const QString constant = QStringLiteral("#include <stdint.h>\nint usr(void) { return 12345; }\n");
    // The offered addresses are the even neighbours of #701. Code that relies on word boundaries
    // is offered #700 or #704 instead, as a row below shows.
    const QString odd = QStringLiteral("The code cannot run from #701: the board's processor runs code only from "
                                       "an even address. Choose #700 or #702.");
    QTest::newRow("assembly at #701") << assembly << "#701" << odd + " No program is made." << QString();
    // These two instructions read nothing from memory, so any even start will do, even one that is
    // not a multiple of 4.
    QTest::newRow("assembly at #702") << assembly << "#702" << "Total Cycle: 4" << "10 POKE#702,#1,#20,#70,#47";
    QTest::newRow("C at #701") << QString() << "#701" << "Error... " + odd << QString();
    QTest::newRow("C with a constant at #702")
        << constant << "#702"
        << "Error... The code cannot run from #702: the link laid it out for a start on a multiple of 4 bytes"
        << QString();
    QTest::newRow("C with a constant at #704") << constant << "#704" << ">" << "10 POKE#704,";
    QTest::newRow("C with a constant at #701")
        << constant << "#701"
        << "and the link laid this code out for a start on a multiple of 4 bytes for what reads where it lies: usr "
           "loads relative to the program counter (ldr r0, [pc, #0]). Choose #700 or #704."
        << QString();
    // One byte of room is left at #FFF, less than a single instruction needs.
    QTest::newRow("C sample at the last byte")
        << QString() << "#FFF" << "bytes from #FFF run past the end of the board's memory at #FFF" << QString();
    // A load relative to the program counter written by hand: the
    // assembler's warning shows, and the code runs from a multiple of 4.
    const QString naked = QStringLiteral(
        "#include <stdint.h>\n__attribute__((naked)) int usr(void)\n{\n"
        "    __asm__ volatile(\"ldr r0, [pc, #0]\\n bx lr\\n .word 12345\\n\");\n}\n");
    // Code and data are eight bytes here. At #700 the program counter reads as #704, which is just
    // where the word lies: #39,#30,#0,#0 is 12345 with the low byte first.
    QTest::newRow("C with a load by hand at #700")
        << naked << "#700"
        << "Warning: section does not have enough alignment to ensure safe PC-relative loads"
        << "10 POKE#700,#0,#48,#70,#47,#39,#30,#0,#0";
    // From #702 the program counter reads as #706 and the load rounds it down to #704. There it
    // would find #70,#47,#39,#30, half of it the BX LR, instead of the constant at #706.
    QTest::newRow("C with a load by hand at #702")
        << naked << "#702"
        << "Error... The code cannot run from #702: the link laid it out for a start on a multiple of 4 bytes, and "
           "from #702 what relies on that would read the wrong words or fault: usr loads relative to the program "
           "counter (ldr r0, [pc, #0]). Choose #700 or #704."
        << QString();
    // A copy of the program counter written by hand, and a word loaded
    // through it: the copy is named, and the code runs from a multiple of 4,
    // where the word lies on a word boundary.
    const QString copy = QStringLiteral(
        "#include <stdint.h>\n__attribute__((naked)) int usr(void)\n{\n"
        "    __asm__ volatile(\"mov r1, pc\\n ldr r0, [r1, #4]\\n bx lr\\n nop\\n .word 12345\\n\");\n}\n");
    // The move gives r1 the start plus 4 and the load adds 4 more, so the word is read at start
    // plus 8, behind the four instructions. From #700 that is #708, a word boundary.
    const QString copyNamed = QStringLiteral(
        "usr copies the program counter into a register (mov r1, pc) in a section laid out for a start on a "
        "multiple of 2 bytes. Such a copy depends on where the code lies: a word the code reads through it lies on a "
        "word boundary only when the code starts on one, as it was laid out, and from elsewhere the load faults and "
        "the board stops. The link puts the code on a word boundary, and it runs only from a multiple of 4 bytes.");
    QTest::newRow("C with a copy of the program counter by hand at #700")
        << copy << "#700" << copyNamed << "10 POKE#700,#79,#46,#48,#68,#70,#47,#C0,#46,#39,#30,#0,#0";
    // From #702 the same load goes to #70A. That is not a multiple of 4, and this processor faults
    // on a word load there.
    QTest::newRow("C with a copy of the program counter by hand at #702")
        << copy << "#702"
        << "Error... The code cannot run from #702: the link laid it out for a start on a multiple of 4 bytes, and "
           "from #702 what relies on that would read the wrong words or fault: usr copies the program counter into "
           "a register (mov r1, pc). Choose #700 or #704."
        << QString();
    // A helper called with BL pushes LR, the address after the call, and
    // pops it into r1, through which the code then loads its word: the pop
    // is named as the copy, and the code runs from a multiple of 4.
    const QString pushedLink = QStringLiteral(
        "#include <stdint.h>\n__attribute__((naked)) int usr(void)\n{\n"
        "    __asm__ volatile(\"push {lr}\\n bl 2f\\n ldr r0, [r1, #12]\\n pop {pc}\\n2: push {lr}\\n pop {r1}\\n"
        " add r1, #1\\n bx lr\\n nop\\n .word 9876\\n\");\n}\n");
    // The address after the call is start plus 6, and LR holds it with the lowest bit set, start
    // plus 7. Adding 1 gives start plus 8 and the load's 12 gives start plus 20, where the word
    // lies: #714 from #700.
    const QString popNamed = QStringLiteral("usr copies the program counter into a register (pop {r1}) in a section "
                                            "laid out for a start on a multiple of 2 bytes.");
    QTest::newRow("C with a pop of the pushed LR by hand at #700")
        << pushedLink << "#700" << popNamed << "10 POKE#700,#0,#B5,#0,#F0,#2,#F8";
    // From #706 the word would be read at #71A, off a word boundary. The addresses offered are the
    // multiples of 4 on either side.
    QTest::newRow("C with a pop of the pushed LR by hand at #706")
        << pushedLink << "#706"
        << "Error... The code cannot run from #706: the link laid it out for a start on a multiple of 4 bytes, and "
           "from #706 what relies on that would read the wrong words or fault: usr copies the program counter into "
           "a register (pop {r1}). Choose #704 or #708."
        << QString();
    // Words of DATA L off a word boundary are named where they lie.
    const QString table = QStringLiteral("NOP\nNOP\nNOP\nNOP\nNOP\nNOP\nNOP\nDATA L #50013FFC\nRET");
    // Seven NOPs take 14 bytes, so the data starts at #700 + #E = #70E. Hand assembly still gives
    // a program here, with a warning in the report and a better start to choose.
    QTest::newRow("assembly with a DATA L at #70E")
        << table << "#700"
        << "Line 8: the words of DATA L lie from #70E, off a word boundary: a word load or store there faults, and "
           "the board stops.\nFrom #702 they all lie on their boundaries."
        << "10 POKE#700,#0,#0";
    // The same table started at #702 puts its data at #710, a multiple of 4, so the warning must
    // be gone.
    QTest::newRow("assembly with a DATA L at #710") << table << "#702" << "Total Cycle" << "10 POKE#702,#0,#0";
}

void TestB2PWin::anAddressTheCodeCannotRunFromIsRefused()
{
    QFETCH(QString, source);
    QFETCH(QString, address);
    QFETCH(QString, reported);
    QFETCH(QString, basic);
    RecordingMessageService rec;
    B2PWin window;
    if (!source.isEmpty())
        window.cEF()->setPlainText(source);
    QLineEdit* typed = window.aOpt()->lineEdit();
    QTest::keyClick(typed, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(typed, address);
    // An editable combo box can complete what is typed from its list. This confirms that the
    // address under test is the one that was entered.
    QCOMPARE(window.aOpt()->currentText(), address);
    QTest::mouseClick(window.ConvBB(0), Qt::LeftButton);
    const QString said = window.rEF()->toPlainText();
    QVERIFY2(said.contains(reported), qPrintable(said));
    const QString offBoundary = QStringLiteral("off a word boundary");
    // The comparison works both ways: rows that do not expect the warning fail if it shows up.
    QCOMPARE(said.contains(offBoundary), reported.contains(offBoundary));
    if (basic.isEmpty()) {
        QVERIFY2(window.bEF()->toPlainText().isEmpty(), qPrintable(said));
        // A refused Convert may put some text into the loader area, but nothing that begins like a
        // loader.
        QVERIFY(!window.b16EF()->toPlainText().startsWith(QStringLiteral("1 A=\"")));
    } else {
        QVERIFY2(window.bEF()->toPlainText().startsWith(basic), qPrintable(said));
        QVERIFY(window.b16EF()->toPlainText().startsWith(QStringLiteral("1 A=\"")));
    }
    QVERIFY(rec.messages.isEmpty());
}

// C converts at every even start from which it returns what it means, and
// is refused where it would not, naming what reads where it lies; the
// emulator gives the code's verdict at the start typed. C that reads nothing
// of where it lies runs from any even start though the link lays parts of
// it out for a word boundary; code that copies LR from the stack and reads a
// word through the copy is refused, and the code of the start offered runs,
// while the same code moved to the start refused does not. A load of the
// stack the check cannot place is named in the report.
void TestB2PWin::aStartIsRefusedOnlyWhereTheCodeRunsOtherwise_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("address");
    QTest::addColumn<quint32>("argument");
    QTest::addColumn<quint32>("returned");  // what the code means
    QTest::addColumn<QString>("reported");  // a piece of the report; empty for none
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("runsThere");    // the code returns what it means from the address
    // The four addresses are even but not multiples of 4, so code that depends on a word boundary
    // shows itself at each of them.
    const QStringList starts{"#702", "#706", "#C02", "#E0A"};
    // The counter runs on through both loops, so the sources are spread over the four starts in
    // turn; the fifth source gets #702 again.
    qsizetype next = 0;
    for (const StartSources::Source& source : StartSources::ReadingNothingOfWhereItLies()) {
        const QString& address = starts[next++ % starts.size()];
        QTest::addRow("%s at %s", source.name, qPrintable(address))
            << source.text << address << source.argument << source.returned << QString() << false << true;
    }
    // These rows expect a refusal, and the last column expects the same bytes to go wrong when the
    // test places them at the refused start by hand. Together they show that the refusal is
    // justified.
    for (const StartSources::Source& source : StartSources::CopyingLrThroughTheStack()) {
        const QString& address = starts[next++ % starts.size()];
        QTest::addRow("%s at %s", source.name, qPrintable(address))
            << source.text << address << source.argument << source.returned
            << "what relies on that would read the wrong words or fault: " + source.function
                   + " copies the program counter into a register (" + source.named + ")"
            << true << false;
    }
    // This source marks the limit of the check: it is converted with a note in the report, yet
    // from #C02 it does not return what it means. Both flags are false for that reason.
    const StartSources::Source unplaced = StartSources::ReadingLrThroughAnAddressACallGaveBack();
    QTest::addRow("%s at #C02", unplaced.name)
        << unplaced.text << "#C02" << unplaced.argument << unplaced.returned
        << "From #C02 a return address copied from the stack into a register would give another address than "
           "from a multiple of 4 bytes. Which words of the stack these loads read is not checked, and they are "
           "taken to read none: usr (" + unplaced.named + ")."
        << false << false;
}

void TestB2PWin::aStartIsRefusedOnlyWhereTheCodeRunsOtherwise()
{
    QFETCH(QString, source);
    QFETCH(QString, address);
    QFETCH(quint32, argument);
    QFETCH(quint32, returned);
    QFETCH(QString, reported);
    QFETCH(bool, refused);
    QFETCH(bool, runsThere);
    RecordingMessageService rec;
    B2PWin window;
    window.cEF()->setPlainText(source);
    ConvertAt(window, address);
    const QString said = window.rEF()->toPlainText();
    QVERIFY2(said.contains(reported), qPrintable(said));
    // A refusal shows itself twice, as an error in the report and as an empty BASIC area, and both
    // must agree with the row.
    QCOMPARE(said.contains(QStringLiteral("Error...")), refused);
    QCOMPARE(window.bEF()->toPlainText().isEmpty(), refused);
    // The typed text is read with the program's own conversion, so #702 becomes 1794 and can be
    // compared with the addresses in the POKE lines.
    const qint64 start = B2PModule::ConvIJStr(address);
    // The bytes are read back from the BASIC text by address, so what runs in the emulator is what
    // the board would be given. After a refusal there is nothing to read, and the branch below
    // fills the map.
    QMap<qint64, quint8> code = Bin2PokeFixture::Poked(window.bEF()->toPlainText());
    if (refused) {
        const QStringList offered = Bin2PokeFixture::Offered(said);
        QVERIFY2(!offered.isEmpty(), qPrintable(said));
        // The first address offered in the report is typed into the same window. This tests the
        // advice itself: it has to convert, and the code has to return the right value from there.
        ConvertAt(window, offered.first());
        const QMap<qint64, quint8> there = Bin2PokeFixture::Poked(window.bEF()->toPlainText());
        QVERIFY2(!there.isEmpty(), qPrintable(window.rEF()->toPlainText()));
        QCOMPARE(ThumbProcessor::Run(there, argument), std::optional<quint32>(returned));
        // The bytes that just ran correctly are placed at the refused start, unchanged. A
        // different result can then come only from where they lie.
        code = Bin2PokeFixture::Moved(there, start);
    }
    // The map is sorted by address, so its first key is the lowest byte. It has to be the start
    // itself, as USR enters there.
    QCOMPARE(code.firstKey(), start);
    // Run gives an optional, so a run without a result and a run with the wrong value both count
    // as not returning what the code means.
    QCOMPARE(ThumbProcessor::Run(code, argument) == std::optional<quint32>(returned), runsThere);
    QVERIFY(rec.messages.isEmpty());
}

// A tab in a source line, which the LET lines carry as their comments, is
// typed into the board as two blanks: the 25 lines made of "NOP<tab>'wait"
// take 1030 bytes of the board's program memory (its FREE() after typing
// lines 10 to 120, and after NEW lines 130 to 250, gives 540 and 478), and
// the board answers "Out of memory" at the last of them.
void TestB2PWin::theProgramsSizeCountsEachTabAsTheBoardTypesIt()
{
    RecordingMessageService rec;
    B2PWin window;
    // Each line gives one NOP of two bytes, and with it one word and one LET line: 25 lines in
    // all.
    window.cEF()->setPlainText(QStringLiteral("NOP\t'wait\n").repeated(25));
    // The preset comes before the Convert because it sets address 0 and one word per line, which
    // is what produces LET lines with the source as comments.
    QTest::mouseClick(window.BevelButton1(), Qt::LeftButton);
    QTest::mouseClick(window.ConvBB(0), Qt::LeftButton);
    // The tab stays a tab in the BASIC text. It is doubled just in the count of the size.
    QVERIFY2(window.bEF()->toPlainText().contains(QStringLiteral(":'NOP\t'wait\n")),
             qPrintable(window.bEF()->toPlainText()));
    const QString said = window.rEF()->toPlainText();
    // The total is 6 bytes over the 1024 available, close enough to the limit for the way tabs are
    // counted to matter.
    QVERIFY2(said.contains(QStringLiteral("The BASIC program: The program takes 1030 bytes of the board's 1024 bytes "
                                          "of program memory")),
             qPrintable(said));
    QVERIFY(rec.messages.isEmpty());
}

// This test needs a full application with widgets. The moc output follows because the class is
// declared in this source file.
HALVICK_TEST_MAIN(TestB2PWin)
#include "tst_b2pwin.moc"
