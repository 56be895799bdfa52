// What the terminal window sends from its own controls, read on the board
// simulator's side: the hex field's check and its bytes, the UART buttons,
// the line-spacing buttons, the clipboard (button and paste, paced), keys
// typed into the views (control keys, the view's clipboard keys, a character
// the board takes as a line end), their echo in order with the board's output
// and in the font of the board switched to, what is typed shown on a board
// that echoes nothing, lines sent shown at the start of their rows on one
// that echoes, programs and text dropped on the text view (typed as an
// editor sends them), the command panel's commands
// (text the board would not store as typed refused on every one of these
// roads, a character the board has no code for told), files dropped on the
// window, board codes 128 to 255 shown and sent
// back as they came, one "Not connected..." for one action without a board,
// and an editor's transfers through the window: what it sends, and the word
// when no connection can be had.

#include "boardbench.h"
#include "termwinbench.h"
#include "terminal/boardsequence.h"
#include "termwinroads.h"
#include "testmain.h"

#include "app/editorfactory.h"
#include "boardtext/boardbreak.h"
#include "boardtext/ijpkmodule.h"
#include "boardtext/programfile.h"
#include "boardtext/rbtmodule.h"
#include "controls/textareaex.h"
#include "controls/txbbb.h"
#include "editor/editwin.h"
#include "palette/fileroute.h"
#include "panels/comfunkcc.h"
#include "panels/keytypea.h"
#include "panels/navicc.h"
#include "services/filetypes.h"
#include "services/localize.h"
#include "terminal/seriallink.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QComboBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace TermWinRoads;

namespace {

QString WriteFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder.filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return file.fileName();
}

// Whether each byte the board took came no sooner than the pauses before it
// allow, counted from sentAtMs, when the send began (on the board's clock).
// A busy machine may read a byte late, never early, so this holds however
// loaded the machine is.
bool PacedAtLeast(const QList<qint64>& times, qint64 sentAtMs, const QList<int>& pausesMs)
{
    for (qsizetype i = 1; i < times.size() && i <= pausesMs.size(); ++i) {
        // Both clocks count whole milliseconds: one may be lost to each.
        if (times[i] - sentAtMs < std::accumulate(pausesMs.begin(), pausesMs.begin() + i, 0) - 1) {
            qWarning() << "byte" << i << "came" << times[i] - sentAtMs << "ms after the send began";
            return false;
        }
    }
    return true;
}

} // namespace

