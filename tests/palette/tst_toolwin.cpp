// The tool palette as a window: its opening (the stored place, the terminal
// to its right), its controls, its place kept when moved, keys and Paste
// going to the terminal, files opened and dropped into numbered editors, and
// the question before it closes.

#include "app/app.h"
#include "app/b2popener.h"
#include "app/webemulatoropener.h"
#include "controls/txbbb.h"
#include "editor/questprogramfile.h"
#include "menus/mainmenumodel.h"
#include "palettetesting.h"
#include "quest/questtojam.h"
#include "recordingeditors.h"
#include "recordingmessageservice.h"
#include "services/filetypes.h"
#include "services/localize.h"
#include "testfiles.h"
#include "testmain.h"

#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QToolButton>
#include <QtTest>

Q_DECLARE_METATYPE(MessageAnswer)

namespace {

// Returns the full path, which tests compare with the path in an editor request. The file lives
// only as long as dir, since QTemporaryDir removes its folder when it is destroyed.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    TestFiles::WriteAll(path, bytes);
    return path;
}

// Records the web emulator windows and machine-code windows asked for.
struct OpenedWindows {
    // One entry per window: the emulator number, a blank and the path, such as "0 " followed by
    // the file.
    QStringList webEmulator;
    QStringList machineCode;
    OpenedWindows()
    {
        // The path is appended after arg() has run, so a percent sign in it is not taken for a
        // place marker. The callback holds this, so the object must stay where it is while the
        // openers are set.
        AppModule::SetRAVarWindowOpener([this](int emulator, const QString& file) {
            webEmulator.append(QStringLiteral("%1 ").arg(emulator) + file);
        });
        // Only the file is kept; the first argument is not looked at by these tests.
        AppModule::SetB2PWindowOpener([this](const QString&, const QString& file) { machineCode.append(file); });
    }
    // The openers point to this object, so they are emptied before it goes away; a later test
    // would otherwise call into a dead object.
    ~OpenedWindows()
    {
        AppModule::SetRAVarWindowOpener({});
        AppModule::SetB2PWindowOpener({});
    }
};

// A window that refuses to close, as an editor does when its Save question
// is cancelled.
class RefusingWindow : public QWidget {
protected:
    // An ignored close event makes QWidget::close() return false and leaves the window visible.
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

} // namespace

class TestToolwin : public QObject {
    Q_OBJECT
private slots:
    // Set-up and tear-down run around each data row, so every row has a new palette whose editor
    // numbers start again at 1. The exact titles expected below rely on that.
    void init() { PaletteTesting::SetUp(); }
    void cleanup() { PaletteTesting::TearDown(); }

    void theOpeningPlacesThePaletteAndTheTerminalToItsRight_data()
    {
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<bool>("moved");
        QTest::newRow("first run: where the system puts it") << QPoint(0, 0) << false;
        // A zero in one coordinate alone is still a real place; only (0, 0) stands for nothing
        // stored.
        QTest::newRow("left 0, top 300 is a stored place") << QPoint(0, 300) << true;
        QTest::newRow("a stored place") << QPoint(250, 120) << true;
        QTest::newRow("a place on no screen: where the system puts it") << QPoint(30000, 20000) << false;
    }

