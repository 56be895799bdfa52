// Hex views, the bytes of typed characters, their readable echo and the
// chunks of paced sending.

#include "boardtext/rbtmodule.h"
#include "testmain.h"

#include <QtTest>

using namespace RbtModule;

// Checks the conversions between board codes and text in RbtModule: bytes and numbers to hex,
// typed text to the bytes sent, codes and text to a readable echo, and pending bytes to the next
// chunk. Qt Test runs each private slot by itself, and a slot with a partner named `_data` runs
// once for each row of that table. The slots share no state of their own, so their order does not
// matter. One slot joins two conversions, feeding the echo of a code back through MakeSendData.
class TestSerialLinkCodes : public QObject {
    Q_OBJECT

private slots:
    void hexOfBytes()
    {
        QCOMPARE(StrToHex(QByteArray("\x01\x0A\xFF")), u"010AFF"_qs);
        QCOMPARE(StrToHex(QByteArray()), QString());
        QByteArray all;
        QString expected;
        // The counter is an int because an 8-bit one would wrap before reaching 256 and the loop
        // would never end.
        for (int b = 0; b < 256; ++b) {
            all += char(b);
            expected += QString::asprintf("%02X", b);
        }
        QCOMPARE(StrToHex(all), expected);
    }

    void hexOfValue_data()
    {
        // Column names and types must match the QFETCH lines in hexOfValue, or the test fails at
        // run time.
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<QString>("hex");
        QTest::newRow("padded") << qint64(5) << 1 << false << u"05"_qs;
        // The count is a minimum of bytes, not a limit. Reversing cuts pairs from the front, so
        // "123" splits into "12" and "3" and gives "312"; with a count of 2 it is first padded to
        // "0123" and gives "2301".
        QTest::newRow("longer than the count") << qint64(0x123) << 1 << true << u"312"_qs;
        QTest::newRow("two bytes reversed") << qint64(0x123) << 2 << true << u"2301"_qs;
        QTest::newRow("two bytes") << qint64(0x1234) << 2 << false << u"1234"_qs;
        QTest::newRow("lowest byte first") << qint64(0x1234) << 2 << true << u"3412"_qs;
        QTest::newRow("byte reversed") << qint64(0xAB) << 1 << true << u"AB"_qs;
        QTest::newRow("zero") << qint64(0) << 0 << false << u"0"_qs;
        // A negative value shows all 64 bits in two's complement, so a count of 1 does not shorten
        // it.
        QTest::newRow("negative") << qint64(-1) << 1 << false << u"FFFFFFFFFFFFFFFF"_qs;
    }

    void hexOfValue()
    {
        QFETCH(qint64, value);
        QFETCH(int, count);
        QFETCH(bool, reverse);
        QFETCH(QString, hex);
        QCOMPARE(ValToHex(value, count, reverse), hex);
    }

