// The generated board display fonts: registered from the font folder, and
// drawing exactly their character set's bitmaps at 8 pixels.

#include "app/boardfonts.h"
#include "prefs/builtincharsets.h"
#include "buildpaths.h"
#include "testenvironment.h"
#include "testmain.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

// The rows of every glyph of a set, as numbers.
QList<int> numbersOf(const QString& set)
{
    // A set that contains a carriage return is split there, any other at line feeds. A line feed
    // left over from a CR LF pair does no harm, since toInt() ignores surrounding white space.
    const QChar separator = set.contains(QLatin1Char('\r')) ? QLatin1Char('\r') : QLatin1Char('\n');
    QList<int> numbers;
    for (const QString& number : set.split(separator))
        numbers.append(number.toInt());
    return numbers;
}

// Draws one character at 8 pixels into an 8 x 8 picture; lit pixels are black.
QImage render(const QFont& font, QChar character)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The y of drawText is the baseline. At 8 it lies on the picture's lower edge, so a glyph
    // standing wholly above the baseline fills rows 0 to 7.
    painter.drawText(QPoint(0, 8), QString(character));
    return image;
}

// The first difference between the picture and the glyph rows, or empty.
QString mismatch(const QImage& image, const QList<int>& numbers, int code)
{
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Eight numbers per glyph, top row first, with the high bit leftmost: row 2 of code 65
            // is number 522, and a row of 0x81 lights columns 0 and 7. Codes up to 255 need 2048
            // numbers.
            const bool lit = numbers[code * 8 + y] & (0x80 >> x);
            const bool drawn = qGray(image.pixel(x, y)) < 128;
            if (lit != drawn)
                return QStringLiteral("code %1 pixel (%2,%3)").arg(code).arg(x).arg(y);
        }
    }
    return QString();
}

} // namespace

class TestBoardFonts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Registration comes first because the other tests look the fonts up by family name.
        const QStringList families = BoardFonts::RegisterAll(BuildPaths::Fonts());
        for (int set = 0; set < BuiltinCharsets::kCount; ++set) {
            for (const QString& name : BuiltinCharsets::FontNames(set))
                QVERIFY2(families.contains(name), qPrintable(name));
        }
    }

    // One row per font name, so several names of the same set are each drawn and checked.
    void fontDrawsItsSet_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("set");
        for (int set = 0; set < BuiltinCharsets::kCount; ++set) {
            for (const QString& name : BuiltinCharsets::FontNames(set))
                QTest::newRow(qPrintable(name)) << name << set;
        }
    }
    void fontDrawsItsSet()
    {
        QFETCH(QString, family);
        QFETCH(int, set);
        QFont font(family);
        font.setPixelSize(8);
        // Smoothed edges or hinted outlines could move pixels across the grey threshold in
        // mismatch().
        font.setStyleStrategy(QFont::NoAntialias);
        font.setHintingPreference(QFont::PreferNoHinting);
        // Qt silently substitutes another font for an unknown family; this stops the test from
        // comparing the wrong one.
        QCOMPARE(QFontInfo(font).family(), family);

        const QList<int> numbers = numbersOf(BuiltinCharsets::SetAt(set));
        for (int code = 0; code < 256; ++code) {
            // All 256 codes sit from U+0100 upwards, so code 65 is drawn as U+0141.
            const QString wrong = mismatch(render(font, QChar(0x100 + code)), numbers, code);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
        // Printable ASCII must show the same glyphs at its ordinary code points as well.
        for (int code = 32; code < 127; ++code) {
            const QString wrong = mismatch(render(font, QChar(code)), numbers, code);
            QVERIFY2(wrong.isEmpty(), qPrintable("ASCII " + wrong));
        }
    }

    void eachGlyphIsOneSquareCell()
    {
        QFont font(QStringLiteral("IchigoJam-per-Kesmit 1.4"));
        font.setPixelSize(8);
        const QFontMetrics metrics(font);
        // U+0141 is code 0x41 of the set; its advance equals the pixel size, so characters join
        // without gaps.
        QCOMPARE(metrics.horizontalAdvance(QChar(0x141)), 8);
        QCOMPARE(metrics.height(), 8);
    }

    void aMissingFolderRegistersNothing()
    {
        QVERIFY(BoardFonts::RegisterAll(QString()).isEmpty());
        QVERIFY(BoardFonts::RegisterAll(QStringLiteral("/nonexistent/Font")).isEmpty());
    }
};

HALVICK_TEST_MAIN(TestBoardFonts)
#include "tst_boardfonts.moc"