    void theOpeningPlacesThePaletteAndTheTerminalToItsRight()
    {
        QFETCH(QPoint, stored);
        QFETCH(bool, moved);
        // The place has to be in the preferences before the palette is made, because it is applied
        // during the opening.
        AppModule::gPref->toolwinX = stored.x();
        AppModule::gPref->toolwinY = stored.y();
        // A value other than 0, so that the check at the end shows that the opening sets it back.
        AppModule::gTargetOS = 2;
        toolwin* palette = PaletteTesting::NewPalette();
        QVERIFY(palette->isVisible());
        // With nothing stored the system may well choose (0, 0) itself, so that row is not
        // compared. For the place on no screen the comparison must come out false, and for (250,
        // 120) true.
        if (moved || stored != QPoint(0, 0))
            QCOMPARE(palette->pos() == stored, moved);
        FakeTerminal* terminal = PaletteTesting::Terminal();
        QVERIFY(terminal->isVisible());
        const QRect frame = palette->frameGeometry();
        // The terminal's left edge is worked out from the outer frame, window borders included.
        // With a frame at x 250 and 200 wide it is 450 plus the gap. QRect::right() would be one
        // pixel short, as it gives x + width - 1.
        QCOMPARE(terminal->pos(), QPoint(frame.x() + frame.width() + toolwin::kTerminalGap, frame.y()));
        QCOMPARE(AppModule::gTargetOS, 0);
        QCOMPARE(palette->windowTitle(), QString("Tool"));
    }

    // The getter hands out the palette being opened while its opening runs.
    void theGetterGivesTheOnePalette()
    {
        toolwin* palette = PaletteTesting::NewPalette();
        QCOMPARE(toolwin::instance(), palette);
        QCOMPARE(WindowDirectory::Get(WindowName::toolwin), palette);
    }

    void theControlsAsTheyOpen()
    {
        toolwin* palette = PaletteTesting::NewPalette();
        const QComboBox* slotRows = palette->AcquirePU();
        // Row 15 reads 100 and row 142 reads 227, so the tail of the list has 128 rows, each
        // reading its row number plus 85. The 15 rows before it hold the other entries, starting
        // with 0.
        QCOMPARE(slotRows->count(), 143);
        QCOMPARE(slotRows->itemText(15), QString("100"));
        QCOMPARE(slotRows->itemText(142), QString("227"));
        QCOMPARE(slotRows->currentText(), QString("0"));
        QCOMPARE(palette->ImportTypePM()->currentIndex(), 3);
        QCOMPARE(palette->ImportTypePM()->currentText(), QString("エディタ読込み"));
        QCOMPARE(palette->ImportBB()->text(), QString("Import  "));
        // QFontInfo gives the size of the font really used, which can differ from the size asked
        // for.
        QVERIFY(QFontInfo(palette->BevelButton4()->font()).pixelSize() <= 11);
        QVERIFY(QFontInfo(palette->BevelButton4()->font()).pixelSize()
                <= QFontInfo(palette->BevelButton2()->font()).pixelSize());
        // Placed outside the content area: never seen, never focused.
        for (QWidget* parked : {static_cast<QWidget*>(palette->BevelButton5()),
                                static_cast<QWidget*>(palette->UdpBtn1())}) {
            // geometry() is in the parent's coordinates, so it can be held against the parent's
            // own rect(). contains() is true only if the whole button lies inside.
            QVERIFY(!parked->parentWidget()->rect().contains(parked->geometry()));
            QCOMPARE(parked->focusPolicy(), Qt::NoFocus);
        }
        // The caption comes from the stored link of the same index.
        QCOMPARE(palette->LinkFanBB(1)->text(), AppModule::gPref->mLinkSite[1]);
    }

    // Japanese captions need a font with their glyphs: every glyph is found.
    void japaneseCaptionsAreDrawnWithTheirGlyphs_data()
    {
        QTest::addColumn<QString>("caption");
        for (const QString& row : {QStringLiteral("テキストファイル保存"), QStringLiteral("画像ファイル保存"),
                                   QStringLiteral("エディタ読込み")})
            QTest::newRow(qPrintable(row)) << row;
    }

