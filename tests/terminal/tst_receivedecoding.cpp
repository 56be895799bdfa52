// Received bytes made display text read by read: line ends, the clear-screen
// pair, the screen's codes in code (LOCATE's place with them) and strings
// that run on across reads come out as if read in one go.

#include "boardtext/ijpkmodule.h"
#include "terminal/lineendnormaliser.h"
#include "terminal/receivedisplaydecoder.h"
#include "testmain.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// The bytes cut at the given places.
QList<QByteArray> Split(const QByteArray& bytes, const QList<int>& cuts)
{
    // The cuts are offsets from the start of the bytes and must ascend. "ABCDE" cut at 2 and 3
    // gives "AB", "C" and "DE"; without cuts the whole is one read.
    QList<QByteArray> reads;
    int from = 0;
    for (const int cut : cuts) {
        reads.append(bytes.mid(from, cut - from));
        from = cut;
    }
    reads.append(bytes.mid(from));
    return reads;
}

QByteArray Normalised(const QList<QByteArray>& reads)
{
    // One normaliser serves all the reads, since it must remember a CR that ended the last one. A
    // new one per read would turn a split CR LF into two line ends.
    LineEndNormaliser normaliser;
    QByteArray all;
    for (const QByteArray& read : reads)
        all += normaliser.normalise(read);
    return all;
}

QString Decoded(const QList<QByteArray>& reads)
{
    // One decoder for all the reads keeps the open string, comment or LOCATE between them. A 19
    // that ends the last read is still held back and is missing from the result.
    ReceiveDisplayDecoder decoder;
    QString all;
    for (const QByteArray& read : reads)
        all += decoder.decode(read);
    return all;
}

// As Decoded, with a 19 still held after the last read shown: no 12 comes now.
QString DecodedToTheEnd(const QList<QByteArray>& reads)
{
    ReceiveDisplayDecoder decoder;
    QString all;
    for (const QByteArray& read : reads)
        all += decoder.decode(read);
    // Called only after the last read: releasing the 19 any earlier would show it even when the
    // next read brings its 12.
    return all + decoder.releaseClearStart();
}

} // namespace

class TestReceiveDecoding : public QObject {
    Q_OBJECT

private slots:
    void lineEndsBecomeLFAcrossReads_data()
    {
        QTest::addColumn<QList<QByteArray>>("reads");
        QTest::addColumn<QByteArray>("normalised");
        using Reads = QList<QByteArray>;
        QTest::newRow("CR LF in one read") << Reads{"OK\r\n"} << QByteArray("OK\n");
        QTest::newRow("CR LF split between reads") << Reads{"OK\r", "\n10 ?1"} << QByteArray("OK\n10 ?1");
        // The LF that opens the second read belongs to the CR before it; the CR LF after that is a
        // line end of its own, which makes two.
        QTest::newRow("CR LF split, then one more") << Reads{"A\r", "\n\r\nB"} << QByteArray("A\n\nB");
        QTest::newRow("lone CR then text") << Reads{"A\r", "B"} << QByteArray("A\nB");
        QTest::newRow("lone LF") << Reads{"A\nB"} << QByteArray("A\nB");
        QTest::newRow("LF CR is two ends") << Reads{"A\n\rB"} << QByteArray("A\n\nB");
        QTest::newRow("CR at the end of a read, LF much later")
            << Reads{"A\r", "B\n"} << QByteArray("A\nB\n");
        // An empty read must not make the normaliser forget the CR, or the LF would count as a
        // second line end.
        QTest::newRow("CR, an empty read, LF") << Reads{"A\r", "", "\nB"} << QByteArray("A\nB");
        QTest::newRow("board codes pass") << Reads{"\x13\x0c\xff"} << QByteArray("\x13\x0c\xff");
    }

    void lineEndsBecomeLFAcrossReads()
    {
        QFETCH(QList<QByteArray>, reads);
        QFETCH(QByteArray, normalised);
        QCOMPARE(Normalised(reads), normalised);
    }

