// The command panels' and the monitor's rules without a window: captions the
// popups and fields build, the rows they offer, the pieces one press queues
// (bytes, pauses and the monitor's steps in order) and the keys that go twice.

#include "panels/commandcaptions.h"
#include "app/commandpieces.h"
#include "app/pacedpieces.h"
#include "boardtext/rbtmodule.h"
#include "monitor/moncommands.h"
#include "panels/panelcommand.h"
#include "testmain.h"

#include <QtTest>

#include <algorithm>

namespace {

// A piece list as text: bytes in hex, "step" for a step with an action,
// "pause" for one without, each with its pause.
// A board step as the tables name it: "empty line 1" (board type 1, before
// line 1 of the text), "empty line 1 before 3", "stopped".
QString StepName(const BoardStep& step)
{
    switch (step.kind) {
    case BoardStep::Kind::EmptyLine:
        if (step.line != 1)
            return u"empty line %1 before %2"_qs.arg(step.boardType).arg(step.line);
        return u"empty line %1"_qs.arg(step.boardType);
    case BoardStep::Kind::Stopped:
        break;
    }
    return u"stopped"_qs;
}

QStringList Described(const QList<SendPiece>& pieces)
{
    QStringList lines;
    for (const SendPiece& piece : pieces) {
        // A board step is described by its name alone, without a pause, and the rest of the piece
        // is not looked at.
        if (piece.boardStep) {
            lines << StepName(*piece.boardStep);
            continue;
        }
        // The parts are put together in order: bytes in hexadecimal, then "step" if there is an
        // action. Byte 18 with a pause of 20 becomes "18 20", and a piece with neither part
        // becomes "pause 20".
        QString what = piece.bytes.isEmpty() ? QString() : QString::fromLatin1(piece.bytes.toHex());
        if (piece.action)
            what += u"step"_qs;
        if (what.isEmpty())
            what = u"pause"_qs;
        lines << what + u' ' + QString::number(piece.pauseMs);
    }
    return lines;
}

// The expected pieces for typed text: one byte a piece, each with a pause of 10. "CLS\n" becomes
// 43 10, 4c 10, 53 10 and 0a 10.
QStringList Typed(const QByteArray& text)
{
    QStringList lines;
    for (const char b : text)
        lines << QString::fromLatin1(QByteArray(1, b).toHex()) + u" 10"_qs;
    return lines;
}

} // namespace