    void japaneseCaptionsAreDrawnWithTheirGlyphs()
    {
        QFETCH(QString, caption);
        toolwin* palette = PaletteTesting::NewPalette();
        // The layout uses the font of the real menu, since that is the font which has to show the
        // captions.
        QTextLayout layout(caption, palette->ImportTypePM()->font());
        layout.beginLayout();
        // A layout has no glyph runs until a line has been created between beginLayout and
        // endLayout.
        layout.createLine();
        layout.endLayout();
        int glyphs = 0;
        // When Qt takes some characters from a fallback font the text falls into several runs,
        // each with its own raw font, so all runs are walked.
        for (const QGlyphRun& run : layout.glyphRuns()) {
            for (const quint32 glyph : run.glyphIndexes()) {
                // Glyph index 0 is the font's missing-glyph box.
                QVERIFY2(glyph != 0, qPrintable(run.rawFont().familyName() + " lacks a glyph of " + caption));
                ++glyphs;
            }
        }
        // One glyph per character, so 7 for the last caption. The count also keeps the test from
        // passing when the layout gives no runs at all.
        QCOMPARE(glyphs, caption.size());
    }

    void movingThePaletteKeepsItsPlaceInThePreferences()
    {
        toolwin* palette = PaletteTesting::NewPalette();
        palette->move(123, 45);
        // QCOMPARE needs the same type on both sides, hence the qint64. The preferences object
        // follows the move at once, without a wait for events.
        QCOMPARE(AppModule::gPref->toolwinX, qint64(123));
        QCOMPARE(AppModule::gPref->toolwinY, qint64(45));
        QVERIFY(!QFile::exists(PreferClass::PreferFile()));  // written when the palette closes
    }

    void keysTypedOnThePaletteGoToTheTerminal()
    {
        toolwin* palette = PaletteTesting::NewPalette();
        // The opening may already have made calls, so the list starts empty from here.
        PaletteTesting::Terminal()->calls.clear();
        // Each recorded entry holds the key code, the modifiers and the text, here "a" and a
        // carriage return. Only the last two entries are compared, which leaves out the press of
        // Alt itself.
        QTest::keyClick(palette, Qt::Key_A, Qt::AltModifier);
        QTest::keyClick(palette, Qt::Key_Return);
        // The Alt key's own press goes to the terminal too, which knows what to do with it.
        QCOMPARE(PaletteTesting::Terminal()->calls.mid(PaletteTesting::Terminal()->calls.size() - 2),
                 (QStringList{QStringLiteral("TermKeyDown %1 %2 a").arg(int(Qt::Key_A)).arg(int(Qt::AltModifier)),
                              QStringLiteral("TermKeyDown %1 0 \r").arg(int(Qt::Key_Return))}));
    }

