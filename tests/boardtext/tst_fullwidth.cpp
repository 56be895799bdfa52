// Full-width folding: what Japanese input and other programs type becomes the
// board's characters.

#include "boardtext/zentohan.h"
#include "testmain.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace IJPKModule;

namespace {
// The display glyph of a board code.
QString G(int code) { return QString(QChar(char16_t(0x100 + code))); }
}

// Checks that ZenToHanIJ turns typed text into characters below U+0200, giving one, two or no
// characters for each one typed. The table of samples names the single rules: kana become display
// glyphs, voiced kana split into base and mark, full-width signs become ASCII, and what the board
// cannot show is dropped. Loops over whole blocks then check the same rules without gaps, and the
// last tests cover general properties: the range of the result, folding twice, and line ends.
class TestFullWidth : public QObject {
    Q_OBJECT

private slots:
    void folds_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("folded");
        QTest::newRow("empty") << u""_qs << u""_qs;
        // Characters without a counterpart vanish and leave no placeholder, so folded text can be
        // shorter than typed text, or empty.
        QTest::newRow("ideographs only") << u"漢字"_qs << u""_qs;
        QTest::newRow("full-width line") << u"１０　ＰＲＩＮＴ　５ー３"_qs << u"10 PRINT 5-3"_qs;
        QTest::newRow("small letters stay small") << u"ａＡｚＺ"_qs << u"aAzZ"_qs;
        // The full-width mark U+30FC becomes a minus in any context, even between kana or inside
        // quotes. The half-width mark U+FF70 keeps its own code, 0xB0, so the two are not
        // interchangeable.
        QTest::newRow("prolonged mark is a minus")
            << u"ラーメン"_qs << G(0xD7) + u"-"_qs + G(0xD2) + G(0xDD);
        QTest::newRow("also in a string") << u"\"ラーメン\""_qs
                                          << u"\""_qs + G(0xD7) + u"-"_qs + G(0xD2) + G(0xDD) + u"\""_qs;
        QTest::newRow("half-width prolonged mark")
            << u"ﾗｰﾒﾝ"_qs << G(0xD7) + G(0xB0) + G(0xD2) + G(0xDD);
        // A voiced kana takes two board characters: the base, here 0xB6, and then the mark 0xDE.
        // The semi-voiced mark is 0xDF.
        QTest::newRow("voiced katakana") << u"ガ"_qs << G(0xB6) + G(0xDE);
        QTest::newRow("voiced hiragana") << u"が"_qs << G(0xB6) + G(0xDE);
        QTest::newRow("do") << u"ドど"_qs << G(0xC4) + G(0xDE) + G(0xC4) + G(0xDE);
        QTest::newRow("semi-voiced") << u"パぽ"_qs << G(0xCA) + G(0xDF) + G(0xCE) + G(0xDF);
        QTest::newRow("hiragana vu") << u"ゔ"_qs << G(0xB3) + G(0xDE);
        QTest::newRow("spacing voiced mark") << u"か\u309B"_qs << G(0xB6) + G(0xDE);
        // Both yen signs become the glyph of code 160, U+01A0, while the reverse solidus stays a
        // character of its own.
        QTest::newRow("yen signs") << u"¥￥"_qs << G(0xA0) + G(0xA0);
        QTest::newRow("reverse solidus kept") << u"\\"_qs << u"\\"_qs;
        QTest::newRow("punctuation") << u"。「」、・"_qs << G(0xA1) + G(0xA2) + G(0xA3) + G(0xA4) + G(0xA5);
        QTest::newRow("wo") << u"をヲ"_qs << G(0xA6) + G(0xA6);
        QTest::newRow("small kana") << u"ぁァっッょ"_qs << G(0xA7) + G(0xA7) + G(0xAF) + G(0xAF) + G(0xAE);
        QTest::newRow("n") << u"んン"_qs << G(0xDD) + G(0xDD);
        QTest::newRow("rare kana dropped") << u"ゐゑヰヱゎヮヵヶヷヸヹヺ"_qs << u""_qs;
        QTest::newRow("iteration marks dropped") << u"ゝゞヽヾ"_qs << u""_qs;
        QTest::newRow("wave dash") << u"〜"_qs << u"~"_qs;
        QTest::newRow("ideographic space") << u"\u3000"_qs << u" "_qs;
        QTest::newRow("right quotes") << u"\u201D\u2019"_qs << u"\"'"_qs;
        QTest::newRow("other full-width forms dropped") << u"\uFF5F\uFF60\uFFE0\uFFEE"_qs << u""_qs;
        QTest::newRow("emoji dropped") << u"A🍓B"_qs << u"AB"_qs;
        // Half a surrogate pair is dropped by itself, and the letters around it must survive.
        QTest::newRow("lone surrogate dropped") << u"A"_qs + QChar(0xD800) + u"B"_qs << u"AB"_qs;
        QTest::newRow("latin and glyphs pass")
            << u"é\u0100\u0141\u01FF"_qs << u"é\u0100\u0141\u01FF"_qs;
        // Folding alone leaves CR and CR LF as they are; ZenToHanWithLF is what turns them into
        // LF.
        QTest::newRow("controls pass") << u"A\r\nB\tC\rD"_qs << u"A\r\nB\tC\rD"_qs;
        QTest::newRow("byte-order mark dropped") << u"\uFEFFA"_qs << u"A"_qs;
        // Signs that input methods type keep their place: "５－３" is "5-3",
        // not "53", and a quoted string keeps its opening quote.
        QTest::newRow("full-width minus") << u"５－３"_qs << u"5-3"_qs;
        QTest::newRow("full-width quote") << u"＂ＡＢ＂"_qs << u"\"AB\""_qs;
        QTest::newRow("full-width apostrophe") << u"＇"_qs << u"'"_qs;
        QTest::newRow("full-width reverse solidus") << u"＼"_qs << u"\\"_qs;
        QTest::newRow("full-width tilde") << u"～"_qs << u"~"_qs;
        QTest::newRow("double quotes") << u"\u201CHI\u201D"_qs << u"\"HI\""_qs;
        QTest::newRow("single quotes") << u"\u2018HI\u2019"_qs << u"'HI'"_qs;
        // Decomposed text writes a voiced kana as the base kana and a
        // combining mark, which becomes the board's mark: "が" stays voiced.
        QTest::newRow("combining voiced mark") << u"か\u3099"_qs << G(0xB6) + G(0xDE);
        QTest::newRow("combining semi-voiced mark") << u"は\u309A"_qs << G(0xCA) + G(0xDF);
        // The expected side is folded from the precomposed text, so this row checks that both
        // spellings agree. The rows above pin the actual codes.
        QTest::newRow("decomposed same as precomposed")
            << QString(u"ガパ"_qs).normalized(QString::NormalizationForm_D) << ZenToHanIJ(u"ガパ"_qs);
    }

    void folds()
    {
        QFETCH(QString, typed);
        QFETCH(QString, folded);
        QCOMPARE(ZenToHanIJ(typed), folded);
    }

    // The katakana vu, far more common than the hiragana one, keeps its
    // sound: "ヴァイオリン" starts with U and the voiced mark.
    void katakanaVuIsUWithTheVoicedMark()
    {
        QCOMPARE(ZenToHanIJ(u"ヴ"_qs), G(0xB3) + G(0xDE));
        QCOMPARE(ZenToHanIJ(u"ヴァ"_qs), G(0xB3) + G(0xDE) + G(0xA7));
    }

    void wholeFullWidthAsciiBlock()
    {
        // The block lies 0xFEE0 above ASCII: U+FF21 gives U+0041, "A", and the ends give "!" and
        // "~".
        for (char16_t ch = 0xFF01; ch <= 0xFF5E; ++ch)
            QCOMPARE(ZenToHanIJ(QString(QChar(ch))), QString(QChar(char16_t(ch - 0xFEE0))));
    }

    void wholeHalfWidthKanaBlock()
    {
        // U+FF61 is code 0xA1 and the rest follow in order, so U+FF71 gives 0xB1 and U+FF9F gives
        // 0xDF.
        for (char16_t ch = 0xFF61; ch <= 0xFF9F; ++ch)
            QCOMPARE(ZenToHanIJ(QString(QChar(ch))), G(ch - 0xFF61 + 0xA1));
    }

    void hiraganaAndKatakanaAgree()
    {
        // Katakana lie 0x60 above their hiragana, up to vu at U+30F4. Rare kana agree too, as both
        // forms fold to nothing.
        for (char16_t hiragana = 0x3041; hiragana <= 0x3094; ++hiragana) {
            const QString katakana(QChar(char16_t(hiragana + 0x60)));
            QCOMPARE(ZenToHanIJ(katakana), ZenToHanIJ(QString(QChar(hiragana))));
        }
    }

    void charactersBelowU0200PassUnchanged()
    {
        QString all;
        for (char16_t ch = 0; ch < 0x200; ++ch) {
            // The yen is the one exception below U+0200, as it becomes its glyph. Passing does not
            // imply a board code: U+00A0 passes although BoardCode has none for it.
            if (ch != 0xA5)
                all += QChar(ch);
        }
        QCOMPARE(ZenToHanIJ(all), all);
    }

    void resultHoldsOnlyBoardCharacters()
    {
        for (int ch = 0; ch <= 0xFFFF; ++ch) {
            // The result may hold no character, and then there is nothing to check, or two, as for
            // a voiced kana.
            for (QChar out : ZenToHanIJ(QString(QChar(char16_t(ch)))))
                QVERIFY2(out.unicode() < 0x200, qPrintable(QString::number(ch, 16)));
        }
    }

    void foldingTwiceChangesNothing()
    {
        // Text that was folded before must survive another pass. The yen shows how: U+00A5 becomes
        // U+01A0, which then passes unchanged.
        for (int ch = 0; ch <= 0xFFFF; ++ch) {
            const QString once = ZenToHanIJ(QString(QChar(char16_t(ch))));
            QCOMPARE(ZenToHanIJ(once), once);
        }
        // The fixed seed gives the same texts on each run. Random neighbours reach what single
        // characters cannot, such as surrogate pairs, and a length of 0 is possible.
        QRandomGenerator random(1213);
        for (int round = 0; round < 500; ++round) {
            QString text;
            const int length = random.bounded(60);
            for (int i = 0; i < length; ++i)
                text += QChar(char16_t(random.bounded(0x10000)));
            const QString once = ZenToHanIJ(text);
            QCOMPARE(ZenToHanIJ(once), once);
        }
    }

    void lineEndsMadeLFBeforeFolding()
    {
        // CR LF must give one LF, not two, and a CR at the very end counts as a line end as well.
        QCOMPARE(ZenToHanWithLF(u"Ａ\r\nＢ\rＣ\nＤ\r"_qs), u"A\nB\nC\nD\n"_qs);
    }
};

HALVICK_TEST_MAIN(TestFullWidth)
#include "tst_fullwidth.moc"
