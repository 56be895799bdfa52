// The board code tables: plain characters, full-width echo text, the board
// code of every character and the web-emulator percent codes.

#include "boardtext/ijpktables.h"
#include "testmain.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace IJPKModule;

// Checks the board's code tables against each other and against the reverse lookup BoardCode.
// gIJKana leads from a code, 0 to 255, to its plain character; BoardCode leads back from that
// character or from its display glyph. The two percent-code tables cover codes 128 to 255, at
// index code - 128. Sample values pin the edges of each range, and loops over whole ranges then
// tie the tables together.
class TestCodeTables : public QObject {
    Q_OBJECT

private slots:
    void plainCharactersAreLatinExceptYenAndKana()
    {
        // Codes 161 to 223 map to code + 0xFEC0, so 161 gives U+FF61 and 223 gives U+FF9F. The
        // samples on either side of the yen and the kana equal their own code.
        QCOMPARE(gIJKana[0], u'\u0000');
        QCOMPARE(gIJKana[159], u'\u009F');
        QCOMPARE(gIJKana[160], u'\u00A5');
        QCOMPARE(gIJKana[161], u'\uFF61');
        QCOMPARE(gIJKana[165], u'\uFF65');
        QCOMPARE(gIJKana[223], u'\uFF9F');
        QCOMPARE(gIJKana[224], u'\u00E0');
        QCOMPARE(gIJKana[255], u'\u00FF');
        // In plain Latin order these two would stand at 160 and 166. The yen and a half-width kana
        // take those places, and neither character may turn up at another code.
        QVERIFY(!std::count(gIJKana.begin(), gIJKana.end(), u'\u00A0'));
        QVERIFY(!std::count(gIJKana.begin(), gIJKana.end(), u'\u00A6'));
    }

    void fullWidthTextOfKanaIsTheCompatibilityForm()
    {
        // The range leaves out 160, whose text is the full-width yen, which normalizing U+00A5
        // does not give. It stops before 222 and 223, because normalizing those marks gives
        // combining ones.
        for (int code = 161; code <= 221; ++code)
            QCOMPARE(gIJZen[code].toString(),
                     QString(QChar(gIJKana[code])).normalized(QString::NormalizationForm_KC));
    }

    void fullWidthTextEdges()
    {
        QVERIFY(gIJZen[10].isEmpty());
        QVERIFY(gIJZen[128].isEmpty());
        QVERIFY(gIJZen[224].isEmpty());
        QVERIFY(gIJZen[255].isEmpty());
        QCOMPARE(gIJZen[65].toString(), u"A");
        QCOMPARE(gIJZen[127].toString(), u"\u007F");
        QCOMPARE(gIJZen[160].toString(), u"￥");
        QCOMPARE(gIJZen[176].toString(), u"ー");
        QCOMPARE(gIJZen[177].toString(), u"ア");
        QCOMPARE(gIJZen[221].toString(), u"ン");
        QCOMPARE(gIJZen[222].toString(), u"\b\u309B");  // spacing marks, not combining
        QCOMPARE(gIJZen[223].toString(), u"\u309C");
    }

    void boardCodeOfCharacters_data()
    {
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("code");
        QTest::newRow("NUL") << 0x0000 << 0;
        QTest::newRow("A") << 0x0041 << 65;
        QTest::newRow("a, letter case counts") << 0x0061 << 97;
        QTest::newRow("DEL") << 0x007F << 127;
        QTest::newRow("latin C1") << 0x0085 << 133;
        QTest::newRow("yen") << 0x00A5 << 160;
        // A Latin character whose number falls on the yen or the kana has no code: U+00A3 is 163
        // and U+00C0 is 192. U+00E0 is 224, past the kana, and keeps its number.
        QTest::newRow("no-break space") << 0x00A0 << kNoBoardCode;
        QTest::newRow("pound") << 0x00A3 << kNoBoardCode;
        QTest::newRow("A grave") << 0x00C0 << kNoBoardCode;
        QTest::newRow("a grave") << 0x00E0 << 224;
        QTest::newRow("glyph 1") << 0x0101 << 1;
        QTest::newRow("glyph 31") << 0x011F << 31;
        QTest::newRow("glyph of space") << 0x0120 << 32;
        QTest::newRow("glyph of A") << 0x0141 << 65;
        QTest::newRow("glyph 127") << 0x017F << 127;
        QTest::newRow("glyph 128") << 0x0180 << 128;
        QTest::newRow("glyph 255") << 0x01FF << 255;
        QTest::newRow("half-width stop") << 0xFF61 << 161;
        QTest::newRow("half-width a") << 0xFF71 << 177;
        QTest::newRow("half-width semi-voiced") << 0xFF9F << 223;
        QTest::newRow("full-width a") << 0x30A2 << kNoBoardCode;
        QTest::newRow("beyond glyphs") << 0x0200 << kNoBoardCode;
    }