// The tests build lists of pieces and compare them as text; nothing is sent and no pause is waited
// for.
class TestCommandCaptions : public QObject {
    Q_OBJECT
private slots:
    void runCaption_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("startLine");
        QTest::addColumn<QString>("caption");
        QTest::newRow("the RUN row") << 0 << u"RUN"_qs << u"100"_qs << u"RUN"_qs;
        // The number comes from the slot's text, not from the row: row 4 holds slot 3, since RUN
        // takes row 0.
        QTest::newRow("a slot") << 4 << u"3"_qs << QString() << u"LRUN3"_qs;
        QTest::newRow("a slot with a start line") << 4 << u"3"_qs << u"100"_qs << u"LRUN3,100"_qs;
        QTest::newRow("an EEPROM slot") << 132 << u"227"_qs << QString() << u"LRUN227"_qs;
    }

    void runCaption()
    {
        QFETCH(int, row);
        QFETCH(QString, slot);
        QFETCH(QString, startLine);
        QFETCH(QString, caption);
        QCOMPARE(CommandCaptions::RunCaption(row, slot, startLine), caption);
    }

    void startLine_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("result");
        QTest::newRow("typed after a slot") << u"LRUN3"_qs << u"100"_qs << u"LRUN3,100"_qs;
        // What stood after the comma is replaced, not added to, so typing several start lines one
        // after another leaves only the last.
        QTest::newRow("replaces the old line") << u"LRUN3,100"_qs << u"20"_qs << u"LRUN3,20"_qs;
        // With an empty start line the comma goes as well; LRUN3, with nothing after it would be
        // left otherwise.
        QTest::newRow("emptied") << u"LRUN3,100"_qs << QString() << u"LRUN3"_qs;
        QTest::newRow("RUN stays") << u"RUN"_qs << u"100"_qs << u"RUN"_qs;
        QTest::newRow("run in any case stays") << u"run"_qs << u"100"_qs << u"run"_qs;
        // The start line goes behind the closing bracket, as the caption is treated as text up to
        // its comma.
        QTest::newRow("a Latte call") << u"lrun(3)"_qs << u"5"_qs << u"lrun(3),5"_qs;
        // The field's text is taken as it is, with letters and spaces.
        QTest::newRow("not validated") << u"LRUN1"_qs << u"x y"_qs << u"LRUN1,x y"_qs;
    }

    void startLine()
    {
        QFETCH(QString, caption);
        QFETCH(QString, line);
        QFETCH(QString, result);
        QCOMPARE(CommandCaptions::WithStartLine(caption, line), result);
    }

    void lattePopupsBuildShellCommands()
    {
        QCOMPARE(CommandCaptions::LatteLoad(u"12"_qs), u"cat . > @12"_qs);
        QCOMPARE(CommandCaptions::LatteSave(u"5"_qs), u"cat @5 > ."_qs);
        QCOMPARE(CommandCaptions::LatteShow(u"63"_qs), u"cat @63"_qs);
        QCOMPARE(CommandCaptions::LatteRun(u"0"_qs), u"lrun(0)"_qs);
        // With the first number empty the comma stays, so 99 is read as the end of the range and
        // not as its start.
        QCOMPARE(CommandCaptions::Range(u"LIST"_qs, QString(), u"99"_qs), u"LIST,99"_qs);
    }

    void popupsOfferTheBoardsSlots()
    {
        const QStringList ichigoJam = CommandCaptions::IchigoJamSlots();
        // Slots 0 to 14 are 15 and slots 100 to 227 are 128, together 143. The next check looks at
        // the gap, where 14 is followed by 100.
        QCOMPARE(ichigoJam.size(), 143);
        QCOMPARE(ichigoJam.mid(13, 3), (QStringList{u"13"_qs, u"14"_qs, u"100"_qs}));
        QCOMPARE(ichigoJam.last(), u"227"_qs);
        const QStringList monitor = CommandCaptions::MonitorRunRows();
        QCOMPARE(monitor.size(), 133);
        // The monitor's popup starts with RUN and has only four low slots, so 100 comes at row 5.
        QCOMPARE(monitor.mid(0, 6), (QStringList{u"RUN"_qs, u"0"_qs, u"1"_qs, u"2"_qs, u"3"_qs, u"100"_qs}));
        QCOMPARE(CommandCaptions::LatteSlots(), CommandCaptions::Numbers(0, 63));
    }

    void aCaptionCommandsPieces_data()
    {
        QTest::addColumn<bool>("breakFirst");
        QTest::addColumn<int>("boardType");
        QTest::addColumn<bool>("monitorOn");
        QTest::addColumn<bool>("runs");
        QTest::addColumn<QStringList>("pieces");
        const QStringList typed = Typed("CLS\n");
        // The break: four bytes with a pause of 20 after each, then the step for the stopped
        // board. It has to come before the empty line, which a running program would not give.
        const QStringList breakIn{u"18 20"_qs, u"1b 20"_qs, u"14 20"_qs, u"18 20"_qs, u"stopped"_qs};
        // With the monitor closed there is no step to carry out, and a plain pause of 20 stands
        // between the empty line and the first byte.
        QTest::newRow("IchigoJam, monitor closed")
            << true << 1 << false << false
            << breakIn + QStringList{u"empty line 1"_qs, u"pause 20"_qs} + typed;
        // The monitor's stop comes after the board's line is empty and before the pause and the
        // typed bytes.
        QTest::newRow("IchigoJam, monitor open")
            << true << 1 << true << false
            << breakIn + QStringList{u"empty line 1"_qs, u"step 20"_qs, u"pause 20"_qs} + typed;
        // For a run, the monitor's run step takes the place of the plain pause, still ahead of the
        // first typed byte, so the monitor is ready when the program starts to print.
        QTest::newRow("IchigoJam run, monitor open")
            << true << 1 << true << true
            << breakIn + QStringList{u"empty line 1"_qs, u"step 20"_qs, u"step 20"_qs} + typed;
        // Without the break, the board's line is emptied first.
        QTest::newRow("IchigoLatte, monitor closed")
            << false << 2 << false << false
            << QStringList{u"empty line 2"_qs, u"pause 20"_qs} + typed;
        // Without the break the list starts with the empty line; the order of the monitor's steps
        // is the same as on the other board.
        QTest::newRow("IchigoLatte run, monitor open")
            << false << 2 << true << true
            << QStringList{u"empty line 2"_qs, u"step 20"_qs, u"step 20"_qs} + typed;
    }

    void aCaptionCommandsPieces()
    {
        QFETCH(bool, breakFirst);
        QFETCH(int, boardType);
        QFETCH(bool, monitorOn);
        QFETCH(bool, runs);
        QFETCH(QStringList, pieces);
        QStringList calls;
        PanelCommand::MonitorSteps monitor;
        if (monitorOn) {
            // The steps only note that they were called. They hold a reference to calls, so the
            // pieces must not be used after this function ends.
            monitor.stop = [&calls] { calls << u"stop"_qs; };
            // With run left unset, Caption has to put a pause there instead of a step, which is
            // what the rows without a run expect.
            if (runs)
                monitor.run = [&calls] { calls << u"run"_qs; };
        }
        const QList<SendPiece> built = PanelCommand::Caption(u"CLS"_qs, breakFirst, boardType, monitor);
        QCOMPARE(Described(built), pieces);
        // Described shows only that a piece has an action. Running the actions shows which one
        // comes first: stop, then run.
        CommandPieces::RunActions(built);
        QStringList expectedCalls;
        if (monitorOn)
            expectedCalls << u"stop"_qs;
        if (monitorOn && runs)
            expectedCalls << u"run"_qs;
        QCOMPARE(calls, expectedCalls);
    }

    void typedBytesGoOneLineEndForCRLF()
    {
        // CR LF and a lone CR both become a single 0a, so the board sees one line end and no empty
        // line. The byte a1 passes unchanged.
        const QList<SendPiece> pieces = CommandPieces::TypedBytes("A\r\nB\rC\xa1", 10);
        QCOMPARE(Described(pieces), Typed("A\nB\nC\xa1"));
        // The echo is kept with the byte it belongs to, and the line end echoes as a line feed,
        // not as the original CR.
        QCOMPARE(pieces[0].echo, std::optional<QString>(u"A"_qs));
        QCOMPARE(pieces[1].echo, std::optional<QString>(u"\n"_qs));
    }

    // A line holding the glyph of code 10 or 13 is left out with its line
    // end: typed, the board would end the line there and run the rest.
    void typedTextLeavesOutALineTheBoardWouldCut()
    {
        // U+010D is 0x100 + 13, the glyph of code 13. The whole middle line goes, and the lines
        // before and after it are typed as usual.
        const QList<SendPiece> pieces = CommandPieces::Typed(u"A\r\n?\"\u010DNEW\"\nB\n"_qs, 10);
        QCOMPARE(Described(pieces), Typed("A\nB\n"));
    }

    // Before each line comes the step that works out, when its turn comes,
    // how the line starts on the board (emptied, as an answer, or after a
    // wait), named by the line's number in the text: blank lines count, also
    // where the paced send leaves them out. A last line without its line end
    // stays so in a typed send.
    void linesStartOnEmptyLinesAfterCommands_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("paced");  // blank lines left out, one line end at the end
        const QString empty = u"empty line 1"_qs;
        // Names the step before a later line of the text, counted from 1 as StepName writes it.
        const auto before = [](int line) { return u"empty line 1 before %1"_qs.arg(line); };
        const QStringList programLines{empty, u"10 ?1\n"_qs, before(2), u"20 ?2\n"_qs};
        QTest::newRow("program lines") << u"10 ?1\n20 ?2\n"_qs << programLines << programLines;
        // The last line has no line end. The typed send leaves it open, while the paced send adds
        // one.
        QTest::newRow("commands") << u"CLS\nLC 5,5\n10 ?1"_qs
                                  << QStringList{empty, u"CLS\n"_qs, before(2), u"LC 5,5\n"_qs, before(3), u"10 ?1"_qs}
                                  << QStringList{empty, u"CLS\n"_qs, before(2), u"LC 5,5\n"_qs, before(3),
                                                 u"10 ?1\n"_qs};
        // The blank second line is typed as a line of its own. The paced send leaves it out, but
        // the next step still says 3, so the numbers refer to the text and not to what is sent.
        QTest::newRow("a blank line") << u"?1\n\nWAIT 300\n?2\n"_qs
                                      << QStringList{empty, u"?1\n"_qs, before(2), u"\n"_qs, before(3),
                                                     u"WAIT 300\n"_qs, before(4), u"?2\n"_qs}
                                      << QStringList{empty, u"?1\n"_qs, before(3), u"WAIT 300\n"_qs, before(4),
                                                     u"?2\n"_qs};
    }

    void linesStartOnEmptyLinesAfterCommands()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, paced);
        // Each typed line in one entry, each board step in one.
        const auto described = [](const QList<SendPiece>& pieces) {
            // Joins the bytes up to a line end into one entry. The pauses are left out, so the
            // typed and the paced send can be compared in the same form although their pieces are
            // cut differently.
            QStringList lines;
            bool lineOpen = false;
            for (const SendPiece& piece : pieces) {
                if (piece.boardStep) {
                    lines << StepName(*piece.boardStep);
                    // A step ends the entry before it even without a line end, so bytes after the
                    // step begin a new one.
                    lineOpen = false;
                    continue;
                }
                if (!lineOpen)
                    lines << QString();
                lines.last() += QString::fromLatin1(piece.bytes);
                lineOpen = !piece.bytes.endsWith('\n');
            }
            return lines;
        };
        // The last argument is the board type that appears in the names of the steps.
        QCOMPARE(described(CommandPieces::TypedOnEmptyLines(text, 10, 1)), typed);
        QCOMPARE(described(PacedPieces::OnEmptyLines(PacedPieces::ProgramOf(text), 50, 4, 1)), paced);
    }

    void hiddenBytesHaveNoEcho()
    {
        const QList<SendPiece> pieces = CommandPieces::Hidden(BoardBreak::kBreak, 20);
        // One piece for each byte, so that the pause of 20 applies between them.
        QCOMPARE(pieces.size(), BoardBreak::kBreak.size());
        // Not one of the pieces may carry an echo, or the control bytes of the break would show up
        // in the terminal's text.
        QVERIFY(std::none_of(pieces.begin(), pieces.end(), [](const SendPiece& piece) { return bool(piece.echo); }));
    }

    void keysSentTwice_data()
    {
        QTest::addColumn<bool>("buttonMode");
        QTest::addColumn<bool>("direct");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<bool>("twice");
        // A key goes twice only if three things hold together: button mode is on, the board is not
        // in direct mode, and the key is an arrow or the space. The rows below change one of them
        // at a time.
        QTest::newRow("arrow, button mode, running") << true << false << QByteArray("\x1c") << true;
        QTest::newRow("down, button mode, running") << true << false << QByteArray("\x1f") << true;
        QTest::newRow("space, button mode, running") << true << false << QByteArray(" ") << true;
        QTest::newRow("a letter") << true << false << QByteArray("a") << false;
        QTest::newRow("the line end") << true << false << QByteArray("\n") << false;
        QTest::newRow("arrow in direct mode") << true << true << QByteArray("\x1c") << false;
        QTest::newRow("arrow without button mode") << false << false << QByteArray("\x1c") << false;
        // An empty key has no first byte to look at and must simply give false.
        QTest::newRow("no bytes") << true << false << QByteArray() << false;
    }

    void keysSentTwice()
    {
        QFETCH(bool, buttonMode);
        QFETCH(bool, direct);
        QFETCH(QByteArray, key);
        QFETCH(bool, twice);
        // Only the decision is tested here; sending the key twice is left to the caller.
        QCOMPARE(MonCommands::SentTwice(buttonMode, direct, key), twice);
    }
};

HALVICK_TEST_APPLESS_MAIN(TestCommandCaptions)
#include "tst_commandcaptions.moc"
