// Readable clipboard text for other programs.

#include "boardtext/clipboardtext.h"
#include "testmain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

using namespace IJPKModule;

// The first two tests check the conversions on their own, for whole text and for a single code;
// the last one goes through the system clipboard.
class TestClipboardText : public QObject {
    Q_OBJECT

private slots:
    void readable_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("readable");
        QTest::newRow("ascii") << u"10 PRINT \"A\"\n"_qs << u"10 PRINT \"A\"\n"_qs;
        QTest::newRow("half-width a") << u"ｱ"_qs << u"ｱ"_qs;
        QTest::newRow("full-width a") << u"ア"_qs << u"ｱ"_qs;
        QTest::newRow("hiragana a") << u"あ"_qs << u"ｱ"_qs;
        // A kana glyph becomes the ordinary half-width character, while graphic and control
        // glyphs, which have no such character, stay glyphs.
        QTest::newRow("glyph of a") << u"\u01B1"_qs << u"ｱ"_qs;
        QTest::newRow("voiced kana") << u"ガ"_qs << u"ｶﾞ"_qs;
        QTest::newRow("yen") << u"¥"_qs << u"¥"_qs;
        QTest::newRow("full-width yen") << u"￥"_qs << u"¥"_qs;
        QTest::newRow("glyph of yen") << u"\u01A0"_qs << u"¥"_qs;
        QTest::newRow("line ends") << u"A\r\nB\rC"_qs << u"A\nB\nC"_qs;
        // A control code other than a line end shows as its glyph: 9 + 256 = 0x109.
        QTest::newRow("tab") << u"\t"_qs << u"\u0109"_qs;
        QTest::newRow("del") << u"\u007F"_qs << u"\u007F"_qs;
        // U+00E9 is taken as board code 233, whose glyph is 233 + 256 = 0x1E9.
        QTest::newRow("e acute") << u"é"_qs << u"\u01E9"_qs;
        QTest::newRow("graphic glyph") << u"\u0181"_qs << u"\u0181"_qs;
        QTest::newRow("control glyph") << u"\u0101"_qs << u"\u0101"_qs;
        QTest::newRow("ideographs") << u"A漢字B"_qs << u"AB"_qs;
        // Characters in this range leave a question mark, whereas ideographs vanish without a
        // trace.
        QTest::newRow("no board code") << u"A\u00A3\u00C0B"_qs << u"A??B"_qs;
        QTest::newRow("glyphs of printable codes") << u"\u0141\u0120\u0122"_qs << u"A \""_qs;
        QTest::newRow("empty") << u""_qs << u""_qs;
    }

    void readable()
    {
        QFETCH(QString, display);
        QFETCH(QString, readable);
        QCOMPARE(U8toClip(display), readable);
    }

    void plainCharacterOfCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("plain");
        QTest::newRow("A") << 65 << u"A"_qs;
        QTest::newRow("kana a") << 177 << u"ｱ"_qs;
        QTest::newRow("yen") << 160 << u"¥"_qs;
        QTest::newRow("LF") << 10 << u"\n"_qs;
        QTest::newRow("last kana") << 223 << u"ﾟ"_qs;
        // An empty result means the code has no plain character. A tab gives none here, though
        // U8toClip shows its glyph.
        QTest::newRow("tab") << 9 << u""_qs;
        QTest::newRow("graphic") << 224 << u""_qs;
        // A negative code is accepted and also gives an empty string.
        QTest::newRow("no code") << -1 << u""_qs;
    }

    void plainCharacterOfCode()
    {
        QFETCH(int, code);
        QFETCH(QString, plain);
        QCOMPARE(AsciiToClip(code), plain);
    }

    void copyReplacesTheClipboard()
    {
        // Known text goes in first, so a copy that did nothing would be noticed. The clipboard
        // needs a running QGuiApplication.
        QGuiApplication::clipboard()->setText(u"old"_qs);
        DoCopyAsAscii(u"PRINT ア"_qs);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"PRINT ｱ"_qs);
        // Copying an empty string must clear the previous text, not leave it in place.
        DoCopyAsAscii(QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }
};

HALVICK_TEST_MAIN(TestClipboardText)
#include "tst_clipboardtext.moc"
