// The typing of a turn: pieces with their own pauses, and the pieces of
// paced program sending by lines and chunks. The pace is checked from below
// only: a piece never comes before its pause is over.

#include "app/pacedpieces.h"
#include "terminal/sendqueue.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A timer fires on the millisecond; readings can differ by up to one.
constexpr qint64 kClockSlackMs = 1;

// The chunks of a paced send.
QList<QByteArray> Chunks(const QByteArray& bytes, int chunkLength)
{
    QList<QByteArray> chunks;
    // The period of 1 is arbitrary here, since only the bytes of each piece are kept and compared.
    for (const SendPiece& piece : PacedPieces::Chunks(bytes, 1, chunkLength))
        chunks.append(piece.bytes);
    return chunks;
}

} // namespace

// The tests need no board: a slot on pieceDue stands in for the connection and records what the
// queue hands out. PacedPieces is checked as plain functions, and the last test runs its pieces
// through a queue.
class TestSendQueues : public QObject {
    Q_OBJECT

private slots:
    void piecesGoInOrderEachAfterItsPause()
    {
        SendQueue queue;
        QElapsedTimer clock;
        clock.start();
        QList<QByteArray> sent;
        QList<qint64> times;
        // The slot runs in this thread as part of the emission, so each reading is the moment the
        // queue released the piece.
        connect(&queue, &SendQueue::pieceDue, this, [&](const SendPiece& piece) {
            sent.append(piece.bytes);
            times.append(clock.elapsed());
        });
        QSignalSpy drained(&queue, &SendQueue::drained);
        queue.enqueue({{"\x1b", std::nullopt, 20}, {"\x14", std::nullopt, 20}});
        // No event loop has run since enqueue, so the first piece must have been emitted from
        // inside that call; the second is held back by the first one's pause of 20.
        QCOMPARE(sent.size(), 1);  // the first at once
        QVERIFY(!queue.isIdle());
        // Added while the queue is busy, these go behind the waiting piece and must not start a
        // run of their own, so drained comes once for both calls.
        queue.enqueue({{"U", u"U"_qs, 10}, {"\n", u"\n"_qs, 10}});
        QVERIFY(drained.wait(5000));
        QCOMPARE(drained.size(), 1);
        QVERIFY(queue.isIdle());
        QCOMPARE(sent, (QList<QByteArray>{"\x1b", "\x14", "U", "\n"}));
        // A pause follows its piece: gap i, between pieces i and i + 1, is the pause of piece i.
        // Four pieces give three gaps, so the last piece's pause is not measured here.
        const QList<int> pauses{20, 20, 10};
        for (int i = 0; i < pauses.size(); ++i)
            QVERIFY2(times[i + 1] - times[i] >= pauses[i] - kClockSlackMs, qPrintable(QString::number(i)));
    }

    // Cancelling happens inside the slot for "2", that is, while the queue is still emitting, so
    // cancel has to work when called from a receiver.
    void aCancelledQueueSendsNothingMore()
    {
        SendQueue queue;
        QList<QByteArray> sent;
        connect(&queue, &SendQueue::pieceDue, this, [&](const SendPiece& piece) {
            sent.append(piece.bytes);
            if (piece.bytes == "2")
                queue.cancel();
        });
        QSignalSpy drained(&queue, &SendQueue::drained);
        queue.enqueue({{"1", std::nullopt, 1}, {"2", std::nullopt, 1}, {"3", std::nullopt, 1}});
        // Idleness is polled because a cancelled queue emits no drained to wait for.
        QTRY_VERIFY(queue.isIdle());
        // Much longer than the 1 ms pauses, so a "3" still pending would show up by now.
        QTest::qWait(20);
        QCOMPARE(sent, (QList<QByteArray>{"1", "2"}));
        QCOMPARE(drained.size(), 0);
        // Cancelling is not final: the same queue takes new pieces and reports drained again.
        queue.enqueue({{"4", std::nullopt, 1}});
        QVERIFY(drained.wait(5000));
        QCOMPARE(sent.last(), QByteArray("4"));
    }