    void displayTextAcrossReads_data()
    {
        QTest::addColumn<QList<QByteArray>>("reads");
        QTest::addColumn<QString>("display");
        using Reads = QList<QByteArray>;
        QTest::newRow("plain text") << Reads{"OK\n"} << u"OK\n"_qs;
        // The literal is broken before the B because a hex escape takes in every hex digit that
        // follows: "\x0cB" would be read as one number.
        QTest::newRow("clear pair left out") << Reads{"A\x13\x0c" "B"} << u"AB"_qs;
        QTest::newRow("clear pair split between reads") << Reads{"A\x13", "\x0c" "B"} << u"AB"_qs;
        // The opening quote matters: inside a string a code shows as the glyph at 0x100 plus the
        // code, so 19 (0x13) becomes U+0113. In code the same 19 would show nothing.
        QTest::newRow("19 alone stays") << Reads{"\"A\x13", "B"} << u"\"A\u0113B"_qs;
        QTest::newRow("12 alone stays") << Reads{"\"A\x0c" "B"} << u"\"A\u010cB"_qs;
        // The second 19 pairs with the 12 after it and both vanish. The first 19 is left as a
        // glyph, and the 12 in the next read has no partner, so it shows too.
        QTest::newRow("a 19 before a pair, then a 12")
            << Reads{"\"\x13\x13\x0c", "\x0c"} << u"\"\u0113\u010c"_qs;
        QTest::newRow("the codes that empty the board's row, in code")
            << Reads{"\x14\x0c\x1c\x0c\x14?1\n"} << u"?1\n"_qs;
        QTest::newRow("every code the screen takes as a move or an edit, in code")
            << Reads{"A\x08\x0c\x0e\x0f\x10\x11\x12\x13\x14\x17\x18\x1b\x1c\x1d\x1e\x1f" "B"} << u"AB"_qs;
        QTest::newRow("screen codes in a string") << Reads{"?\"\x1c\x1e\""} << u"?\"\u011c\u011e\""_qs;
        QTest::newRow("screen codes in a comment") << Reads{"' \x14\x08"} << u"' \u0114\u0108"_qs;
        QTest::newRow("a tab in code") << Reads{"A\tB"} << u"A\tB"_qs;
        // The two bytes after 0x15 are the place. They are printable ("!" and "7") and would show
        // up as text if the decoder didn't count them off.
        QTest::newRow("LOCATE and its place") << Reads{"A\x15\x21\x37" "B"} << u"AB"_qs;
        QTest::newRow("LOCATE's place in the next reads") << Reads{"A\x15", "\x21", "\x37" "B"} << u"AB"_qs;
        QTest::newRow("a scroll takes one code") << Reads{"A\x15\x1e" "BC"} << u"ABC"_qs;
        // Only one of the two place bytes came before the line end. The line end is shown and the
        // wait is over, so the B in the next read is text.
        QTest::newRow("a line end cuts a LOCATE's place short") << Reads{"A\x15\x21\n", "B"} << u"A\nB"_qs;
        QTest::newRow("LOCATE in a string") << Reads{"\"\x15\x21"} << u"\"\u0115!"_qs;
        QTest::newRow("graphic codes as glyphs") << Reads{"\x80\xe0\xff"} << u"\u0180\u01e0\u01ff"_qs;
        QTest::newRow("kana codes as glyphs") << Reads{"\xb1\xb2"} << u"\u01b1\u01b2"_qs;
        QTest::newRow("control code in code") << Reads{"A\x01"} << u"A\u0001"_qs;
        QTest::newRow("control code in a string") << Reads{"\"\x01\""} << u"\"\u0101\""_qs;
        // The same code 1 comes out in two ways: before the closing quote it is in the string
        // carried over and gives U+0101, after it in code and gives U+0001.
        QTest::newRow("string running on into the next read")
            << Reads{"10 ?\"AB", "\x01\"\x01"} << u"10 ?\"AB\u0101\"\u0001"_qs;
        QTest::newRow("REM split between reads") << Reads{"10 RE", "M\x01"} << u"10 REM\u0101"_qs;
        // At 84 characters, long enough to have the decoder shorten the line it carries; the rows
        // below check that what it keeps still tells string, comment and code apart.
        const QByteArray longLine = "10 ?" + QByteArray(80, '1');
        const QString longDisplay = u"10 ?"_qs + QString(80, u'1');
        // The shortened line must keep its last letters, or the M would not complete REM and the
        // code after it would stay U+0001.
        QTest::newRow("REM split after a long line") << Reads{longLine + "RE", "M\x01"}
                                                     << longDisplay + u"REM\u0101"_qs;
        QTest::newRow("R, then EM, after a long line") << Reads{longLine + "R", "EM\x01"}
                                                       << longDisplay + u"REM\u0101"_qs;
        QTest::newRow("long string runs on") << Reads{"\"" + longLine, "\x01"}
                                             << u"\""_qs + longDisplay + u"\u0101"_qs;
        QTest::newRow("long line in code") << Reads{longLine, "\x01"} << longDisplay + u"\u0001"_qs;
        QTest::newRow("comment ends at the line end") << Reads{"'\x01\n", "\x01"} << u"'\u0101\n\u0001"_qs;
        QTest::newRow("a quote inside a comment") << Reads{"10 ' \"\x07"} << u"10 ' \"\u0107"_qs;
        // The decoder must carry on a comment here, not a string: a string would end at this
        // quote, and the 7 would come out as U+0007.
        QTest::newRow("a long comment holding a quote runs on")
            << Reads{"10 '" + longLine + "\"", "\x07"} << u"10 '"_qs + longDisplay + u"\"\u0107"_qs;
        QTest::newRow("a long string ends at its quote")
            << Reads{"10 ?\"" + longLine, "\"\x07"} << u"10 ?\""_qs + longDisplay + u"\"\u0007"_qs;
    }

