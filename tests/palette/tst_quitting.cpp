// Quitting from the palette with the real terminal on the simulated board
// and real editors: Yes ends the program, whose end closes the port and
// writes the settings; a changed editor's Cancel keeps every window open; a
// fetch that fails while the question waits does not stand over it.

#include "boardsim.h"
#include "buildpaths.h"
#include "printinglines.h"
#include "recordingmessageservice.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "testmain.h"

#include "app/appinit.h"
#include "app/programeditor.h"
#include "boardtext/boardbreak.h"
#include "controls/ijlistef.h"
#include "controls/textareaex.h"
#include "controls/txbbb.h"
#include "editor/editwin.h"
#include "menus/windowmenubar.h"
#include "monitor/monwin.h"
#include "palette/toolwin.h"
#include "prefs/preferclass.h"
#include "services/appmodule.h"
#include "services/imageset.h"
#include "services/localize.h"
#include "terminal/boardsequence.h"
#include "terminal/portlister.h"
#include "terminal/termwin.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

constexpr int kAnswerMs = 30000;

QStringList Shown(const RecordingMessageService& messages)
{
    QStringList shown;
    for (const MessageRequest& request : messages.messages)
        shown << request.message;
    return shown;
}

} // namespace

class TestQuitting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnvironment::UseCleanStandardPaths();
        QVERIFY(TestEnvironment::RegisterBoardFonts() > 0);
        ImageSet::SetFolder(BuildPaths::Resources());
        TermWin::Register();
        MonWin::Register();
        EditWin::Register();
        toolwin::Register();
    }

    void cleanup()
    {
        // What a test watched at its questions is gone with the test.
        if (mMessages)
            mMessages->whileShown = {};
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (mMessages && dynamic_cast<ProgramEditor*>(window) && window->isVisible()) {
                mMessages->answers.enqueue(MessageAnswer::Alternate);
                window->close();
            }
        }
        delete mPalette;
        delete TermWin::existing();
        QTest::qWait(1);
        if (mBoard)
            PortLister::Unregister(mBoard->portPath());
        mBoard.reset();
        mMessages.reset();
        delete AppModule::gPref;
        AppModule::gPref = nullptr;
        // A settings file a test left in a bad state would speak in the next test.
        QDir(PreferClass::PreferFile()).removeRecursively();
        QFile::remove(PreferClass::PreferFile());
    }

    // Yes closes the editors and the terminal and ends the program; the
    // program's end closes the port and writes the settings, the terminal's
    // place with them.
    void yesEndsTheProgramWithThePortClosedAndTheSettingsWritten()
    {
        StartOn({});
        toolwin* palette = toolwin::instance();
        const QPointer<QWidget> editor = palette->DoFileNew(1)->editorWindow();
        TermWin* terminal = TermWin::existing();
        terminal->move(321, 123);
        QTimer::singleShot(0, palette, [palette] {
            palette->BevelButton7()->click();
            // The program did not end: the test's run of it does.
            if (palette->isVisible())
                QCoreApplication::exit(1);
        });
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(Shown(*mMessages), QStringList{Localize::kWantQuit()});
        QCOMPARE(mMessages->messages.constFirst().icon, MessageIcon::Question);
        QVERIFY(!palette->isVisible());
        QVERIFY(!editor || !editor->isVisible());
        QVERIFY(!terminal->isVisible());
        QVERIFY(!terminal->Connected());
        PreferClass written;
        written.ReadData();
        QCOMPARE(QPoint(int(written.termwinX), int(written.termwinY)), QPoint(321, 123));
    }

    // Yes while the terminal still types a text: the question says that the
    // send stops and names the keys typed meanwhile, which do not go; its
    // default keeps typing. The line the send had typed only in part is
    // closed on the board before the port closes, as Stop closes it, for
    // the board the terminal types to, whichever board an editor opened
    // later is for.
    void yesWhileAPasteTypesClosesItsCutLineAndSaysWhatStops_data()
    {
        QTest::addColumn<bool>("pasted");  // else sent by Send Clip
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<int>("laterEditorBoard");  // 0: no editor opened
        QTest::newRow("Send Clip, the palette's Quit") << false << false << 0;
        QTest::newRow("paste, File, Quit") << true << true << 0;
        QTest::newRow("an IchigoLatte editor opened during the paste") << false << false << 2;
    }

    void yesWhileAPasteTypesClosesItsCutLineAndSaysWhatStops()
    {
        QFETCH(bool, pasted);
        QFETCH(bool, fromMenu);
        QFETCH(int, laterEditorBoard);
        StartOn({});
        toolwin* palette = toolwin::instance();
        TermWin* terminal = TermWin::existing();
        QTest::keyClicks(terminal->ResEF(), u"NEW"_qs);
        QTest::keyClick(terminal->ResEF(), Qt::Key_Return);
        QTRY_VERIFY(!terminal->core().IsTyping());
        const QStringList lines = PrintingLines(30);
        QGuiApplication::clipboard()->setText(lines.join(u'\n'));
        if (pasted)
            QTest::keySequence(terminal->ResEF(), QKeySequence::Paste);
        else
            QTest::mouseClick(terminal->ClipSndBB(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(mBoard->received().contains("8030 PRINT \"FFF 8030 01"), kAnswerMs);
        QTest::keyClicks(terminal->ResEF(), u"?9"_qs);
        if (laterEditorBoard != 0)
            QVERIFY(palette->DoFileNew(laterEditorBoard));
        QTimer::singleShot(0, palette, [palette, terminal, fromMenu] {
            if (fromMenu) {
                auto* bar = terminal->findChild<WindowMenuBar*>();
                bar->refreshEnabling();
                bar->item(u"FileQuit"_qs)->trigger();
            } else {
                QTest::mouseClick(palette->BevelButton7(), Qt::LeftButton);
            }
            if (palette->isVisible())
                QCoreApplication::exit(1);
        });
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(Shown(*mMessages), QStringList{Localize::kWantQuit()});
        const MessageRequest& question = mMessages->messages.constFirst();
        QVERIFY(question.destructive);
        QVERIFY2(question.explanation.contains(u"still typing"_qs), qPrintable(question.explanation));
        QVERIFY2(question.explanation.contains(u"\u201c?9\u201d"_qs), qPrintable(question.explanation));
        QVERIFY(!terminal->Connected());
        const QByteArray received = mBoard->received();
        QVERIFY2(received.endsWith(BoardBreak::kBreakLines), received.right(80).constData());
        QVERIFY(!received.contains("?9"));
        QVERIFY(!received.contains("8290 PRINT"));
    }

    // Quitting writes the settings back without losing what the file held:
    // the lines of a newer version stay, and a file that could not be read
    // whole is kept beside it, the user told once, at the start.
    void quittingLosesNothingOfTheSettingsFile_data()
    {
        QTest::addColumn<QByteArray>("file");  // empty: a folder in its place
        QTest::addColumn<QByteArray>("keptLines");
        QTest::addColumn<bool>("keptBeside");
        QTest::newRow("a newer version's lines")
            << QByteArray("Version=99\r\ntermwinX=5\r\nNewerSetting=on\r\n# mine\r\n")
            << QByteArray("NewerSetting=on\r\n# mine\r\n") << false;
        QTest::newRow("lines that are not UTF-8")
            << QByteArray("toolwinX=77\r\nLastOut=\xFF\xFE old\r\nNewerSetting=on\r\n")
            << QByteArray("NewerSetting=on\r\n") << true;
        QTest::newRow("a folder in its place") << QByteArray() << QByteArray() << true;
    }

    void quittingLosesNothingOfTheSettingsFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, keptLines);
        QFETCH(bool, keptBeside);
        mMessages = std::make_unique<RecordingMessageService>();
        const QString path = PreferClass::PreferFile();
        const QString beside = QFileInfo(path).dir().filePath(QStringLiteral("qorv-unreadable.txt"));
        for (const QString& earlier : {path, beside}) {
            QFile::remove(earlier);
            QDir(earlier).removeRecursively();
        }
        QVERIFY(file.isEmpty() ? QDir().mkpath(path) : TestFiles::WriteAll(path, file));
        AppModule::Init();
        QCOMPARE(mMessages->messages.size(), keptBeside ? 1 : 0);
        mPalette = toolwin::instance();
        toolwin* palette = mPalette;
        QTimer::singleShot(0, palette, [palette] {
            palette->BevelButton7()->click();
            if (palette->isVisible())
                QCoreApplication::exit(1);
        });
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(Shown(*mMessages).constLast(), Localize::kWantQuit());
        QCOMPARE(mMessages->messages.size(), keptBeside ? 2 : 1);

        const QByteArray written = TestFiles::ReadAll(path);
        QVERIFY(written.startsWith(file.startsWith("Version=99") ? "Version=99\r\n" : "Version=2\r\n"));
        QVERIFY2(written.endsWith("\r\nMjKeyHost=\r\n" + keptLines), written.right(200).constData());
        if (keptBeside && !file.isEmpty())
            QCOMPARE(TestFiles::ReadAll(beside), file);
        if (keptBeside && file.isEmpty())
            QVERIFY(QFileInfo(beside).isDir());
        QVERIFY(keptBeside || !QFileInfo::exists(beside));
    }

    // An unsaved editor asks; Cancel keeps it, the terminal with its port
    // and the palette, and nothing is written.
    void aChangedEditorsCancelKeepsEveryWindowOpen()
    {
        StartOn({});
        toolwin* palette = toolwin::instance();
        auto* editor = static_cast<EditWin*>(palette->DoFileNew(1)->editorWindow());
        editor->SetProgramText(QStringLiteral("10 PRINT \"KEEP\"\n"));
        TermWin* terminal = TermWin::existing();
        mMessages->answers << MessageAnswer::Action << MessageAnswer::Cancel;
        palette->BevelButton7()->click();
        QCOMPARE(Shown(*mMessages), (QStringList{Localize::kWantQuit(),
                                                 editor->windowTitle() + u'\n' + Localize::kSaveChangeBeforeClosing()}));
        QVERIFY(palette->isVisible());
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->ProgramText(), QStringLiteral("10 PRINT \"KEEP\"\n"));
        QVERIFY(terminal->isVisible());
        QVERIFY(terminal->Connected());
        QVERIFY(!QFile::exists(PreferClass::PreferFile()));
    }

    // Each changed editor, minimised or behind the terminal, comes to the
    // front before its question and the question names it, so Don't Save
    // never lets go of a program the user does not see.
    void eachChangedEditorComesForwardNamedBeforeItsQuestion()
    {
        StartOn({});
        toolwin* palette = toolwin::instance();
        const QPointer<QWidget> first = palette->DoFileNew(1)->editorWindow();
        const QPointer<QWidget> second = palette->DoFileNew(1)->editorWindow();
        static_cast<EditWin*>(first.data())->SetProgramText(QStringLiteral("10 PRINT \"FIRST\"\n"));
        static_cast<EditWin*>(second.data())->SetProgramText(QStringLiteral("10 PRINT \"SECOND\"\n"));
        first->showMinimized();
        TermWin* terminal = TermWin::existing();
        terminal->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(terminal));

        // For each question about a program: the question, and the window in
        // front (not minimised) while the user reads it.
        QStringList asked;
        QStringList inFront;
        mMessages->whileShown = [&](const MessageRequest& request) {
            if (request.message == Localize::kWantQuit())
                return;
            asked << request.message;
            (void)QTest::qWaitFor([] { return qobject_cast<EditWin*>(QApplication::activeWindow()); }, kAnswerMs);
            const QWidget* front = QApplication::activeWindow();
            inFront << (front && !front->isMinimized() ? front->windowTitle() : QString());
        };
        mMessages->answers << MessageAnswer::Action << MessageAnswer::Alternate << MessageAnswer::Cancel;
        palette->BevelButton7()->click();

        const QString question = u'\n' + Localize::kSaveChangeBeforeClosing();
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[0], inFront[0] + question);
        QCOMPARE(asked[1], inFront[1] + question);
        QStringList named = inFront;
        named.sort();
        QCOMPARE(named, (QStringList{"Untitled01 (1)", "Untitled02 (2)"}));
        // Don't Save let the first one asked go; Cancel kept the other and
        // every window with it.
        QTest::qWait(1);
        const QPointer<QWidget> kept = inFront[1] == "Untitled01 (1)" ? first : second;
        QCOMPARE(int(bool(first)) + int(bool(second)), 1);
        QVERIFY(kept && kept->isVisible() && !kept->isMinimized());
        QVERIFY(palette->isVisible());
        QVERIFY(terminal->isVisible());
    }

    // The palette's import waits for a board that does not answer; the
    // quit question is asked meanwhile and the fetch gives up while it
    // waits: its message comes once the question has been answered.
    void aFetchThatFailsWhileTheQuestionWaitsDoesNotStandOverIt()
    {
        BoardSim::Options silent;
        silent.lineProcessingMs = 600000;
        StartOn(silent);
        BOARDSIM_SKIP_WHEN_RELAYING(*mBoard);
        toolwin* palette = toolwin::instance();
        TermWin* terminal = TermWin::existing();
        terminal->core().sequences().setAnswerTimeoutMs(300);
        palette->ImportBB()->click();  // OK to the question before the fetch
        QVERIFY(terminal->core().sequences().isBusy());
        mMessages->whileShown = [terminal](const MessageRequest& request) {
            if (request.message == Localize::kWantQuit())
                (void)QTest::qWaitFor([terminal] { return !terminal->core().sequences().isBusy(); }, kAnswerMs);
        };
        mMessages->answers << MessageAnswer::Cancel;
        palette->BevelButton7()->click();
        QVERIFY(!terminal->core().sequences().isBusy());
        const QString fetch = Localize::kDoYouImportNum1() + u'0' + Localize::kDoYouImportNum2();
        QCOMPARE(Shown(*mMessages), (QStringList{fetch, Localize::kWantQuit(), BoardSequence::NoAnswerMessage()}));
        QCOMPARE(mMessages->deepestNesting, 1);
        QVERIFY(palette->isVisible());
        QVERIFY(terminal->isVisible());
    }

private:
    // Fresh settings, the board on its port, the palette with the terminal
    // beside it, connected.
    void StartOn(const BoardSim::Options& options)
    {
        mMessages = std::make_unique<RecordingMessageService>();
        AppModule::InitLineEnds();
        AppModule::gPref = new PreferClass;
        QFile::remove(PreferClass::PreferFile());
        mBoard = std::make_unique<BoardSim>(options);
        QVERIFY2(mBoard->start(), qPrintable(mBoard->errorString()));
        PortLister::Register(mBoard->portPath());
        mPalette = toolwin::instance();
        TermWin* terminal = TermWin::existing();
        QVERIFY(terminal && terminal->isVisible());
        const int row = terminal->PortRows().indexOf(mBoard->portPath());
        QVERIFY(row >= 0);
        terminal->PortPM()->setCurrentIndex(row);
        terminal->DoConnect();
        QVERIFY(terminal->Connected());
        QFile::remove(PreferClass::PreferFile());
    }

    std::unique_ptr<RecordingMessageService> mMessages;
    std::unique_ptr<BoardSim> mBoard;
    QPointer<toolwin> mPalette;
};

HALVICK_TEST_APP_MAIN(TestQuitting)

#include "tst_quitting.moc"