    void programBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("final line end added") << u"10 PRINT 1\n20 GOTO 10"_qs << QByteArray("10 PRINT 1\n20 GOTO 10\n");
        QTest::newRow("no second final line end") << u"10 ?1\n"_qs << QByteArray("10 ?1\n");
        QTest::newRow("blank lines left out") << u"10 ?1\n\n\r\n\r20 ?2\n\n"_qs << QByteArray("10 ?1\n20 ?2\n");
        QTest::newRow("leading blank lines left out") << u"\n\n10 ?1"_qs << QByteArray("10 ?1\n");
        QTest::newRow("CR LF and CR") << u"A\r\nB\rC"_qs << QByteArray("A\nB\nC\n");
        // Half-width and full-width kana both become the byte B1, while the glyph U+01E0 becomes
        // E0, its code point less 0x100.
        QTest::newRow("kana and glyphs as board codes") << u"?\"ｱあ\u01E0\""_qs << QByteArray("?\"\xb1\xb1\xe0\"\n");
        QTest::newRow("full-width letters folded") << u"ＰＲＩＮＴ"_qs << QByteArray("PRINT\n");
        QTest::newRow("a line with no board character") << u"A\n漢字\nB"_qs << QByteArray("A\nB\n");
        QTest::newRow("spaces are a line") << u"A\n \nB"_qs << QByteArray("A\n \nB\n");
        // U+010D is 0x100 + 13. Sent as byte 13 it could act as a line end and split the line,
        // leaving ?123 as a command of its own, so the whole line goes.
        QTest::newRow("a line holding the glyph of code 13 is left out whole")
            << u"10 ?1\n20 ?\"A\u010D?123:REM \"\n30 ?3"_qs << QByteArray("10 ?1\n30 ?3\n");
        QTest::newRow("a line holding the glyph of code 10 is left out whole")
            << u"10 ?1\r\n20 '\u010ANEW"_qs << QByteArray("10 ?1\n");
        QTest::newRow("empty") << QString() << QByteArray();
    }

    void programBytes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(PacedPieces::ProgramBytes(text), bytes);
    }

    void echoShowsGlyphsButSpacesAndLineEnds()
    {
        // Each byte is shown as the character 0x100 above it, so A (0x41) gives U+0141 and 0x80
        // gives U+0180; space and line end stay as they are.
        QCOMPARE(PacedPieces::EchoOf("A 1\n\x80\x01"), u"\u0141 \u0131\n\u0180\u0101"_qs);
    }

    void chunksAreLinesOrTheChunkLength_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("chunkLength");
        QTest::addColumn<QList<QByteArray>>("chunks");
        using Chunks = QList<QByteArray>;
        // The first line has 11 bytes with its end: 9 go first, then "1\n". The chunk stops there
        // although 7 bytes would still fit, as a chunk never reaches into the next line.
        QTest::newRow("two lines, chunks of 9")
            << QByteArray("10 PRINT 1\n20 GOTO 10\n") << 9 << Chunks{"10 PRINT ", "1\n", "20 GOTO 1", "0\n"};
        // Eight characters and the line end make exactly 9, so no chunk holding only the line end
        // follows.
        QTest::newRow("line end as the last byte of a chunk") << QByteArray("12345678\nA\n") << 9
                                                             << Chunks{"12345678\n", "A\n"};
        QTest::newRow("short lines whole") << QByteArray("?1\n?2\n") << 9 << Chunks{"?1\n", "?2\n"};
        QTest::newRow("chunks of 1") << QByteArray("AB\n") << 1 << Chunks{"A", "B", "\n"};
        QTest::newRow("chunk length below 1 is 9") << QByteArray("1234567890\n") << 0 << Chunks{"123456789", "0\n"};
        QTest::newRow("no line end") << QByteArray("ABCDEFGHIJK") << 9 << Chunks{"ABCDEFGHI", "JK"};
    }

    void chunksAreLinesOrTheChunkLength()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, chunkLength);
        QFETCH(QList<QByteArray>, chunks);
        QCOMPARE(Chunks(bytes, chunkLength), chunks);
    }

    void chunksComeOnePeriodApartWithProgress()
    {
        SendQueue queue;
        QElapsedTimer clock;
        QList<qint64> times;
        QList<QString> echoes;
        connect(&queue, &SendQueue::pieceDue, this, [&](const SendPiece& piece) {
            times.append(clock.elapsed());
            echoes.append(*piece.echo);
            // The progress callback travels as the piece's action, and the receiver has to run it;
            // without this call the progress list would stay empty.
            if (piece.action)
                piece.action();
        });
        QList<qsizetype> progress;
        QSignalSpy drained(&queue, &SendQueue::drained);
        // Started before enqueue, because the first piece arrives during that call and its slot
        // already reads the clock.
        clock.start();
        queue.enqueue(PacedPieces::Chunks("?1\n?2\n?3\n", 30, 9, [&](qsizetype sent) { progress.append(sent); }));
        QVERIFY(drained.wait(5000));
        QCOMPARE(times.size(), 3);
        QVERIFY(times[1] - times[0] >= 30 - kClockSlackMs);
        QVERIFY(times[2] - times[1] >= 30 - kClockSlackMs);
        QVERIFY(clock.elapsed() - times[2] >= 30 - kClockSlackMs);  // the period after the last chunk too
        // Progress is the running total of bytes, not the size of a chunk: three lines of 3 bytes
        // give 3, 6 and 9.
        QCOMPARE(progress, (QList<qsizetype>{3, 6, 9}));
        QCOMPARE(echoes[0], PacedPieces::EchoOf("?1\n"));
    }
};

HALVICK_TEST_GUILESS_MAIN(TestSendQueues)
#include "tst_sendqueues.moc"
