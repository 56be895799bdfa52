// The board character buttons: faces drawn from the board fonts, tooltips,
// and what a click types or sends for each code.
#include "panels/chrbtncodes.h"
#include "testmain.h"

#include "prefs/builtincharsets.h"
#include "testenvironment.h"

#include <QtTest>

namespace {

// Splits at runs of white space and skips empty parts, so line breaks or spaces at the ends of the
// set add no false zeros to the list.
QList<int> NumbersOf(const QString& set)
{
    QList<int> numbers;
    for (const QString& number : set.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        numbers.append(number.toInt());
    return numbers;
}

// Where the face differs from the board's glyph of code in set: each board
// pixel is a 2 x 2 block from (5, 3), lit blocks opaque, all else transparent.
QString FaceMismatch(const QImage& face, const QList<int>& set, int code)
{
    // The size is checked first, because the loops below take their limits from the face and would
    // accept one that is too small.
    if (face.size() != QSize(25, 22))
        return QStringLiteral("face of size %1 x %2").arg(face.width()).arg(face.height());
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            // Two neighbouring pixels share a column: x = 5 and 6 give 0, x = 19 and 20 give 7.
            // Left of the cell the result has no meaning and is not used.
            const int column = (x - 5) / 2;
            const int row = (y - 3) / 2;
            const bool inCell = x >= 5 && x < 21 && y >= 3 && y < 19;
            // A code has eight numbers, one for each row, with the leftmost pixel in the highest
            // bit. inCell stands first so that outside the cell neither the list is read nor a
            // shift by a wrong column is made.
            const bool lit = inCell && (set[code * 8 + row] & (0x80 >> column));
            // A lit pixel needs alpha 255 and an unlit one alpha 0. Values between, as smoothed
            // edges would give, fail in both cases.
            if ((qAlpha(face.pixel(x, y)) == 255) != lit || (!lit && qAlpha(face.pixel(x, y)) != 0))
                return QStringLiteral("code %1: pixel (%2, %3)").arg(code).arg(x).arg(y);
        }
    }
    return QString();
}

bool IsBlank(const QImage& face)
{
    // Only the alpha value counts; a transparent pixel is blank whatever its colour.
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            if (qAlpha(face.pixel(x, y)) != 0)
                return false;
    return true;
}

} // namespace

class TestChrBtnCodes : public QObject {
    Q_OBJECT
private slots:
    // Without the fonts the faces would be drawn with some other font, so a failure here stops the
    // run before the tests.
    void initTestCase() { QVERIFY(TestEnvironment::RegisterBoardFonts() > 0); }

    void eachCodeHasItsFaceTooltipAndTypedCharacter_data()
    {
        // Face and typed character are separate columns because they differ for plain characters:
        // code 65 is drawn with U+0141 but types A, and 127 is drawn with U+017F but types 7F
        // itself.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("helpTag");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("disabled");
        // A disabled code still has a typed character: DisplayChar answers for 0 too, and only
        // IsDisabled keeps it from being used.
        QTest::newRow("0: blank and disabled") << 0 << " " << "#0 (0)" << QString(QChar(0x100)) << true;
        QTest::newRow("10: a glyph, never a line end") << 10 << QString(QChar(0x10A)) << "#A (10)"
                                                       << QString(QChar(0x10A)) << false;
        QTest::newRow("32: blank, a plain space") << 32 << " " << "#20 (32)" << " " << false;
        QTest::newRow("65: the letter A") << 65 << QString(QChar(0x141)) << "#41 (65)" << "A" << false;
        QTest::newRow("127: disabled, yet a face") << 127 << QString(QChar(0x17F)) << "#7F (127)" << "\x7F" << true;
        QTest::newRow("128: blank but enabled") << 128 << " " << "#80 (128)" << QString(QChar(0x180)) << false;
        QTest::newRow("177: katakana A") << 177 << QString(QChar(0x1B1)) << "#B1 (177)" << QString(QChar(0x1B1))
                                         << false;
        QTest::newRow("255: the last code") << 255 << QString(QChar(0x1FF)) << "#FF (255)" << QString(QChar(0x1FF))
                                            << false;
    }
    void eachCodeHasItsFaceTooltipAndTypedCharacter()
    {
        QFETCH(int, code);
        QFETCH(QString, face);
        QFETCH(QString, helpTag);
        QFETCH(QString, typed);
        QFETCH(bool, disabled);
        QCOMPARE(ChrBtnCodes::FaceText(code), face);
        QCOMPARE(ChrBtnCodes::HelpTag(code), helpTag);
        QCOMPARE(ChrBtnCodes::DisplayChar(code), typed);
        QCOMPARE(ChrBtnCodes::IsDisabled(code), disabled);
        // The length is given explicitly, so code 0 also makes an array of one byte instead of an
        // empty one.
        QCOMPARE(ChrBtnCodes::RawByte(code), QByteArray(1, char(code)));
    }

    void facesShowTheBoardGlyphsOfTheirFont_data()
    {
        QTest::addColumn<QString>("font");
        // The font name is both the row's name and its value, so a failure tells which board's
        // glyphs are wrong.
        for (const char* font : {"IchigoJam-per-Kesmit 1.4", "IchigoLatte-per-Kesmit", "IchigonQuest-per-Kesmit",
                                 "IchigoJam-per-Kesmit-MN 1.2"})
            QTest::newRow(font) << font;
    }
    void facesShowTheBoardGlyphsOfTheirFont()
    {
        QFETCH(QString, font);
        // The glyph numbers and the face are looked up by the same font name, so the built-in
        // character set and the font have to agree pixel by pixel.
        const QList<int> set = NumbersOf(BuiltinCharsets::SetAt(BuiltinCharsets::IndexForFontName(font)));
        // 256 codes of eight rows make 2048 numbers. The check also keeps FaceMismatch inside the
        // list, whose last index is 255 x 8 + 7 = 2047.
        QCOMPARE(set.size(), 2048);
        for (int code = 0; code < 256; ++code) {
            // These three codes have an empty face whatever the set holds for them; the next test
            // looks at them.
            if (code == 0 || code == 32 || code == 128)
                continue;
            const QString wrong = FaceMismatch(ChrBtnCodes::Face(code, font), set, code);
            // FaceMismatch returns an empty string for a match; otherwise its text names the first
            // wrong pixel.
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
    }

    void facesOfBlankCodesAreEmpty()
    {
        for (int code : {0, 32, 128})
            QVERIFY(IsBlank(ChrBtnCodes::Face(code, QStringLiteral("IchigoJam-per-Kesmit 1.4"))));
    }

    void boardsDrawSomeCodesDifferently()
    {
        // Code B1 is drawn with two fonts. If the font argument were ignored, both pictures would
        // be the same.
        const QImage ichigoJam = ChrBtnCodes::Face(0xB1, QStringLiteral("IchigoJam-per-Kesmit 1.4"));
        const QImage mongolian = ChrBtnCodes::Face(0xB1, QStringLiteral("IchigoJam-per-Kesmit-MN 1.2"));
        QVERIFY(ichigoJam != mongolian);
    }
};

HALVICK_TEST_MAIN(TestChrBtnCodes)
#include "tst_chrbtncodes.moc"
