// The PanCake monitor's feed: lines cut from the raw board output, packets
// by their length whatever bytes they hold when the length is their
// command's (a board graphic 0x80 otherwise), lines reassembled across reads,
// short lines dropped, a bounded queue drained whole at each tick, and a
// clear that forgets everything waiting.

#include "pancake/pancakefeed.h"
#include "testmain.h"

#include <QtTest>

namespace {

// Values are written as ints so that bytes above 127, such as 0x80, need no cast in each row. They
// are appended one at a time, which also keeps zero bytes that a C string would end at.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes += char(value);
    return bytes;
}

} // namespace

// Each test pushes raw bytes in with SetPanCakeData, lets the event loop run so that the feed's
// timer can fire, and then looks at what the callback collected in mLines.
class TestPanCakeFeed : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so no half line, queue or
    // drop count carries over from one row to the next.
    void init()
    {
        mLines.clear();
        mFeed = std::make_unique<PanCakeFeed>([this](const QByteArray& line) { mLines.append(line); });
    }

    void theOutputIsCutIntoLines_data()
    {
        QTest::addColumn<QByteArrayList>("reads");
        QTest::addColumn<QByteArrayList>("lines");
        QTest::newRow("CR LF") << QByteArrayList{"PC CLEAR 0C\r\nPC LINE 00 00 4F 2C 01\r\n"}
                               << QByteArrayList{"PC CLEAR 0C", "PC LINE 00 00 4F 2C 01"};
        QTest::newRow("LF") << QByteArrayList{"PC CLEAR 0C\nPC RESET\n"} << QByteArrayList{"PC CLEAR 0C", "PC RESET"};
        QTest::newRow("CR") << QByteArrayList{"PC CLEAR 0C\rPC RESET\r"} << QByteArrayList{"PC CLEAR 0C", "PC RESET"};
        // "OK" has two characters and is dropped, as are the empty lines; the row below shows that
        // three characters are enough to be kept.
        QTest::newRow("OK and empty lines") << QByteArrayList{"OK\r\n\r\n\nOK\n"} << QByteArrayList{};
        QTest::newRow("three bytes kept") << QByteArrayList{"abc\n"} << QByteArrayList{"abc"};
        QTest::newRow("a line in two reads") << QByteArrayList{"PC CLE", "AR 0C\r\n"} << QByteArrayList{"PC CLEAR 0C"};
        // The CR already ends the line in the first read. The LF that opens the second read then
        // ends an empty line, which must not come out as a line of its own.
        QTest::newRow("a line end split from its line") << QByteArrayList{"PC CLEAR 0C\r", "\nPC RESET\r\n"}
                                                        << QByteArrayList{"PC CLEAR 0C", "PC RESET"};
        QTest::newRow("two reads keep their order") << QByteArrayList{"PC CLEAR 01\nPC CLEAR 02\n", "PC CLEAR 03\n"}
                                                    << QByteArrayList{"PC CLEAR 01", "PC CLEAR 02", "PC CLEAR 03"};
        // The length byte counts the whole packet, lead and length bytes included: 8 covers 0x80
        // to the final 2, so the 10s and 13s inside are data. The 13 and 10 after it only end an
        // empty line.
        QTest::newRow("a packet holding 10 and 13")
            << QByteArrayList{Bytes({0x80, 8, 1, 10, 13, 13, 10, 2, 13, 10})}
            << QByteArrayList{Bytes({0x80, 8, 1, 10, 13, 13, 10, 2})};
        // Here the command byte itself is 13. With length 3 it belongs to the packet, and the next
        // 13 and 10 are the line end.
        QTest::newRow("reset packet") << QByteArrayList{Bytes({0x80, 3, 13, 13, 10})}
                                      << QByteArrayList{Bytes({0x80, 3, 13})};
        QTest::newRow("a packet in three reads") << QByteArrayList{Bytes({0x80}), Bytes({8, 1, 10}), Bytes({13, 13, 10, 2})}
                                                 << QByteArrayList{Bytes({0x80, 8, 1, 10, 13, 13, 10, 2})};
        // Nothing separates the two: the packet ends by its count of 4, and the text starts on the
        // very next byte.
        QTest::newRow("a packet followed by text") << QByteArrayList{Bytes({0x80, 4, 0, 12}) + "PC RESET\n"}
                                                   << QByteArrayList{Bytes({0x80, 4, 0, 12}), "PC RESET"};
        // The length byte equals LF, so it must be read as a length before line ends are looked
        // for.
        QTest::newRow("a packet whose length is 10")
            << QByteArrayList{Bytes({0x80, 10, 11, 0, 1, 2, 3, 'C', 'D', 'E'})}
            << QByteArrayList{Bytes({0x80, 10, 11, 0, 1, 2, 3, 'C', 'D', 'E'})};
        // Command 20 is valid with 6 or 8 bytes, so its length byte has to decide where the first
        // packet stops and the second begins.
        QTest::newRow("stamps packets of both lengths")
            << QByteArrayList{Bytes({0x80, 6, 20, 1, 2, 3, 0x80, 8, 20, 1, 2, 3, 4, 5})}
            << QByteArrayList{Bytes({0x80, 6, 20, 1, 2, 3}), Bytes({0x80, 8, 20, 1, 2, 3, 4, 5})};
        // After 0x80 the blank would be a length of 32 and the LF the command, which do not belong
        // together. The bytes are therefore text, a line of two characters that is dropped without
        // swallowing the commands behind it.
        QTest::newRow("a graphic and a space before commands")
            << QByteArrayList{"\x80\x20\nPC CLEAR 0C\nPC RESET\nPC LINE 00 00 4F 2C 01\n"}
            << QByteArrayList{"PC CLEAR 0C", "PC RESET", "PC LINE 00 00 4F 2C 01"};
        // 'P' (80) stands where a length would be and 'C' (67) where a command would be. They do
        // not match, so the line stays text and keeps its leading 0x80.
        QTest::newRow("a graphic before a command on its line")
            << QByteArrayList{"\x80PC CLEAR 0C\nPC RESET\nPC LINE 00 00 4F 2C 01\n"}
            << QByteArrayList{"\x80PC CLEAR 0C", "PC RESET", "PC LINE 00 00 4F 2C 01"};
        // Command 0 takes 4 bytes, not 5. Waiting for a fifth byte would take in the LF, so the
        // four bytes are cut as text at the line end instead.
        QTest::newRow("a length that is not its command's")
            << QByteArrayList{Bytes({0x80, 5, 0, 12}) + "\nPC RESET\n"}
            << QByteArrayList{Bytes({0x80, 5, 0, 12}), "PC RESET"};
        // The first 0x80 is followed by 10 and 0x80, which make no valid packet. It becomes a
        // one-byte line ended by the 10 and is dropped, and the second 0x80 then starts a real
        // packet of 4 bytes.
        QTest::newRow("a graphic, a line end as length, then a graphic packet")
            << QByteArrayList{Bytes({0x80, 10, 0x80, 4, 0, 12})}
            << QByteArrayList{Bytes({0x80, 4, 0, 12})};
        QTest::newRow("0x80 and a length too small is text")
            << QByteArrayList{Bytes({0x80, 2}) + "ab\n"} << QByteArrayList{Bytes({0x80, 2}) + "ab"};
        QTest::newRow("0x80 inside a line is text") << QByteArrayList{"ab" + Bytes({0x80, 3}) + "cd\n"}
                                                    << QByteArrayList{"ab" + Bytes({0x80, 3}) + "cd"};
    }
    void theOutputIsCutIntoLines()
    {
        QFETCH(QByteArrayList, reads);
        QFETCH(QByteArrayList, lines);
        // The reads go in without the event loop running between them, so lines from all of them
        // wait in one queue and must keep their order.
        for (const QByteArray& read : reads)
            mFeed->SetPanCakeData(read);
        QVERIFY(Drained());
        QCOMPARE(mLines, lines);
    }

    void aLineWaitsForItsEnd()
    {
        mFeed->SetPanCakeData("PC CLEAR 0C");
        // An unfinished line must not count as waiting or keep the timer running, or this wait
        // would time out.
        QVERIFY(Drained());
        QVERIFY(mLines.isEmpty());
        mFeed->SetPanCakeData("\n");
        QTRY_COMPARE(mLines, QByteArrayList{"PC CLEAR 0C"});
    }

    void everyWaitingLineRunsAtTheNextTick()
    {
        QByteArray burst;
        for (int i = 0; i < 300; ++i)
            burst += "PC CLEAR 0" + QByteArray::number(i % 16, 16) + "\r\n";
        mFeed->SetPanCakeData(burst);
        // Lines are handed over from the timer, not from inside SetPanCakeData, so nothing can
        // arrive before the event loop runs.
        QVERIFY(mLines.isEmpty());
        QCOMPARE(mFeed->Waiting(), 300);
        QVERIFY(mFeed->PanMonTimer().isActive());
        // The wait stops as soon as any line has arrived. Finding all 300 at that point shows that
        // one tick emptied the queue rather than handing it out in portions.
        QVERIFY(QTest::qWaitFor([&] { return !mLines.isEmpty(); }));
        QCOMPARE(mLines.size(), 300);
        QCOMPARE(mFeed->Waiting(), 0);
    }

    void theQueueIsBoundedAndTheOldestGiveWay()
    {
        const qsizetype extra = 10;
        QByteArray burst;
        for (qsizetype i = 0; i < PanCakeFeed::kQueueLimit + extra; ++i)
            burst += "line " + QByteArray::number(i) + "\n";
        mFeed->SetPanCakeData(burst);
        QCOMPARE(mFeed->Waiting(), PanCakeFeed::kQueueLimit);
        QCOMPARE(mFeed->Dropped(), extra);
        QTRY_COMPARE(mLines.size(), PanCakeFeed::kQueueLimit);
        QCOMPARE(mLines.first(), "line " + QByteArray::number(extra));
        QCOMPARE(mLines.last(), "line " + QByteArray::number(PanCakeFeed::kQueueLimit + extra - 1));
    }

    void aLineThatNeverEndsIsDroppedUpToItsEnd()
    {
        mFeed->SetPanCakeData(QByteArray(PanCakeFeed::kLineLimit * 3, 'A'));
        // "AAAA" would be long enough to keep as a line, but it is the tail of the overlong one,
        // so it must be thrown away up to the LF before normal cutting resumes.
        mFeed->SetPanCakeData("AAAA\nPC CLEAR 01\n");
        QVERIFY(Drained());
        QCOMPARE(mLines, QByteArrayList{"PC CLEAR 01"});
    }

    void clearForgetsTheWaitingLinesAndTheLineHalfReceived()
    {
        mFeed->SetPanCakeData("PC CLEAR 01\nPC CLEAR 02\nPC LI");
        mFeed->Clear();
        QVERIFY(!mFeed->PanMonTimer().isActive());
        QCOMPARE(mFeed->Waiting(), 0);
        mFeed->SetPanCakeData("NE 00 00 01 01 01\nPC CLEAR 03\n");
        QVERIFY(Drained());
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        QCOMPARE(mLines, (QByteArrayList{"NE 00 00 01 01 01", "PC CLEAR 03"}));
    }

    void clearForgetsAPacketHalfReceived()
    {
        // Only 4 of the 38 bytes arrive. If the packet were still open after the clear, the 12
        // bytes of the next text would be taken as its data and no line would come out.
        mFeed->SetPanCakeData(Bytes({0x80, 38, 2, 1}));
        mFeed->Clear();
        mFeed->SetPanCakeData("PC CLEAR 03\n");
        QVERIFY(Drained());
        QCOMPARE(mLines, QByteArrayList{"PC CLEAR 03"});
    }

    void aFeedThatGoesAwayLeavesNothingPending()
    {
        mFeed->SetPanCakeData("PC CLEAR 01\n");
        // A line is queued when the feed is destroyed. The callback's target, this test object,
        // lives on, so a late call would show up in mLines during the ten ticks that follow.
        mFeed.reset();
        QTest::qWait(10 * PanCakeFeed::kTickMs);
        QVERIFY(mLines.isEmpty());
    }

private:
    // Whether every waiting line has gone to the executor (the timer may be
    // late on a busy machine).
    bool Drained() const
    {
        // False means the wait timed out, which makes the caller's QVERIFY fail. Both conditions
        // are needed because the timer may still be running when the queue is already empty.
        return QTest::qWaitFor([this] { return mFeed->Waiting() == 0 && !mFeed->PanMonTimer().isActive(); });
    }

    QByteArrayList mLines;
    // Declared after mLines so that it is destroyed first: its callback writes to mLines.
    std::unique_ptr<PanCakeFeed> mFeed;
};

HALVICK_TEST_GUILESS_MAIN(TestPanCakeFeed)
#include "tst_pancakefeed.moc"