    void displayTextAcrossReads()
    {
        QFETCH(QList<QByteArray>, reads);
        QFETCH(QString, display);
        QCOMPARE(Decoded(reads), display);
    }

    // Random board output, cut at random places, decodes exactly as in one
    // read, also where a carried line grows long enough to be shortened.
    void randomOutputDecodesAsInOneRead()
    {
        // The seed is fixed, so every run makes the same bytes and cuts and a failure can be
        // repeated.
        QRandomGenerator random(20240611);
        // The two line ends must stay last: rounds without line ends draw from all but the final
        // two of the 30 entries. The other bytes are picked to form REM, strings, comments and
        // split pairs often.
        const QByteArray alphabet("ABEMRrem \"'\x01\x07\x0c\x13\x80\xb1\xff" "0123456789\n\n");
        for (int round = 0; round < 400; ++round) {
            // Every other round without line ends, for long lines.
            const int letters = int(alphabet.size()) - (round % 2 == 0 ? 0 : 2);
            QByteArray bytes;
            const int length = random.bounded(1, 400);
            while (bytes.size() < length) {
                bytes += alphabet[random.bounded(letters)];
            }
            bytes += '\n';  // a 19 at the very end waits for the read that may end its pair
            QList<int> cuts;
            // Each step is 1 to 79 bytes, as the upper bound is excluded, so the cuts ascend and
            // no read is empty.
            for (int at = random.bounded(1, 80); at < bytes.size(); at += random.bounded(1, 80))
                cuts.append(at);
            // The expected text is converted in one go, without the decoder. The pairs are taken
            // out of a copy, in a single pass: 19 19 12 12 leaves 19 12, which then counts as two
            // lone codes. Removing U+0013 and U+000C afterwards leaves their glyphs U+0113 and
            // U+010C alone.
            QString whole = IJPKModule::U16toU8(
                IJPKModule::ASCIItoIJPK(QByteArray(bytes).replace("\x13\x0c", ""), true), true);
            // The screen's codes that stand in code (not glyphs) show nothing.
            whole.remove(QChar(0x13)).remove(QChar(0x0c));
            QCOMPARE(Decoded(Split(bytes, cuts)), whole);
        }
    }

    void screenCodesCutAnywhereShowAsInOneRead_data()
    {
        QTest::addColumn<QByteArray>("alphabet");
        // Codes listed twice are drawn twice as often, so that pairs and runs of them turn up in
        // such short samples.
        QTest::newRow("the clear-screen codes") << QByteArray("\x13\x13\x0c\x0cA\n\"");
        QTest::newRow("LOCATE and its places") << QByteArray("\x15\x15\x1e!7A\n\"");
    }

    // Runs of the board's screen codes, cut in two at every place and cut
    // into single bytes, show what they show in one read.
    void screenCodesCutAnywhereShowAsInOneRead()
    {
        QFETCH(QByteArray, alphabet);
        QRandomGenerator random(20250302);
        for (int round = 0; round < 500; ++round) {
            QByteArray bytes;
            // From 2 to 11 bytes, so there is always at least one place to cut.
            const int length = random.bounded(2, 12);
            while (bytes.size() < length)
                bytes += alphabet[random.bounded(int(alphabet.size()))];
            // The yardstick is the decoder's own result for one read, so this test shows that cuts
            // change nothing; whether the text itself is right is left to the table tests. The
            // held 19 is released because a sample may well end in one.
            const QString once = DecodedToTheEnd({bytes});
            const QByteArray shown = bytes.toHex(' ');
            for (int cut = 1; cut < bytes.size(); ++cut) {
                QVERIFY2(DecodedToTheEnd(Split(bytes, {cut})) == once,
                         shown + " cut after " + QByteArray::number(cut));
            }
            // With a read per byte, whatever the decoder is waiting for has to survive several
            // reads in a row, which a single cut cannot show.
            QList<QByteArray> single;
            for (const char b : bytes)
                single.append(QByteArray(1, b));
            QVERIFY2(DecodedToTheEnd(single) == once, shown + " byte by byte");
        }
    }
};

HALVICK_TEST_GUILESS_MAIN(TestReceiveDecoding)
#include "tst_receivedecoding.moc"