class TestTermWinSending : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TermWinBench::SetUpProgram(); }

    void theHexFieldTakesOnlyHex_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("beeps");
        QTest::newRow("hex digits") << u"41"_qs << u"41"_qs << 0;
        QTest::newRow("a g after them") << u"41g"_qs << u"41"_qs << 1;
        QTest::newRow("the board's own prefix") << u"#41"_qs << u"41"_qs << 1;
        QTest::newRow("an x also in a prefix") << u"0xx41"_qs << u"041"_qs << 1;
        QTest::newRow("0X") << u"0X41"_qs << u"0X41"_qs << 0;
        QTest::newRow("&H") << u"&H41"_qs << u"&H41"_qs << 0;
        QTest::newRow("a comma") << u"41,42"_qs << u"4142"_qs << 1;
    }

    void theHexFieldTakesOnlyHex()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, beeps);
        TermWinBench bench;
        TermWin* window = bench.terminal();
        window->HexSndEF()->setText(typed);
        QCOMPARE(window->HexSndEF()->text(), kept);
        QCOMPARE(window->HexSndData(), kept);
        QCOMPARE(bench.messages.beeps, beeps);
        QVERIFY(window->HexSndBB()->isEnabled());
        window->HexSndEF()->clear();
        QVERIFY(!window->HexSndBB()->isEnabled());
        QCOMPARE(window->HexSndData(), QString());
    }

    void theHexFieldsBytesGoOneByOne_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("prefixes and spaces") << u"0x41 42 &h7F"_qs << QByteArray("AB\x7f");
        QTest::newRow("an odd digit") << u"414"_qs << QByteArray("A\x04");
        QTest::newRow("no binary") << u"0b1010"_qs << QByteArray("\x0b\x10\x10");
    }

    void theHexFieldsBytesGoOneByOne()
    {
        QFETCH(QString, field);
        QFETCH(QByteArray, bytes);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        window->HexSndEF()->setText(field);
        const qint64 sentAt = bench.board.nowMs();
        window->HexSndBB()->click();
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.received(), bytes, TermWinBench::kWaitMs);
        QVERIFY(PacedAtLeast(bench.board.receivedTimes(), sentAt, QList<int>(bytes.size(), TerminalCore::kHexBytePauseMs)));
    }

    void theUARTButtonsTypeTheirCommand_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("1") << 0;
        QTest::newRow("2") << 1;
        QTest::newRow("3") << 2;
    }

    void theUARTButtonsTypeTheirCommand()
    {
        QFETCH(int, index);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QCOMPARE(window->UARTBB(index)->focusPolicy(), Qt::NoFocus);
        const qint64 sentAt = bench.board.nowMs();
        window->UARTBB(index)->click();
        const QByteArray expected = BoardBench::BreakIn() + "UART" + QByteArray::number(index + 1) + '\n';
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.received(), expected, TermWinBench::kWaitMs);
        QVERIFY(PacedAtLeast(bench.board.receivedTimes(), sentAt, {20, 20, 10, 10, 10, 10, 10}));
    }

    void theLineSpacingButtons()
    {
        TermWinBench bench;
        TermWin* window = bench.terminal();
        const double fontPt = window->ResEF()->font().pointSizeF();
        window->TLSBB(0)->click();
        QCOMPARE(window->Spacing().spacing, 1.0);
        QCOMPARE(window->Spacing().heightPt, fontPt + 0.1);
        window->TLSBB(2)->click();
        QCOMPARE(window->Spacing().spacing, 1.5);
        QCOMPARE(window->Spacing().heightPt, 0.0);
        QVERIFY(!window->TLSBB(0)->isChecked());
        QVERIFY(!window->TLSBB(1)->isChecked());
        QVERIFY(window->TLSBB(2)->isChecked());
        window->TLSBB(2)->click();
        QVERIFY(window->TLSBB(2)->isChecked());
    }

    // A sent line is stored under the number the board's tokenizer reads:
    // blanks between digits, hexadecimal and 16 bits count, on the simulated
    // board as on a relayed one.
    void aLineIsStoredUnderTheNumberTheBoardReads()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        QVERIFY(bench.connect());
        QVERIFY(bench.terminal()->DoSend(u"11 9?\"X\"\n1 0 PRINT 5\n#14 ?7\n65556 ?8\n"_qs));
        QTRY_VERIFY_WITH_TIMEOUT(!bench.terminal()->core().IsTyping(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), QByteArray("10 PRINT 5\n20 ?8\n119 ?\"X\"\n"),
                                  TermWinBench::kWaitMs);
    }

    // The clipboard's text is sent paced; a picture is not sent.
    void theClipboardIsSentPaced()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QGuiApplication::clipboard()->setImage(QImage(4, 4, QImage::Format_RGB32));
        window->ClipSndBB()->click();
        QVERIFY(!window->core().IsTyping());
        QGuiApplication::clipboard()->setText(u"10 ?1\n\n20 ?2"_qs);
        window->ClipSndBB()->click();
        QVERIFY(window->core().IsTyping());
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), QByteArray("10 ?1\n20 ?2\n"), TermWinBench::kWaitMs);
        SendUserText(window, UserText::Paste, u"30 ?3"_qs);
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), QByteArray("10 ?1\n20 ?2\n30 ?3\n"), TermWinBench::kWaitMs);
        QCOMPARE(bench.board.lostBytes(), 0);
    }

    // Text from the clipboard and text dropped on the view are lines for
    // the board: one holding a code the board's line editor acts on (code 16
    // splits the line and runs the rest, code 127 deletes) is refused whole,
    // naming the line and the code, and nothing reaches the board.
    void userTextTheBoardWouldNotStoreIsRefused_data()
    {
        QTest::addColumn<UserText>("road");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("line");
        QTest::addColumn<int>("code");
        for (const UserText road : kUserTextRoads) {
            QTest::addRow("%s, code 16 in a comment", NameOf(road))
                << road << u"30 ?3\n20 '\u0110NEW"_qs << qsizetype(2) << 16;
            QTest::addRow("%s, code 127 in a string", NameOf(road))
                << road << u"20 ?\"A\u017FB\""_qs << qsizetype(1) << 127;
        }
    }

    void userTextTheBoardWouldNotStoreIsRefused()
    {
        QFETCH(UserText, road);
        QFETCH(QString, text);
        QFETCH(qsizetype, line);
        QFETCH(int, code);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(window->DoSendPlain(u"10 ?1\n"_qs));
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), QByteArray("10 ?1\n"), TermWinBench::kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!window->core().IsTyping(), TermWinBench::kWaitMs);
        bench.board.clearLogs();
        SendUserText(window, road, text);
        QCOMPARE(bench.messages.messages.size(), 1);
        QCOMPARE(bench.messages.messages[0].message, RbtModule::UntypableLineRefusal({line, code}));
        QVERIFY(!window->core().IsTyping());
        QTest::qWait(300);
        QCOMPARE(bench.board.received(), QByteArray());
        QCOMPARE(bench.board.programText(), QByteArray("10 ?1\n"));
    }

    void aTabInUserTextIsTypedAndTold_data()
    {
        QTest::addColumn<UserText>("road");
        for (const UserText road : kUserTextRoads)
            QTest::newRow(NameOf(road)) << road;
    }

    // A tab goes as it stands and the board keeps two blanks for it; in a
    // string the text changes, and the user hears of it, naming the line.
    void aTabInUserTextIsTypedAndTold()
    {
        QFETCH(UserText, road);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(bench.typeLine(u"NEW"_qs));
        const QString text = u"10 IF 1\tGOTO 10\n20 ?\"A\tB\"\n"_qs;
        SendUserText(window, road, text);
        QCOMPARE(bench.messages.messages.size(), 1);
        QCOMPARE(bench.messages.messages[0].message, RbtModule::TabAsBlanksWarning(2));
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), QByteArray("10 IF 1  GOTO 10\n20 ?\"A  B\"\n"),
                                  TermWinBench::kWaitMs);
    }

    void aCharacterWithoutABoardCodeIsTypedAndTold_data()
    {
        QTest::addColumn<UserText>("road");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("told");
        // The board stores the codes it is typed: what the fold leaves out
        // never reaches it, and a Latin-1 letter arrives as the board's
        // graphic character of the same code.
        for (const UserText road : kUserTextRoads) {
            QTest::addRow("%s, ideographs left out", NameOf(road))
                << road << u"10 PRINT \"A上B不C\"\n"_qs << QByteArray("10 PRINT \"ABC\"\n")
                << RbtModule::ChangedCharactersWarning({{1, u"上"_qs, -1}, {1, u"不"_qs, -1}});
            QTest::addRow("%s, a Latin-1 letter and sign", NameOf(road))
                << road << u"20 ?\"é¼\"\n"_qs << QByteArray("20 ?\"\xE9?\"\n")
                << RbtModule::ChangedCharactersWarning({{1, u"é"_qs, 0xE9}, {1, u"¼"_qs, '?'}});
            QTest::addRow("%s, a full-width sign folds, an ideograph is left out", NameOf(road))
                << road << u"30 ?\"＊上B\"\n"_qs << QByteArray("30 ?\"*B\"\n")
                << RbtModule::ChangedCharactersWarning({{1, u"上"_qs, -1}});
            QTest::addRow("%s, an emoji on the second line", NameOf(road))
                << road << u"10 CLS\n20 ?\"\U0001F600\"\n"_qs << QByteArray("10 CLS\n20 ?\"\"\n")
                << RbtModule::ChangedCharactersWarning({{2, u"\U0001F600"_qs, -1}});
        }
    }

    // A character the board has no code for goes as the fold gives it (left
    // out, or another character in its place), and the user hears first
    // which line changes and how; the board stores the line so changed.
    void aCharacterWithoutABoardCodeIsTypedAndTold()
    {
        QFETCH(UserText, road);
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        QFETCH(QString, told);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(bench.typeLine(u"NEW"_qs));
        SendUserText(window, road, text);
        QCOMPARE(bench.messages.messages.size(), 1);
        QCOMPARE(bench.messages.messages[0].message, told);
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), stored, TermWinBench::kWaitMs);
    }

    // The board takes a line at a time through a small buffer: the paced
    // send of a forty-line program gets every line there, while the same
    // program written at once loses characters.
    void aPacedProgramArrivesWholeWhereAnUnpacedOneLosesCharacters()
    {
        QString program;
        QByteArray stored;
        for (int line = 1; line <= 40; ++line) {
            const QByteArray text = QByteArray::number(line * 10) + " ?\"LINE " + QByteArray::number(line) + "\"";
            program += QString::fromLatin1(text) + u'\n';
            stored += text + '\n';
        }
        {
            TermWinBench bench;
            QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
            QVERIFY(bench.connect());
            QVERIFY(bench.terminal()->DoSend(program));
            QTRY_VERIFY_WITH_TIMEOUT(!bench.terminal()->core().IsTyping(), 20000);
            QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), stored, TermWinBench::kWaitMs);
            QCOMPARE(bench.board.lostBytes(), 0);
        }
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        QVERIFY(bench.connect());
        bench.terminal()->SendData(program.toLatin1(), SendRoute::Raw);
        QTRY_VERIFY_WITH_TIMEOUT(bench.board.received().size() == stored.size(), TermWinBench::kWaitMs);
        QTest::qWait(500);
        QVERIFY(bench.board.lostBytes() > 0);
        QVERIFY(bench.board.programText() != stored);
    }

    void keysGoToTheBoardAsItsCodes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("a letter") << int(Qt::Key_A) << int(Qt::NoModifier) << QByteArray("a");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << QByteArray("\n");
        QTest::newRow("Left") << int(Qt::Key_Left) << int(Qt::NoModifier) << QByteArray("\x1c");
        QTest::newRow("Down") << int(Qt::Key_Down) << int(Qt::NoModifier) << QByteArray("\x1f");
        QTest::newRow("Home") << int(Qt::Key_Home) << int(Qt::NoModifier) << QByteArray("\x12");
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << int(Qt::NoModifier) << QByteArray("\x14");
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << QByteArray("\x08");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << QByteArray("\x09");
        QTest::newRow("Alt+1") << int(Qt::Key_1) << int(Qt::AltModifier) << QByteArray("\xe1");
        QTest::newRow("Alt+A") << int(Qt::Key_A) << int(Qt::AltModifier) << QByteArray("\xea");
        QTest::newRow("Ctrl+B") << int(Qt::Key_B) << int(Qt::ControlModifier) << QByteArray("\x02");
        QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << QByteArray("\x1a");
    }

    void keysGoToTheBoardAsItsCodes()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QByteArray, bytes);
        TermWinBench bench(BoardSim::Options{.echo = false});
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QTest::keyClick(window->ResEF(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.received(), bytes, TermWinBench::kWaitMs);
        QVERIFY(window->ResEF()->toPlainText().size() <= 1);
    }

    void aTypedLetterShowsOnceWithLocalEcho()
    {
        TermWinBench bench(BoardSim::Options{.echo = false});
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QTest::keyClicks(window->ResEF(), u"ab"_qs);
        QTRY_COMPARE(window->ResEF()->toPlainText(), u"ab"_qs);
        QCOMPARE(bench.textView(), u"ab"_qs);
    }

    // A newcomer's terminal, its settings as they start, shows what it
    // types to a board in the firmware's default mode, which echoes nothing
    // it is typed: the keys typed, or the text of Send Clip in the board's
    // glyphs, then the board's answer.
    void whatIsTypedShowsOnABoardThatEchoesNothing_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("keys typed") << true << u"?1\n1\nOK\n"_qs;
        QTest::newRow("Send Clip") << false << u"\u013f\u0131\n1\nOK\n"_qs;
    }

    void whatIsTypedShowsOnABoardThatEchoesNothing()
    {
        QFETCH(bool, typed);
        QFETCH(QString, shown);
        TermWinBench bench(BoardSim::Options{.echo = false});
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        if (typed) {
            QTest::keyClicks(window->ResEF(), u"?1"_qs);
            QTest::keyClick(window->ResEF(), Qt::Key_Return);
        } else {
            SendUserText(window, UserText::SendClip, u"?1\n"_qs);
        }
        QVERIFY(bench.allSent());
        QTRY_COMPARE_WITH_TIMEOUT(bench.textView(), shown, TermWinBench::kWaitMs);
        QTRY_COMPARE(window->ResEF()->toPlainText(), shown);
    }

    // On a board that echoes what it is typed (the Echo box unticked, as
    // for such a board), each line of the user's text shows at the start of
    // its row, as on the board's screen: the codes that bring the board's
    // cursor to an empty row first, which the board echoes too, print
    // nothing.
    void sentLinesShowAtTheStartOfTheirRows_data()
    {
        QTest::addColumn<UserText>("road");
        for (const UserText road : kUserTextRoads)
            QTest::newRow(NameOf(road)) << road;
    }

    void sentLinesShowAtTheStartOfTheirRows()
    {
        QFETCH(UserText, road);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        bench.pref.mEchoBack = false;
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        SendUserText(window, road, u"?1\n?2\n"_qs);
        QVERIFY(bench.allSent());
        const QStringList lines{u"?1"_qs, u"?2"_qs};
        QTRY_COMPARE_WITH_TIMEOUT(bench.textView().split(u'\n').filter(u"?"_qs), lines, TermWinBench::kWaitMs);
        QTRY_COMPARE(window->ResEF()->toPlainText().split(u'\n').filter(u"?"_qs), lines);
    }

    // The view's clipboard keys stay the view's: Ctrl+A selects the view's
    // text, and nothing reaches the board.
    void theViewsClipboardKeysSendNothing()
    {
        TermWinBench bench(BoardSim::Options{.echo = false});
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        bench.board.sendFromBoard("HELLO");
        QTRY_COMPARE(window->ResEF()->toPlainText(), u"HELLO"_qs);
        QTest::keyClick(window->ResEF(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(window->ResEF()->textCursor().selectedText(), u"HELLO"_qs);
        QTest::keyClick(window->ResEF(), Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(window->ResEF(), Qt::Key_D, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.received(), QByteArray("\x04"), TermWinBench::kWaitMs);
    }

    // A character whose board code the board takes as a line end (the
    // glyph of 13 is also the Latin letter c with caron) is not typed.
    void aCharacterTheBoardTakesAsALineEndIsNotTyped()
    {
        TermWinBench bench(BoardSim::Options{.echo = false});
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QTest::keyClick(window->ResEF(), Qt::Key_A);
        QKeyEvent caron(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, u"\u010D"_qs);
        QApplication::sendEvent(window->ResEF(), &caron);
        QTest::keyClick(window->ResEF(), Qt::Key_B);
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.received(), QByteArray("ab"), TermWinBench::kWaitMs);
        QCOMPARE(bench.messages.messages.size(), 1);
        QCOMPARE(bench.messages.messages[0].message, RbtModule::LineEndKeyRefusal(13));
    }

    // What the board sends and the echo of what is typed meanwhile land in
    // both views in the order they came, a 19 that ends a read included (in
    // a string, where it shows as its glyph).
    void localEchoAndTheBoardsOutputLandInOrder()
    {
        TermWinBench bench(BoardSim::Options{.echo = false});
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        bench.board.sendFromBoard("\"A\x13");
        QTRY_COMPARE(window->core().hexView().text(), u"224113"_qs);
        QTest::keyClick(window->ResEF(), Qt::Key_B);
        bench.board.sendFromBoard("C\r\n");
        QTRY_COMPARE(window->core().hexView().text(), u"22411362430D0A"_qs);
        QTRY_COMPARE(window->ResEF()->toPlainText(), u"\"A\u0113bC\n"_qs);
        QCOMPARE(bench.textView(), u"\"A\u0113bC\n"_qs);
        window->TabPanel1()->setCurrentIndex(1);
        QTRY_COMPARE(window->HexEF()->toPlainText(), u"22411362430D0A"_qs);
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.received(), QByteArray("b"), TermWinBench::kWaitMs);
    }

    // After a board switch the echo of what is typed is drawn in the new
    // board's font, like the rest of the view.
    void anEchoAfterABoardSwitchIsInTheNewBoardsFont()
    {
        TermWinBench bench(BoardSim::Options{.echo = false});
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QTest::keyClick(window->ResEF(), Qt::Key_A);
        QTRY_COMPARE(window->ResEF()->toPlainText(), u"a"_qs);
        const QString before = window->ResEF()->font().family();
        window->Navi()->ChangeOS(2);
        const QString latte = window->ResEF()->font().family();
        QVERIFY(latte != before);
        QTest::keyClick(window->ResEF(), Qt::Key_B);
        QTRY_COMPARE(window->ResEF()->toPlainText(), u"ab"_qs);
        QTextDocument* document = window->ResEF()->document();
        for (int position : {1, 2}) {
            QTextCursor at(document);
            at.setPosition(position);
            QCOMPARE(at.charFormat().font().resolve(document->defaultFont()).family(), latte);
        }
        window->Navi()->ChangeOS(1);
    }

    // Each program dropped goes after the break sequence; text dropped goes
    // as typed; a picture sends nothing.
    void dropsOnTheTextView()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QTemporaryDir folder;
        auto* files = new QMimeData;
        files->setUrls({QUrl::fromLocalFile(WriteFile(folder, u"a.txt"_qs, "10 ?1\n")),
                        QUrl::fromLocalFile(WriteFile(folder, u"b.txt"_qs, "20 ?2\n"))});
        Drop(window->ResEF()->viewport(), files);
        QVERIFY(bench.allSent());
        QCOMPARE(bench.board.received(), BoardBench::BreakIn() + "10 ?1\n" + BoardBench::BreakIn() + "20 ?2\n");
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), QByteArray("10 ?1\n20 ?2\n"), TermWinBench::kWaitMs);

        bench.board.clearLogs();
        auto* text = new QMimeData;
        text->setText(u"?5\n"_qs);
        Drop(window->ResEF()->viewport(), text);
        // Typed where the stored line left the board's cursor: at the start
        // of the empty row the board scrolled up under it, which waits at
        // its prompt since the break.
        QVERIFY(bench.allSent());
        QCOMPARE(bench.board.received(), QByteArray("?5\n"));

        bench.board.clearLogs();
        auto* picture = new QMimeData;
        picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
        Drop(window->ResEF()->viewport(), picture);
        QTest::qWait(100);
        QVERIFY(bench.board.received().isEmpty());
        delete files;
        delete text;
        delete picture;
    }

    // A program file dropped on the text view is read by what its bytes
    // hold: a text named .bas goes as the text it is (the user told it holds
    // no memory image), and UTF-8 without a mark goes as the board codes of
    // its characters once the user says it is UTF-8.
    void droppedFilesAreReadAsTheirBytesSay()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QTemporaryDir folder;
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(WriteFile(folder, u"hello.bas"_qs, "10 ?1\n")),
                       QUrl::fromLocalFile(WriteFile(folder, u"kana.txt"_qs, u"20 ?\"ｲﾁ\"\n"_qs.toUtf8()))});
        bench.messages.answers.enqueue(MessageAnswer::Action);
        Drop(window->ResEF()->viewport(), &files);
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), QByteArray("10 ?1\n20 ?\"\xB2\xC1\"\n"),
                                  TermWinBench::kWaitMs);
        QCOMPARE(bench.messages.messages.size(), 2);
        QVERIFY2(bench.messages.messages[0].message.contains(u"hello.bas"_qs),
                 qPrintable(bench.messages.messages[0].message));
        QCOMPARE(bench.messages.messages[1].icon, MessageIcon::Question);
    }

    // A dropped program whose line holds the code 10 or 13 in a comment or
    // a string is not typed: the board would end the line there and run the
    // rest (a NEW wipes its program). The drop is refused whole, naming the
    // line, and the board's program stays.
    void aDroppedProgramTheBoardWouldCutIsRefused_data()
    {
        QTest::addColumn<QByteArrayList>("files");
        QTest::addColumn<qsizetype>("line");
        QTest::addColumn<int>("code");
        QTest::newRow("a lone LF in a comment of a CR LF file")
            << QByteArrayList{"10 CLS\r\n20 'note\nNEW\r\n"} << qsizetype(2) << 10;
        QTest::newRow("the glyph of 13 in a string of a UTF-8 file")
            << QByteArrayList{"\xEF\xBB\xBF" "30 PRINT \"A\xC4\x8D?123:REM \"\n"} << qsizetype(1) << 13;
        QTest::newRow("the glyph of 10 in a UTF-16 file")
            << QByteArrayList{QByteArray("\xFF\xFE" "2\0" "0\0" " \0" "'\0" "\x0A\x01" "N\0" "E\0" "W\0", 18)}
            << qsizetype(1) << 10;
        QTest::newRow("a clean program dropped with one the board would cut")
            << QByteArrayList{"40 ?4\n", "50 '\r\n60 ?6\r\n70 'A\rNEW\r\n"} << qsizetype(3) << 13;
        QTest::newRow("code 16 in a comment") << QByteArrayList{"10 CLS\n20 'A\x10NEW\n"} << qsizetype(2) << 16;
        QTest::newRow("the glyph of 28 in a UTF-8 file")
            << QByteArrayList{"\xEF\xBB\xBF" "30 '\xC4\x9C" "A\n"} << qsizetype(1) << 28;
        QTest::newRow("the glyph of 8 in a UTF-16 file")
            << QByteArrayList{QByteArray("\xFF\xFE" "2\0" "0\0" " \0" "'\0" "A\0" "\x08\x01" "B\0", 16)}
            << qsizetype(1) << 8;
    }

    void aDroppedProgramTheBoardWouldCutIsRefused()
    {
        QFETCH(QByteArrayList, files);
        QFETCH(qsizetype, line);
        QFETCH(int, code);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(window->DoSendPlain(u"10 ?1\n"_qs));
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), QByteArray("10 ?1\n"), TermWinBench::kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!window->core().IsTyping(), TermWinBench::kWaitMs);
        bench.board.clearLogs();
        QTemporaryDir folder;
        QList<QUrl> urls;
        for (qsizetype i = 0; i < files.size(); ++i)
            urls.append(QUrl::fromLocalFile(WriteFile(folder, u"p%1.txt"_qs.arg(i), files[i])));
        QMimeData dropped;
        dropped.setUrls(urls);
        Drop(window->ResEF()->viewport(), &dropped);
        QCOMPARE(bench.messages.messages.size(), 1);
        QCOMPARE(bench.messages.messages[0].message, RbtModule::UntypableLineRefusal({line, code}));
        QTest::qWait(300);
        QCOMPARE(bench.board.received(), QByteArray());
        QCOMPARE(bench.board.programText(), QByteArray("10 ?1\n"));
    }

    // A dropped UTF-16 file is typed as an editor opened on it sends it: a
    // full-width character as its board code or not at all (never as the
    // low byte of its unit, which for 」 U+300D is a CR, a line end before a
    // NEW, and for ＊ U+FF0A an LF), blank lines left out, and the board
    // keeps its program.
    void aDroppedUtf16FileIsTypedAsTheEditorSendsIt()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QTemporaryDir folder;
        const QString text = u"10 '」NEW\n\n20 ?\"＊上不\"\n"_qs;
        QByteArray utf16("\xFF\xFE");
        for (const QChar ch : text)
            utf16.append(char(ch.unicode() & 0xFF)).append(char(ch.unicode() >> 8));
        const QString file = WriteFile(folder, u"wide.txt"_qs, utf16);
        const QByteArray program = "10 '\xA3NEW\n20 ?\"*\"\n";

        QMimeData dropped;
        dropped.setUrls({QUrl::fromLocalFile(file)});
        Drop(window->ResEF()->viewport(), &dropped);
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.received(), BoardBench::BreakIn() + program, TermWinBench::kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), program, TermWinBench::kWaitMs);
        QCOMPARE(bench.messages.messages.size(), 0);

        QTRY_VERIFY_WITH_TIMEOUT(!window->core().IsTyping(), TermWinBench::kWaitMs);
        bench.board.clearLogs();
        const IJPKModule::ProgramLoad load = IJPKModule::LoadIJPK(file, 0, false);
        const FileRoute::EditorRoute route =
            FileRoute::EditorFor(FileTypes1::TXTBASIC().Name, IJPKModule::U16toU8(load.text, true));
        QPointer<EditWin> editor = EditWin::Make(FileRoute::OpenedEditor(route, file, 1, {}));
        editor->SSpeedPU()->setCurrentText(u"50"_qs);
        editor->SendBB(0)->click();
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.received(), BoardBench::BreakIn() + "NEW\n" + BoardBench::PromptRow() + program,
                                  TermWinBench::kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!editor->IsSending(), TermWinBench::kWaitMs);
        editor->close();
        QTRY_VERIFY(!editor);
    }

    // The command panel's captions and user commands are typed as command
    // lines: one whose text holds a code the board's line editor acts on is
    // refused whole, naming the command and the code. A value of a user
    // command (&h08) is a key the user chose, and goes.
    void panelCommandsTheBoardWouldChangeAreRefusedOrTold_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("userCommand");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("a range typed with code 16")
            << 6 << u"1\u0110NEW"_qs << QString()
            << RbtModule::UntypableCommandRefusal(u"LIST1\u0110NEW,"_qs, 16) << QByteArray();
        QTest::newRow("a user command's text with code 16")
            << CommandPanel::kFirstUser << QString() << u"\"?1:'\u0110NEW\""_qs
            << RbtModule::UntypableCommandRefusal(u"\"?1:'\u0110NEW\""_qs, 16) << QByteArray();
        // A command line, it starts on an empty row of the board's screen.
        QTest::newRow("a user command's value is a key")
            << CommandPanel::kFirstUser << QString() << u"\"?1\"+&h08+\"2\"+&h0A"_qs << QString()
            << BoardBench::EmptyRow() + QByteArray("?1\x08" "2\n");
        // A character the board has no code for is typed as other text is,
        // and the user hears of it.
        QTest::newRow("a range typed with a character of no board code")
            << 6 << u"1\u4E0A"_qs << QString()
            << RbtModule::ChangedCharacterInCommandWarning(u"LIST1\u4E0A,"_qs, u"LIST1\u4E0A,"_qs)
            << BoardBench::BreakIn() + QByteArray("LIST1,\n");
        QTest::newRow("a user command's text with a character of no board code")
            << CommandPanel::kFirstUser << QString() << u"\"?1\u00BC\"+&h0A"_qs
            << RbtModule::ChangedCharacterInCommandWarning(u"\"?1\u00BC\"+&h0A"_qs, u"?1\u00BC"_qs)
            << BoardBench::EmptyRow() + QByteArray("?1?\n");
        // Every such character is named, each on a line of its own.
        QTest::newRow("a user command's text with two characters of no board code")
            << CommandPanel::kFirstUser << QString() << u"\"?\u00E9\u00BC\"+&h0A"_qs
            << QStringList{RbtModule::ChangedCharacterInCommandWarning(u"\"?\u00E9\u00BC\"+&h0A"_qs, u"\u00E9"_qs),
                           RbtModule::ChangedCharacterInCommandWarning(u"\"?\u00E9\u00BC\"+&h0A"_qs, u"\u00BC"_qs)}
                   .join(u'\n')
            << BoardBench::EmptyRow() + QByteArray("?\xE9?\n");
    }

    void panelCommandsTheBoardWouldChangeAreRefusedOrTold()
    {
        QFETCH(int, button);
        QFETCH(QString, field);
        QFETCH(QString, userCommand);
        QFETCH(QString, refusal);
        QFETCH(QByteArray, sent);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        ComFunkCC* panel = window->Navi()->CmdFnCC();
        if (!field.isEmpty()) {
            panel->ListRangeST(0)->setText(field);
            panel->ListRangeST(1)->clear();
        }
        bench.pref.mUserCmd.at(0) = userCommand;
        panel->CmdBB(button)->click();
        QStringList expected = refusal.isEmpty() ? QStringList() : QStringList{refusal};
        // Right after connecting nothing tells whether a program runs that
        // reads keys: a command typed without the break asks first.
        if (sent.startsWith(BoardBench::EmptyRow()))
            expected << BoardSequence::UnsureQuestion();
        QCOMPARE(bench.told(), expected);
        if (!sent.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(bench.board.received(), sent, TermWinBench::kWaitMs);
        QTest::qWait(300);
        QCOMPARE(bench.board.received(), sent);
    }

    // Files dropped elsewhere on the window open in editors, folders not.
    void filesDroppedOnTheWindowOpen()
    {
        TermWinBench bench;
        TermWin* window = bench.terminal();
        QTemporaryDir folder;
        const QString program = WriteFile(folder, u"p.bas"_qs, "10 ?1\n");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(folder.path()), QUrl::fromLocalFile(program)});
        Drop(window, &data);
        QCOMPARE(bench.palette.calls.filter(u"DoFileOpen"_qs), QStringList{u"DoFileOpen "_qs + program});
    }

    // Board codes 128 to 255 show as their glyphs, and the view's text sent
    // back gives the same bytes.
    void boardCodesAboveAsciiGoAndComeBackAsTheyAre()
    {
        TermWinBench bench(BoardSim::Options{.echo = false});
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        const QByteArray codes("\x80\xa0\xb1\xdf\xe0\xff");
        bench.board.sendFromBoard(codes + "\r\n");
        QString shown;
        for (const char code : codes)
            shown.append(QChar(0x100 + uchar(code)));
        QTRY_COMPARE(bench.textView(), shown + u'\n');
        window->core().ClearViews();
        QVERIFY(window->DoSendPlain(shown + u'\n'));
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.received(), codes + '\n', TermWinBench::kWaitMs);
    }

    // An editor reaches the board only through the terminal window: its paced
    // send and the keys of its key pad go to the board with their echo in
    // the window's views, as the window's own sends do.
    void anEditorSendsThroughTheTerminalWindow_data()
    {
        QTest::addColumn<bool>("program");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QString>("hex");
        QTest::newRow("Send All") << true << BoardBench::BreakIn() + "NEW\n" + BoardBench::PromptRow() + "10 ?1\n"
                                  << u"3130203F310A"_qs;
        QTest::newRow("a key of its key pad") << false << QByteArray("\x12") << u"12"_qs;
    }

    void anEditorSendsThroughTheTerminalWindow()
    {
        QFETCH(bool, program);
        QFETCH(QByteArray, sent);
        QFETCH(QString, hex);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QPointer<EditWin> editor = Editor(1, u"10 ?1"_qs);
        if (program)
            editor->SendBB(0)->click();
        else
            editor->Navi()->KeyTypeAc()->HomeBB()->click();
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.received(), sent, TermWinBench::kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!editor->IsSending(), TermWinBench::kWaitMs);
        // The board's echo comes after the last byte went: wait for it.
        QTRY_VERIFY_WITH_TIMEOUT((window->core().hexView().flush(), window->core().hexView().text().contains(hex)),
                                 TermWinBench::kWaitMs);
        if (program)
            QTRY_VERIFY_WITH_TIMEOUT(bench.textView().contains(u"10 ?1"_qs), TermWinBench::kWaitMs);
        editor->close();
        QTRY_VERIFY(!editor);
    }

    // An editor's send or fetch finds no board: the terminal tries to
    // connect, beeps, and says "Not connected..." once; nothing is sent or
    // asked. A port that goes while the board wakes says so too.
    void aTransferWithoutAConnectionSaysSo_data()
    {
        QTest::addColumn<bool>("fetch");
        QTest::addColumn<bool>("goneWhileWaking");
        QTest::addColumn<int>("beeps");
        QTest::newRow("an editor's send, no board") << false << false << 1;
        QTest::newRow("an editor's fetch, no board") << true << false << 1;
        QTest::newRow("an editor's send, the port gone while the board wakes") << false << true << 0;
    }

    void aTransferWithoutAConnectionSaysSo()
    {
        QFETCH(bool, fetch);
        QFETCH(bool, goneWhileWaking);
        QFETCH(int, beeps);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        // A port that is not there: one that went could come back as another's.
        const QString gone = u"/dev/halvick-no-such-port"_qs;
        PortLister::Register(gone);
        TermWin* window = bench.terminal();
        window->PortPM()->setCurrentIndex(window->PortRows().indexOf(goneWhileWaking ? bench.board.portPath() : gone));
        PortLister::Unregister(gone);
        if (goneWhileWaking) {
            QObject::connect(&window->core().MySerial(), &SerialLink::stateChanged, &bench.board,
                             [&bench](SerialLink::State state) {
                                 if (state == SerialLink::State::Open)
                                     bench.board.unplug();
                             });
        }
        QPointer<EditWin> editor = Editor(1, u"10 ?1"_qs);
        (fetch ? editor->ImportBB() : editor->SendBB(0))->click();
        QVERIFY(!window->Connected());
        QCOMPARE(bench.messages.beeps, beeps);
        QVERIFY(!bench.messages.messages.isEmpty());
        QCOMPARE(bench.messages.messages.constLast().message, Localize::kNotConnectedP());
        int notConnected = 0;
        for (const auto& message : bench.messages.messages)
            notConnected += message.message == Localize::kNotConnectedP() ? 1 : 0;
        QCOMPARE(notConnected, 1);
        QVERIFY(!editor->IsSending());
        QVERIFY(bench.board.received().isEmpty());
        editor->close();
        QTRY_VERIFY(!editor);
    }

    void withoutABoardOneActionSaysSoOnce()
    {
        TermWinBench bench;
        TermWin* window = bench.terminal();
        window->UARTBB(0)->click();
        QTRY_COMPARE(bench.messages.messages.size(), 1);
        QCOMPARE(bench.messages.messages[0].message, Localize::kNotConnectedP());
        QTest::keyClick(window->ResEF(), Qt::Key_A);
        QTRY_COMPARE(bench.messages.messages.size(), 2);
        QTest::qWait(50);
        QCOMPARE(bench.messages.messages.size(), 2);
    }
};

HALVICK_TEST_MAIN(TestTermWinSending)
#include "tst_termwinsending.moc"
