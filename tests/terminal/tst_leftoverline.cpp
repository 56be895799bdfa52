// Keys the user typed at the board's prompt without Return stay on the
// board's line, and so may a line the last connection cut; every road that
// types a command or a program starts on an empty line all the same, read
// from the program the board holds afterwards. The board's screen has
// scrolled first, so that the line typed stands on its last row, where the
// break's page down leaves the cursor.

#include "boardbench.h"
#include "termwinbench.h"
#include "termwinroads.h"
#include "testmain.h"

#include "controls/ijlistef.h"
#include "panels/comfunkcc.h"
#include "panels/comlattefunkcc.h"
#include "panels/keytypea.h"
#include "panels/navicc.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

using namespace TermWinRoads;

namespace {

const QString kProgram = u"10 PRINT 1\n20 PRINT 2"_qs;
const QByteArray kStored = "10 PRINT 1\n20 PRINT 2\n";
// What the user typed before: a whole line, then a key without Return.
const QByteArray kKept = "500 ?5\n";

enum class Road { SendAll, SendSelection, SendClip, Paste, FileDrop, TextDrop, PanelCommand, UserCommand };

// A user command that types a command line: joined to what was left ("5"),
// it would store a program line 5 CLS.
const QString kUserCommandLine = u"CLS+&hA"_qs;

// Fills the board's screen, so the line typed next stands on its last row.
bool ScrollTheScreen(TermWinBench& bench)
{
    return bench.typeLine(u"FOR I=1 TO 24:?I:NEXT"_qs);
}

// A board that runs IchigoLatte's shell.
BoardSim::Options LatteShell()
{
    BoardSim::Options options;
    options.latteShell = true;
    return options;
}

// Opens the terminal, its panels set for IchigoLatte as the user's main
// board, and connects it.
bool ConnectAsLatte(TermWinBench& bench)
{
    bench.pref.mMainOS = 1;
    return bench.terminal()->Navi()->TargetOS() == 2 && bench.connect();
}

} // namespace

class TestLeftoverLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TermWinBench::SetUpProgram(); }

    void everyRoadStartsOnAnEmptyLine_data()
    {
        QTest::addColumn<Road>("road");
        QTest::addColumn<QString>("leftover");
        QTest::addColumn<QByteArray>("program");
        const QByteArray kept = kStored + kKept;
        QTest::newRow("Send All") << Road::SendAll << u"5"_qs << kStored;
        QTest::newRow("Send Sel.") << Road::SendSelection << u"5"_qs << kept;
        QTest::newRow("Send Clip") << Road::SendClip << u"5"_qs << kept;
        QTest::newRow("paste") << Road::Paste << u"5"_qs << kept;
        QTest::newRow("a dropped file") << Road::FileDrop << u"5"_qs << kept;
        QTest::newRow("dropped text") << Road::TextDrop << u"5"_qs << kept;
        // NEW joined to what was left would be an error, and clear nothing.
        QTest::newRow("the panel's NEW") << Road::PanelCommand << u"5"_qs << QByteArray();
        QTest::newRow("a USER command line") << Road::UserCommand << u"5"_qs << kKept;
        // Nothing counts the cells once the cursor has moved: the line goes whole.
        QTest::newRow("Send Clip after an arrow") << Road::SendClip << u"5\x1c"_qs << kept;
        QTest::newRow("Send Clip after a long line")
            << Road::SendClip << QString(40, u'7') << kept;
    }

    void everyRoadStartsOnAnEmptyLine()
    {
        QFETCH(Road, road);
        QFETCH(QString, leftover);
        QFETCH(QByteArray, program);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(ScrollTheScreen(bench));
        QVERIFY(bench.typeLine(QString::fromLatin1(kKept.chopped(1))));
        for (const QChar key : leftover) {
            if (key == u'\x1c')
                QTest::keyClick(window->ResEF(), Qt::Key_Left);
            else
                QTest::keyClicks(window->ResEF(), QString(key));
        }
        QVERIFY(bench.settled());
        QTemporaryDir folder;
        QPointer<EditWin> editor;
        switch (road) {
        case Road::SendAll:
        case Road::SendSelection:
            editor = Editor(1, kProgram);
            editor->ListEF->selectAll();
            editor->SendBB(road == Road::SendAll ? 0 : 1)->click();
            QTRY_VERIFY_WITH_TIMEOUT(!editor->IsSending(), TermWinBench::kWaitMs);
            break;
        case Road::SendClip:
            SendUserText(window, UserText::SendClip, kProgram);
            break;
        case Road::Paste:
            SendUserText(window, UserText::Paste, kProgram);
            break;
        case Road::FileDrop: {
            QFile file(folder.filePath(u"program.txt"_qs));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kProgram.toLatin1());
            file.close();
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(file.fileName())});
            Drop(window->ResEF()->viewport(), &data);
            break;
        }
        case Road::TextDrop:
            SendUserText(window, UserText::Drop, kProgram + u'\n');
            break;
        case Road::PanelCommand:
            window->Navi()->CmdFnCC()->CmdBB(0)->click();
            break;
        case Road::UserCommand:
            bench.pref.mUserCmd.at(1) = kUserCommandLine;
            window->Navi()->CmdFnCC()->CmdBB(CommandPanel::kFirstUser + 1)->click();
            break;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!window->core().IsTyping(), TermWinBench::kWaitMs);
        QVERIFY(bench.settled());
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), program, TermWinBench::kWaitMs);
        QCOMPARE(bench.told(), QStringList());
        if (editor) {
            editor->close();
            QTRY_VERIFY(!editor);
        }
    }

    // The fetch's line ends would enter what was left on the line as a
    // command: "SAVE1" left there would write the program in memory over
    // slot 1 just before the fetch loads it. The listing is slot 1's.
    void aFetchGetsTheSlotWhateverWasLeftOnTheLine()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(ScrollTheScreen(bench));
        for (const QString& line : kProgram.split(u'\n') + QStringList{u"SAVE1"_qs, u"NEW"_qs, u"30 PRINT 3"_qs}) {
            QVERIFY(bench.typeLine(line));
        }
        QTest::keyClicks(window->ResEF(), u"SAVE1"_qs);
        QVERIFY(bench.settled());
        QPointer<EditWin> editor = Editor(1, QString());
        editor->AcquirePU()->setCurrentText(u"1"_qs);
        editor->ImportBB()->click();
        QTRY_COMPARE_WITH_TIMEOUT(editor->ProgramText(), QString::fromLatin1(kStored), TermWinBench::kWaitMs);
        QVERIFY(bench.settled());
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), kStored, TermWinBench::kWaitMs);
        delete editor;  // holding the listing, unsaved: closing it would ask
    }

    // After a restart the terminal knows nothing of the board's line: the
    // program's NEW is not joined to a line the last run left.
    void aLineLeftByTheLastRunIsNotJoinedToTheNextSend()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        QVERIFY(bench.connect());
        QVERIFY(ScrollTheScreen(bench));
        QVERIFY(bench.typeLine(QString::fromLatin1(kKept.chopped(1))));
        QTest::keyClicks(bench.terminal()->ResEF(), u"180 IF A>100 GOTO 1000:A=A+1:B=B"_qs);
        QVERIFY(bench.settled());
        delete TermWin::existing();
        QVERIFY(bench.connect());
        QPointer<EditWin> editor = Editor(1, kProgram);
        editor->SendBB(0)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!editor->IsSending(), TermWinBench::kWaitMs);
        QVERIFY(bench.settled());
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), kStored, TermWinBench::kWaitMs);
        editor->close();
        QTRY_VERIFY(!editor);
    }

    // At the board's prompt, whatever the terminal typed on the line, the
    // line's last row is cleared from its start on (and the row above's last
    // cell) before the command: no count of keys is needed.
    void keysLeftAtThePromptAreClearedWithTheRow_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("an empty line") << QString();
        QTest::newRow("two keys") << u"AB"_qs;
        QTest::newRow("a tab takes two cells") << u"A\t"_qs;
    }

    void keysLeftAtThePromptAreClearedWithTheRow()
    {
        QFETCH(QString, typed);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(bench.typeLine(u"NEW"_qs));
        QTest::keyClicks(window->ResEF(), typed);
        QVERIFY(bench.settled());
        const qsizetype arrived = bench.board.received().size();
        SendUserText(window, UserText::SendClip, u"10 ?1"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(!window->core().IsTyping(), TermWinBench::kWaitMs);
        QVERIFY(bench.settled());
        QCOMPARE(bench.board.received().mid(arrived), BoardBench::PromptRow() + "10 ?1\n");
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), QByteArray("10 ?1\n"), TermWinBench::kWaitMs);
    }

    // IchigoLatte's shell takes the command typed after what was left taken
    // back: it answers the command, not a word joined to it.
    void aLattePanelCommandIsTypedOnAnEmptyLine()
    {
        TermWinBench bench(LatteShell());
        BOARDSIM_SKIP_WHEN_RELAYING(bench.board);
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        bench.board.setLatteFile(".", "led(1);");
        QVERIFY(ConnectAsLatte(bench));
        TermWin* window = bench.terminal();
        QVERIFY(bench.typeLine(QString()));
        QTest::keyClicks(window->ResEF(), u"ab"_qs);
        QVERIFY(bench.settled());
        window->Navi()->CmdLtFnCC()->CmdBB(5)->click();
        QVERIFY(bench.settled());
        QTRY_VERIFY_WITH_TIMEOUT(bench.textView().contains(u"led(1);"_qs), TermWinBench::kWaitMs);
        QVERIFY(!bench.textView().contains(u"not found"_qs));
    }

    // The key pad's Ctrl+D closes a file the user is writing with "cat uart":
    // the shell then waits on an empty line, and the next command is typed
    // as it stands, with nothing to take back before it.
    void theCommandAfterTheKeyPadClosedAFileIsTypedAsItStands()
    {
        TermWinBench bench(LatteShell());
        BOARDSIM_SKIP_WHEN_RELAYING(bench.board);
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        QVERIFY(ConnectAsLatte(bench));
        TermWin* window = bench.terminal();
        QVERIFY(bench.typeLine(u"cat uart > ."_qs));
        QTest::keyClicks(window->ResEF(), u"led(1);"_qs);
        window->Navi()->KeyTypeAc()->HomeBB()->click();
        QVERIFY(bench.settled());
        QCOMPARE(bench.board.latteFile("."), QByteArray("led(1);"));
        const qsizetype arrived = bench.board.received().size();
        SendUserText(window, UserText::SendClip, u"cat ."_qs);
        QVERIFY(bench.settled());
        QCOMPARE(bench.board.received().mid(arrived), QByteArray("cat .\n"));
    }
};

HALVICK_TEST_MAIN(TestLeftoverLine)
#include "tst_leftoverline.moc"