    void boardCodeOfCharacters()
    {
        QFETCH(int, ch);
        QFETCH(int, code);
        QCOMPARE(BoardCode(char16_t(ch)), code);
    }

    void everyPlainCharacterGivesItsOwnCode()
    {
        // The round trip also proves the 256 plain characters distinct: if two codes shared one,
        // BoardCode could give back only one of them.
        for (int code = 0; code < 256; ++code)
            QCOMPARE(BoardCode(gIJKana[code]), code);
    }

    void everyGlyphGivesItsCode()
    {
        for (int code = 0; code < 256; ++code)
            QCOMPARE(BoardCode(char16_t(kDisplayGlyphBase + code)), code);
    }

    void onlyPlainCharactersAndGlyphsHaveCodes()
    {
        QSet<int> expected;
        for (int code = 0; code < 256; ++code)
            expected << gIJKana[code];
        for (int ch = 0x100; ch < 0x200; ++ch)
            expected << ch;
        QSet<int> found;
        // The counter is an int because a char16_t would wrap from 0xFFFF to 0 and the loop would
        // not end. Comparing whole sets catches both a missing character and an extra one.
        for (int ch = 0; ch <= 0xFFFF; ++ch) {
            if (BoardCode(char16_t(ch)) != kNoBoardCode)
                found << ch;
        }
        QCOMPARE(found, expected);
    }

    void webEmulatorCodes()
    {
        // Index 0 is code 128: the bytes C6 80 are U+0180, its display glyph, while gRAVarCode
        // holds the ideographic space U+3000 there.
        QCOMPARE(gRAVarCode2[0], u"%C6%80");
        QCOMPARE(gRAVarCode[0], u"%E3%80%80");
        QCOMPARE(gRAVarCode2[32], u"%C2%A5");
        QCOMPARE(gRAVarCode[32], u"%C2%A5");
        QCOMPARE(gRAVarCode2[33], u"%EF%BD%A1");
        QCOMPARE(gRAVarCode2[127], u"%C7%BF");
        QCOMPARE(gRAVarCode[16], u"%E3%83%BB");       // code 144
        QCOMPARE(gRAVarCode[96], u"%E2%86%90");       // code 224, left arrow
        QCOMPARE(gRAVarCode[106], u"%F0%9F%94%9F");   // code 234, keycap ten
        QCOMPARE(gRAVarCode[127], u"%F0%9F%8D%93");   // code 255, strawberry
        for (int code = 160; code <= 223; ++code)
            QCOMPARE(gRAVarCode[code - 128], gRAVarCode2[code - 128]);
    }

    // Every entry is one character, each of its UTF-8 bytes as "%" and two
    // upper-case digits: the address reader matches them in upper case only.
    void webEmulatorCodesAreOneCharacterInUpperCasePercentForm()
    {
        static const QRegularExpression percentForm(u"^(%[0-9A-F]{2})+$"_qs);
        for (const auto* table : {&gRAVarCode, &gRAVarCode2}) {
            for (int i = 0; i < 128; ++i) {
                const QString& entry = (*table)[i];
                QVERIFY2(percentForm.match(entry).hasMatch(), qPrintable(entry));
                // Counted in code points, since a character such as the keycap ten, U+1F51F, takes
                // two UTF-16 units in a QString.
                QCOMPARE(QString::fromUtf8(QByteArray::fromPercentEncoding(entry.toLatin1())).toUcs4().size(), 1);
            }
        }
        for (int code = 128; code < 256; ++code) {
            // The yen at 160 counts with the kana here, as its entry is also the plain character.
            // The other codes from 128 up give their glyph, so 255 must decode to U+01FF.
            const bool kana = code >= 160 && code <= 223;
            const QChar expected = kana ? QChar(gIJKana[code]) : QChar(char16_t(kDisplayGlyphBase + code));
            QCOMPARE(QString::fromUtf8(QByteArray::fromPercentEncoding(gRAVarCode2[code - 128].toLatin1())),
                     QString(expected));
        }
    }
};

HALVICK_TEST_MAIN(TestCodeTables)
#include "tst_codetables.moc"