    void bytesOfTypedCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << u"A"_qs << QByteArray("A");
        QTest::newRow("half-width kana") << u"ｱ"_qs << QByteArray("\xB1");
        QTest::newRow("yen") << u"¥"_qs << QByteArray("\xA0");
        QTest::newRow("latin code") << u"\u00E0"_qs << QByteArray("\xE0");
        QTest::newRow("line ends") << u"\r\n"_qs << QByteArray("\r\n");
        QTest::newRow("empty") << u""_qs << QByteArray();
        // Display glyphs and full-width kana go out as the board's code, one
        // byte a character, never as their UTF-8 bytes.
        QTest::newRow("full-width kana") << u"ア"_qs << QByteArray("\xB1");
        QTest::newRow("hiragana") << u"あ"_qs << QByteArray("\xB1");
        // One character becomes two bytes: 0xB6 for カ, then 0xDE for the voiced mark.
        QTest::newRow("voiced kana") << u"ガ"_qs << QByteArray("\xB6\xDE");
        QTest::newRow("kana glyph") << u"\u01B1"_qs << QByteArray("\xB1");
        QTest::newRow("graphic glyph") << u"\u0181"_qs << QByteArray("\x81");
        QTest::newRow("control glyph") << u"\u0107"_qs << QByteArray("\x07");
        QTest::newRow("full-width yen") << u"￥"_qs << QByteArray("\xA0");
        QTest::newRow("full-width letter") << u"Ａ"_qs << QByteArray("A");
        // A glyph is 0x100 plus its code, so U+0141 goes out as 0x41 and U+0120 as 0x20.
        QTest::newRow("glyph of a printable code") << u"\u0141\u0120"_qs << QByteArray("A ");
        QTest::newRow("no board code") << u"\u00A3\u00C0"_qs << QByteArray("??");
        // The strawberry is a surrogate pair in UTF-16; neither half may leave a byte behind.
        QTest::newRow("no board form") << u"漢🍓"_qs << QByteArray();
    }

    void bytesOfTypedCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(MakeSendData(text), bytes);
    }

    void echoOfCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("echo");
        QTest::newRow("kana") << 177 << u"ア"_qs;
        QTest::newRow("yen") << 160 << u"￥"_qs;
        // The backspace steps back over the kana echoed before, so the mark follows it; code 223
        // gets none.
        QTest::newRow("voiced mark") << 222 << u"\b\u309B"_qs;
        QTest::newRow("semi-voiced mark") << 223 << u"\u309C"_qs;
        // CR is echoed as its glyph, 0x100 + 13, while LF stays a real line break.
        QTest::newRow("CR") << 13 << u"\u010D"_qs;
        QTest::newRow("graphic") << 128 << u"\u0180"_qs;
        QTest::newRow("LF") << 10 << u"\n"_qs;
        QTest::newRow("letter") << 65 << u"A"_qs;
        QTest::newRow("last") << 255 << u"\u01FF"_qs;
        QTest::newRow("no board code") << 256 << u""_qs;
        QTest::newRow("negative") << -1 << u""_qs;
    }

    void echoOfCodes()
    {
        QFETCH(int, code);
        QFETCH(QString, echo);
        QCOMPARE(HexToZenKana(code), echo);
    }

    void echoOfTypedText()
    {
        // Half-width, full-width and glyph spellings of code 177 all echo as the same ア.
        QCOMPARE(HexToZenKana(u"Aｱア\u01B1\n"_qs), u"Aアアア\n"_qs);
        QCOMPARE(HexToZenKana(u"¥\u00E0"_qs), u"￥\u01E0"_qs);
        QCOMPARE(HexToZenKana(u"ガ"_qs), u"カ\b\u309B"_qs);
        QCOMPARE(HexToZenKana(u"\u0141\u0181\u0107"_qs), u"A\u0181\u0107"_qs);
    }

    // What the terminal echoes is what it sends: the echo of a code, typed
    // back, is that code. The prolonged mark and the voiced mark are the
    // exceptions: typed, "ー" is a minus and the echo of 222 holds a backspace.
    void echoTypedBackGivesTheCode()
    {
        for (int code = 0; code < 256; ++code) {
            if (code == 176 || code == 222)
                continue;
            // The sized constructor keeps code 0 as one byte, which a C string would lose.
            QCOMPARE(MakeSendData(HexToZenKana(code)), QByteArray(1, char(code)));
        }
    }

    void sendChunks_data()
    {
        QTest::addColumn<QByteArray>("pending");
        QTest::addColumn<int>("chunkLength");
        QTest::addColumn<QByteArray>("chunk");
        QTest::newRow("long line cut") << QByteArray("10 PRINT 12345\n") << 9 << QByteArray("10 PRINT ");
        QTest::newRow("its rest with the LF") << QByteArray("12345\n") << 9 << QByteArray("12345\n");
        QTest::newRow("LF as the ninth byte") << QByteArray("10 PRINT\n20") << 9 << QByteArray("10 PRINT\n");
        // The limit wins over the line end: nine bytes go out and the LF stays pending.
        QTest::newRow("LF as the tenth byte") << QByteArray("10 PRINT \n") << 9 << QByteArray("10 PRINT ");
        QTest::newRow("no LF") << QByteArray("ABCDEFGHIJK") << 9 << QByteArray("ABCDEFGHI");
        QTest::newRow("short rest") << QByteArray("AB") << 9 << QByteArray("AB");
        QTest::newRow("empty") << QByteArray() << 9 << QByteArray();
        // An empty chunk here would leave a sending loop without progress.
        QTest::newRow("length below 1 takes a byte") << QByteArray("AB") << 0 << QByteArray("A");
    }

    void sendChunks()
    {
        QFETCH(QByteArray, pending);
        QFETCH(int, chunkLength);
        QFETCH(QByteArray, chunk);
        QCOMPARE(NextSendChunk(pending, chunkLength), chunk);
    }

    void chunkLengthStartsAtNine()
    {
        QCOMPARE(gSSize, 9);
        // Without a length argument the cut falls after nine bytes, the same as the first row of
        // sendChunks.
        QCOMPARE(NextSendChunk("10 PRINT 12345\n"), QByteArray("10 PRINT "));
    }
};

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
HALVICK_TEST_MAIN(TestSerialLinkCodes)
#include "tst_seriallinkcodes.moc"