    void pasteSendsTheClipboardsTextToTheBoard_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sent");
        QTest::newRow("a program") << "10 PRINT 1\n20 GOTO 10\n" << true;
        QTest::newRow("empty text") << "" << false;
    }

    void pasteSendsTheClipboardsTextToTheBoard()
    {
        QFETCH(QString, text);
        QFETCH(bool, sent);
        toolwin* palette = PaletteTesting::NewPalette();
        PaletteTesting::Terminal()->calls.clear();
        QApplication::clipboard()->setText(text);
        // The handler reports the command as handled in both rows, even when there is nothing to
        // send.
        QVERIFY(palette->menuHandlers().run(QStringLiteral("EditPaste"), 0));
        // The text goes out in one call with its line breaks unchanged. For empty text there is no
        // call at all, rather than a call with nothing in it.
        QCOMPARE(PaletteTesting::Terminal()->calls, sent ? QStringList{"DoSend " + text} : QStringList());
    }

    void aPictureOnTheClipboardSendsNothing()
    {
        toolwin* palette = PaletteTesting::NewPalette();
        PaletteTesting::Terminal()->calls.clear();
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QApplication::clipboard()->setImage(picture);
        // Handled, though nothing goes to the terminal: a picture offers no text.
        QVERIFY(palette->EditPaste_Action());
        QCOMPARE(PaletteTesting::Terminal()->calls, QStringList());
    }

    void editorsAreNumberedAndTitledInOneSequence()
    {
        QTemporaryDir dir;
        RecordingEditorMaker editors;
        OpenedWindows windows;
        toolwin* palette = PaletteTesting::NewPalette();
        QVERIFY(palette->DoFileOpen(writeFile(dir, "a.txt", "10 A\n")));
        // The result is false because no editor opens; the link goes to a web emulator window. It
        // takes no number either, so b.txt becomes 2 and not 3.
        QVERIFY(!palette->DoFileOpen(writeFile(dir, "link.url", "[InternetShortcut]\n")));
        QVERIFY(palette->DoFileOpen(writeFile(dir, "b.txt", "10 B\n")));
        QVERIFY(palette->DoFileNew(1));
        // The number in an untitled editor's name is the same running number as the one in
        // brackets, so the third editor is Untitled03 even though it is the first untitled one.
        QCOMPARE(editors.titles(), (QStringList{"a.txt (1)", "b.txt (2)", "Untitled03 (3)"}));
        QCOMPARE(palette->mNewCount, qint64(3));
        QCOMPARE(windows.webEmulator, QStringList{"0 " + dir.filePath("link.url")});
        // The line break at the end of the file is dropped.
        QCOMPARE(editors.made[0]->request.text, QString("10 A"));
        QVERIFY(editors.made[0]->request.hasText);
        // hasText tells a new editor from one opened on a file, which an empty text alone could
        // not do.
        QVERIFY(!editors.made[2]->request.hasText);
        // Each is in the Window menu under its title.
        QStringList entries;
        for (const WindowMenuModel::Entry& entry : MainMenuBar().windowEntries().entries())
            entries.append(entry.caption);
        QVERIFY(entries.contains("a.txt (1)"));
        QVERIFY(entries.contains("Untitled03 (3)"));
    }

    void newEditorsOfEachBoard_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("boardType");
        QTest::newRow("New Jam") << 0 << 1;
        QTest::newRow("New Latte") << 1 << 2;
        QTest::newRow("New Quest") << 2 << 3;
    }

    void newEditorsOfEachBoard()
    {
        QFETCH(int, button);
        RecordingEditorMaker editors;
        // Both settings are turned on before the click, so that their arrival in the request can
        // be seen.
        AppModule::gPref->mEditorBlackBack = 1;
        AppModule::gPref->mEditorSyntaxColor = 1;
        toolwin* palette = PaletteTesting::NewPalette();
        // Indexed by the button column; the order has to match the rows of the data function.
        QToolButton* buttons[] = {palette->BevelButton2(), palette->BevelButton12(), palette->BevelButton13()};
        QVERIFY(buttons[button]->isEnabled());
        buttons[button]->click();
        QCOMPARE(editors.made.size(), 1);
        QTEST(editors.made[0]->request.boardType, "boardType");
        QVERIFY(editors.made[0]->request.blackBackground);
        QVERIFY(editors.made[0]->request.syntaxColor);
    }

    void withoutAnEditorMakerNoNumberIsTaken()
    {
        toolwin* palette = PaletteTesting::NewPalette();
        // No editor maker is created in this test, and the palette shows that by disabling the
        // button.
        QVERIFY(!palette->BevelButton2()->isEnabled());
        // The call is refused as well, not just the button, and the count stays at 0, so a failed
        // attempt leaves no gap in the numbering.
        QVERIFY(!palette->DoFileNew(1));
        QCOMPARE(palette->mNewCount, qint64(0));
    }

    void filesOpenIntoTheEditorTheirKindAsks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("boardType");
        QTest::addColumn<QString>("text");
        // Which pane an IchigonQuest program opens in: 0 for BASIC, 1 for Journey, 2 for HEX.
        // Files for the other boards carry 1.
        QTest::addColumn<int>("questView");
        QTest::addColumn<bool>("memory");
        // Windows line ends become single line feeds, and the last one is dropped.
        QTest::newRow("BASIC text") << "game.txt" << QByteArray("10 PRINT 1\r\n20 END\r\n") << 1
                                    << "10 PRINT 1\n20 END" << 1 << false;
        // The .js ending wins over the IchigonQuest header: the board stays 2 and the header
        // remains part of the text.
        QTest::newRow("JavaScript") << "blink.js" << QByteArray("'IchigonQuest BASIC\nled(1)\n") << 2
                                    << "'IchigonQuest BASIC\nled(1)" << 1 << false;
        // Here the header picks board 3 and pane 0, and is then taken off the text.
        QTest::newRow("IchigonQuest BASIC") << "quest.txt" << QByteArray("'IchigonQuest BASIC\n10 A\n") << 3
                                            << "10 A" << 0 << false;
        // Recognised by its content as a memory image, so the request is marked as such and
        // carries no text.
        QTest::newRow("a memory image") << "demo.bas" << QByteArray(1024, '\0') << 1 << "" << 1 << true;
        QTest::newRow("a text named .bas") << "hello.bas" << QByteArray("10 PRINT \"HELLO\"\n") << 1
                                           << "10 PRINT \"HELLO\"" << 1 << false;
        QTest::newRow("IchigonQuest HEX") << "quest.txt" << QByteArray("'IchigonQuest HEX\n0100010000000000\n")
                                          << 3 << "1 LED1" << 2 << false;
        // The text comes from the section under [HEX], not from the Journey line above it: it
        // equals the text of the HEX row with the same digits.
        QTest::newRow("IchigonQuest Journey")
            << "journey.txt" << QByteArray("'IchigonQuest JOURNEY\n1 LED 1\n[HEX]\n0100010000000000\n") << 3
            << "1 LED1" << 1 << false;
        // Blanks, indents and line breaks are skipped before the digits are grouped. The pieces
        // join into 0100010000000000 and 0500000000000000, two groups of 16 digits, which give two
        // program lines.
        QTest::newRow("IchigonQuest HEX broken over indented lines")
            << "quest.txt" << QByteArray("'IchigonQuest HEX\r\n  01000100\r\n00000000 05000000\r\n00000000\r\n") << 3
            << "1 LED1\n2 GOTO1" << 2 << false;
        // A header without even a line end after it is still recognised and leaves an empty
        // program.
        QTest::newRow("IchigonQuest header alone") << "quest.txt" << QByteArray("'IchigonQuest BASIC") << 3 << ""
                                                   << 0 << false;
    }

    // What an IchigonQuest editor saves, the palette opens as the same
    // program in the same pane.
    void aSavedIchigonQuestFileOpensInThePaneItWasSavedFrom_data()
    {
        QTest::addColumn<int>("editType");
        QTest::newRow("BASIC") << 0;
        QTest::newRow("Journey") << 1;
        QTest::newRow("HEX") << 2;
    }
    void aSavedIchigonQuestFileOpensInThePaneItWasSavedFrom()
    {
        QFETCH(int, editType);
        // Three groups of 16 digits, written apart to keep them readable; the compiler joins them
        // into one string.
        const QString hex = QStringLiteral("0100010000000000" "0500000000000000" "FF00000000000000");
        const QString basic = QuestModule::ConvHextoJam(hex);
        // The panes are built as an editor would hold them, the BASIC text being made from the
        // same digits, so all three saved forms can be held against one program.
        const QuestProgramFile::Panes panes{editType, basic, QStringLiteral(" 1 light on\n 2 again\n"), hex};
        const QString saved = QuestProgramFile::SaveText(panes, false, false).text;
        QTemporaryDir dir;
        RecordingEditorMaker editors;
        toolwin* palette = PaletteTesting::NewPalette();
        const QString path = writeFile(dir, QStringLiteral("quest.txt"), saved.toUtf8());
        QVERIFY(palette->DoFileOpen(path));
        const EditorRequest& request = editors.made[0]->request;
        QCOMPARE(request.boardType, 3);
        QCOMPARE(request.questView, editType);
        // Opening drops the final line break while the converter's result ends with one, so it is
        // put back before comparing.
        QCOMPARE(request.text + u'\n', basic);
    }

    void filesOpenIntoTheEditorTheirKindAsks()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        RecordingEditorMaker editors;
        toolwin* palette = PaletteTesting::NewPalette();
        const QString path = writeFile(dir, name, content);
        QVERIFY(palette->DoFileOpen(path));
        const EditorRequest& request = editors.made[0]->request;
        QTEST(request.boardType, "boardType");
        QTEST(request.text, "text");
        QTEST(request.questView, "questView");
        QTEST(request.memorySaveType, "memory");
        // The request is bound to the file it came from, and its title is the bare file name with
        // the number, without the folder.
        QCOMPARE(request.filePath, path);
        QCOMPARE(request.title, name + " (1)");
    }

    void theOpenDialogOffersTheProgramTypes()
    {
        QTemporaryDir dir;
        RecordingEditorMaker editors;
        OpenedWindows windows;
        RecordingMessageService messages;
        toolwin* palette = PaletteTesting::NewPalette();
        const QString path = writeFile(dir, "page.txt", "https://ichigojam.github.io/app/IchigoJam/#10");
        // Opened as web-emulator text, a ".txt" goes to a web emulator window.
        messages.openChoices.enqueue(FileChoice{path, FileTypes1::NameFilter(FileTypes1::IJWEBTXTTYPE())});
        // The dialog takes its answer from the queue, so the click returns with the file already
        // handled.
        palette->BevelButton3()->click();
        QCOMPARE(messages.fileDialogs.size(), 1);
        QCOMPARE(messages.fileDialogs[0].filters, FileTypes1::NameFilters(
            "TXTBASIC;AFILE;BFILE;CFILE;LFILE;URLTYPE;WEBLOCTYPE;IJWEBTXTTYPE"));
        QCOMPARE(windows.webEmulator, QStringList{"0 " + path});
        // Cancelled: nothing opens and no number is taken.
        QVERIFY(!palette->DoFileOpen(QString()));
        // Still 0, so the web emulator window opened above took no number either.
        QCOMPARE(palette->mNewCount, qint64(0));
        QVERIFY(editors.made.isEmpty());
    }

    void theWebEmulatorRequestTakesTheNextFileOnly()
    {
        QTemporaryDir dir;
        RecordingEditorMaker editors;
        OpenedWindows windows;
        toolwin* palette = PaletteTesting::NewPalette();
        // The request is a flag that stays set until a file uses it up.
        palette->SetRAVarBool(true);
        // C source still goes to the machine-code window; the request stays.
        palette->DoFileOpen(writeFile(dir, "led.c", "int main(){}"));
        QCOMPARE(windows.machineCode, QStringList{dir.filePath("led.c")});
        QVERIFY(palette->mRAVarBool);
        // False, because the file goes to the emulator instead of an editor. That clears the flag,
        // so opening the same file again below gives an editor.
        QVERIFY(!palette->DoFileOpen(writeFile(dir, "a.txt", "10 A\n")));
        QCOMPARE(windows.webEmulator, QStringList{"0 " + dir.filePath("a.txt")});
        QVERIFY(!palette->mRAVarBool);
        QVERIFY(palette->DoFileOpen(dir.filePath("a.txt")));
        QCOMPARE(editors.made.size(), 1);
    }

    // An editor bound to a file it could not read would save an empty
    // program over it.
    void aFileThatCannotBeReadOpensNoEditorAndSaysWhy()
    {
        QTemporaryDir dir;
        RecordingEditorMaker editors;
        RecordingMessageService messages;
        toolwin* palette = PaletteTesting::NewPalette();
        // The path lies in an existing folder, but the file was never written.
        QVERIFY(!palette->DoFileOpen(dir.filePath("gone.txt")));
        QVERIFY(editors.made.isEmpty());
        // The read comes before the numbering, so a failed file does not use up a number.
        QCOMPARE(palette->mNewCount, qint64(0));
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY2(messages.messages[0].message.contains("gone.txt"), qPrintable(messages.messages[0].message));
    }

    // A program file opened from the Open button or dropped on the palette is
    // read by what its bytes hold, and the user hears where they differ
    // from its name: a text named .bas is no memory image, and UTF-8 without
    // a mark may be board codes, so the user is asked.
    void filesAreReadAsTheirBytesSay_data()
    {
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<QString>("text");  // empty: no editor
        QTest::addColumn<QString>("told");
        // Six bytes between the quotes, which can be read in two ways. As UTF-8 they are two
        // characters of three bytes each. As board codes each byte is a character of its own at
        // 0x100 plus its value, so B2 becomes U+01B2.
        const QByteArray kana("10 ?\"\xEF\xBD\xB2\xEF\xBE\x81\"\n");
        // Each case is listed once for the Open button and once for a drop, eight rows in all, so
        // the two ways in cannot drift apart.
        for (const bool dropped : {false, true}) {
            const char* road = dropped ? "dropped: " : "opened: ";
            QTest::addRow("%sa text named .bas", road)
                << dropped << "hello.bas" << QByteArray("10 PRINT \"HELLO\"\n") << MessageAnswer::Action
                << "10 PRINT \"HELLO\"" << "holds no memory image";
            QTest::addRow("%sUTF-8 without a mark, taken as UTF-8", road)
                << dropped << "kana.txt" << kana << MessageAnswer::Action << "10 ?\"\u01B2\u01C1\""
                << "Is it UTF-8 text?";
            QTest::addRow("%sUTF-8 without a mark, taken as board codes", road)
                << dropped << "kana.txt" << kana << MessageAnswer::Alternate
                << "10 ?\"\u01EF\u01BD\u01B2\u01EF\u01BE\u0181\"" << "Is it UTF-8 text?";
            // Cancel gives up the file as a whole, which the empty text column stands for.
            QTest::addRow("%sUTF-8 without a mark, cancelled", road)
                << dropped << "kana.txt" << kana << MessageAnswer::Cancel << QString() << "Is it UTF-8 text?";
        }
    }

    void filesAreReadAsTheirBytesSay()
    {
        QFETCH(bool, dropped);
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(MessageAnswer, answer);
        QFETCH(QString, text);
        QFETCH(QString, told);
        QTemporaryDir dir;
        RecordingEditorMaker editors;
        RecordingMessageService messages;
        // Queued before the file is opened, since the question is answered while it is being read.
        messages.answers.enqueue(answer);
        toolwin* palette = PaletteTesting::NewPalette();
        const QString path = writeFile(dir, name, content);
        if (dropped) {
            QMimeData data;
            // The events only point to data, so it has to outlive both of them; sendEvent delivers
            // at once, which makes a local object enough.
            data.setUrls({QUrl::fromLocalFile(path)});
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(palette, &enter);
            // In a real drag the drop arrives only if the window has accepted the drag on
            // entering.
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(palette, &drop);
        } else {
            // With no filter named, the kind of the file is left to its name and content.
            messages.openChoices.enqueue(FileChoice{path, QString()});
            palette->BevelButton3()->click();
        }
        // Exactly one message: neither silence nor a second question about the same file.
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY2(messages.messages[0].message.contains(told) && messages.messages[0].message.contains(name),
                 qPrintable(messages.messages[0].message));
        QCOMPARE(editors.made.size(), text.isEmpty() ? 0 : 1);
        if (text.isEmpty())
            return;
        const EditorRequest& request = editors.made[0]->request;
        QCOMPARE(request.text, text);
        // Holds for the text named .bas too, so saving it is not treated as saving a memory image.
        QVERIFY(!request.memorySaveType);
        QCOMPARE(request.filePath, path);
    }

    void droppedFilesOpenOneEditorEach_data()
    {
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("a folder and two programs") << QStringList{"folder", "a.txt", "b.bas"}
                                                   << QStringList{"a.txt (1)", "b.bas (2)"};
        QTest::newRow("a folder alone") << QStringList{"folder"} << QStringList();
    }

    void droppedFilesOpenOneEditorEach()
    {
        QFETCH(QStringList, dropped);
        QTemporaryDir dir;
        // Made as a real folder; the loop below only adds its path and writes no file for it.
        QDir(dir.path()).mkdir("folder");
        RecordingEditorMaker editors;
        AppModule::gPref->mBASisText = true;
        toolwin* palette = PaletteTesting::NewPalette();
        QStringList paths;
        for (const QString& name : dropped) {
            if (name != "folder")
                writeFile(dir, name, "10 A\n");
            paths.append(dir.filePath(name));
        }
        // Called with the paths directly. The folder is passed over without taking a number, so
        // a.txt is still 1.
        palette->ToolDropObject(paths);
        QTEST(editors.titles(), "titles");
        // The direct call goes round the window's drop handling, so its readiness for drops is
        // checked apart.
        QVERIFY(palette->acceptDrops());
    }

    void theQuitQuestion_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<bool>("quits");
        QTest::newRow("Yes") << MessageAnswer::Action << true;
        QTest::newRow("No") << MessageAnswer::Cancel << false;
    }

    void theQuitQuestion()
    {
        QFETCH(MessageAnswer, answer);
        QFETCH(bool, quits);
        RecordingMessageService messages;
        messages.answers.enqueue(answer);
        toolwin* palette = PaletteTesting::NewPalette();
        // A plain window that knows nothing of the palette, to show that Yes closes the other
        // windows too and No leaves them.
        QWidget other;
        other.show();
        // Moved after the opening, so the place found in the file later can only come from this
        // move.
        palette->move(77, 66);
        palette->BevelButton7()->click();
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].message, Localize::kWantQuit());
        // It asks; it warns of nothing.
        QCOMPARE(messages.messages[0].icon, MessageIcon::Question);
        QCOMPARE(messages.messages[0].actionCaption, QString("Yes"));
        QCOMPARE(messages.messages[0].cancelCaption, QString("No"));
        QCOMPARE(palette->isVisible(), !quits);
        QCOMPARE(other.isVisible(), !quits);
        QCOMPARE(PaletteTesting::Terminal()->isVisible(), !quits);
        // No leaves the file unwritten, although the move has already changed the preferences in
        // memory.
        QCOMPARE(QFile::exists(PreferClass::PreferFile()), quits);
        if (quits) {
            // Read back into a separate object, so the values come from the file and not from the
            // preferences in memory.
            PreferClass written;
            written.ReadData();
            QCOMPARE(QPoint(int(written.toolwinX), int(written.toolwinY)), QPoint(77, 66));
        }
    }

    // Every unsaved editor is asked on its own side; one that is kept open
    // keeps the program, and the palette with it.
    void aWindowThatStaysOpenKeepsThePaletteOpen()
    {
        RecordingMessageService messages;
        toolwin* palette = PaletteTesting::NewPalette();
        // No answer is queued, and the recorder then takes the quit question as accepted. What
        // keeps the palette open is therefore this window and not a No.
        RefusingWindow editor;
        editor.show();
        // close() reports false when the palette turns its own close event down.
        QVERIFY(!palette->close());
        QVERIFY(palette->isVisible());
        QVERIFY(editor.isVisible());
    }

    // When the program as a whole is quitting, nothing is asked.
    void quittingTheProgramClosesThePaletteWithoutAQuestion()
    {
        RecordingMessageService messages;
        toolwin* palette = PaletteTesting::NewPalette();
        // Only the question is left out: the palette still closes and the settings are still
        // written, as after a Yes.
        App::Quit();
        QVERIFY(messages.messages.isEmpty());
        QVERIFY(!palette->isVisible());
        QVERIFY(QFile::exists(PreferClass::PreferFile()));
    }
};

// These tests show real widgets and use the clipboard and fonts, so they need the full application
// and not the one without a GUI.
HALVICK_TEST_APP_MAIN(TestToolwin)

#include "tst_toolwin.moc"
