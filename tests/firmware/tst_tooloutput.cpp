// A tool's output as text chunks (a carriage-return redraw replaces the
// line, CR LF is a line end, a UTF-8 character split between reads is kept)
// and the percentages read from esptool's and stm32flash's progress lines.

#include "firmware/tooloutputtext.h"
#include "firmware/toolprogress.h"
#include "testmain.h"

#include <QTest>

namespace {

// The area's text after the chunks, as an output area applies them.
QString Apply(QString area, const QList<ToolOutputText::Chunk>& chunks)
{
    // Chunks are applied in order, because a replacing chunk cuts back whatever the earlier ones
    // have added.
    for (const ToolOutputText::Chunk& chunk : chunks) {
        // Without a line feed lastIndexOf gives -1, so the cut is at 0 and the whole area goes.
        // With "one\ntwo" it gives 3, the cut is at 4 and "one\n" stays.
        if (chunk.replaceLine)
            area.truncate(area.lastIndexOf(u'\n') + 1);
        area += chunk.text;
    }
    return area;
}

} // namespace

class TestToolOutput : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this table with the test of the same name by the _data suffix and runs that
    // test once for each row.
    void redrawnLinesReplaceTheLine_data()
    {
        QTest::addColumn<QList<QByteArray>>("reads");
        QTest::addColumn<QString>("area");
        QTest::newRow("esptool's progress")
            << QList<QByteArray>{"Writing at 0x1000... (0 %)\rWriting at 0x2000... (50 %)\r",
                                 "Writing at 0x3000... (100 %)\r\nWrote 3 bytes\n"}
            << "Writing at 0x3000... (100 %)\nWrote 3 bytes\n";
        // The carriage return ends the first read, so whether it is a redraw or half of a line end
        // depends on the next byte. Taking it for a redraw would lose the "a".
        QTest::newRow("CR LF split between reads is a line end")
            << QList<QByteArray>{"a\r", "\nb"} << "a\nb";
        QTest::newRow("a redraw after earlier lines keeps them")
            << QList<QByteArray>{"one\ntwo", "\rTWO"} << "one\nTWO";
        // The bytes e6 9b b8 make one character. Decoding each read on its own would give
        // replacement characters instead.
        QTest::newRow("a UTF-8 character split between reads")
            << QList<QByteArray>{"\xe6\x9b", "\xb8\xe3\x81\x8d\n"} << QString::fromUtf8("書き\n");
        QTest::newRow("dots without a line end") << QList<QByteArray>{"Synchronizing...", "..."}
                                                 << "Synchronizing......";
    }
    void redrawnLinesReplaceTheLine()
    {
        QFETCH(QList<QByteArray>, reads);
        QFETCH(QString, area);
        // One object takes all reads of a row, since it must carry a pending carriage return or
        // half a character from one feed() to the next.
        ToolOutputText text;
        QString shown;
        for (const QByteArray& read : reads)
            shown = Apply(shown, text.feed(read));
        // Only the final text is compared, so the number of chunks and where they are split may
        // change freely.
        QCOMPARE(shown, area);
    }

    void percentagesAreReadFromProgressLines_data()
    {
        QTest::addColumn<QStringList>("reads");
        QTest::addColumn<QList<int>>("percentages");  // -1: none in that read
        QTest::newRow("esptool 4") << QStringList{"Writing at 0x00010000... (12 %)\r", "Hash of data verified.\n"}
                                   << QList<int>{12, -1};
        // The pair 123/456 carries no percent sign and must not be taken for the progress.
        QTest::newRow("esptool 5 bar") << QStringList{"Writing at 0x0001a000 [====>    ] 43.2% 123/456 bytes..."}
                                       << QList<int>{43};
        // The fraction is dropped: 3.12 gives 3 and 6.25 gives 6. Rounding to nearest would give
        // the same numbers here, so these rows do not tell the two apart.
        QTest::newRow("stm32flash") << QStringList{"\rWrote address 0x08000100 (3.12%) ",
                                                   "\rWrote address 0x08000200 (6.25%) Done.\n"}
                                    << QList<int>{3, 6};
        QTest::newRow("the last of several in one read") << QStringList{"(10 %)\r(20 %)\r(30 %)\r"}
                                                         << QList<int>{30};
        // The first read ends inside the number and reports nothing. The second has to join "4"
        // and "2 %)" to 42; read alone it would give 2.
        QTest::newRow("a number split between reads") << QStringList{"Writing at 0x1000... (4", "2 %)"}
                                                       << QList<int>{-1, 42};
        QTest::newRow("no percentage from lpc21isp") << QStringList{"Synchronizing.... no answer on '?'\n"}
                                                     << QList<int>{-1};
        // The number is rejected whole, neither capped to 100 nor cut to its last digits, 34.
        QTest::newRow("above 100 is no progress") << QStringList{"1234%"} << QList<int>{-1};
    }
    void percentagesAreReadFromProgressLines()
    {
        QFETCH(QStringList, reads);
        QFETCH(QList<int>, percentages);
        ToolProgress progress;
        // An empty result becomes -1, which no real percentage can equal. The loop runs over the
        // reads, so each row needs as many percentages as reads.
        for (qsizetype i = 0; i < reads.size(); ++i)
            QCOMPARE(progress.feed(reads[i]).value_or(-1), percentages[i]);
    }
};

HALVICK_TEST_GUILESS_MAIN(TestToolOutput)
#include "tst_tooloutput.moc"
