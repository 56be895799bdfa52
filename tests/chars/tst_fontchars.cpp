// The font scan: the fonts offered, the scan's threshold and bit order, and
// the round trip that matters: every board font the build generates, drawn
// at 8 pixels and scanned, gives back exactly the character set it was
// generated from.

#include "chars/fontchars.h"
#include "prefs/builtincharsets.h"
#include "testenvironment.h"
#include "testmain.h"

#include <QFontDatabase>
#include <QRegularExpression>
#include <QtTest>

namespace {

// A character-set text as the scan writes it: one decimal per line, each
// line ended by LF.
QString AsScanText(const QString& set)
{
    QString text;
    for (const QString& number : set.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        text += QString::number(number.toInt()) + QLatin1Char('\n');
    return text;
}

QStringList ScanLines(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    lines.removeLast();
    return lines;
}

} // namespace

class TestFontChars : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(TestEnvironment::RegisterBoardFonts() > 0); }

    void theBoardFontsOffered()
    {
        const QStringList families{"DejaVu Sans", "ichigo-something", "ICHIGOJAM-X", "IchiGo2", "Ichig",
                                   "My Ichigo", "IchigoJam 1.4"};
        QCOMPARE(FontChars::BoardFontNames(families),
                 (QStringList{"ichigo-something", "ICHIGOJAM-X", "IchiGo2", "IchigoJam 1.4"}));
    }

    void theScanReadsDarkPixelsLeftToRight()
    {
        QImage picture(128, 128, QImage::Format_RGB32);
        picture.fill(Qt::white);
        // Code 0: the leftmost pixel of row 0, the rightmost of row 1.
        picture.setPixel(0, 0, qRgb(255, 0, 255));
        picture.setPixel(7, 1, qRgb(0, 31, 0));
        picture.setPixel(3, 2, qRgb(0, 32, 0));  // not dark enough
        // Code 17 (row 1, column 1): a full black cell.
        for (int y = 8; y < 16; ++y)
            for (int x = 8; x < 16; ++x)
                picture.setPixel(x, y, qRgb(0, 0, 0));
        const QStringList lines = ScanLines(FontChars::Scan(picture));
        QCOMPARE(lines.size(), 2048);
        QCOMPARE(lines.mid(0, 3), (QStringList{"128", "1", "0"}));
        QCOMPARE(lines.mid(17 * 8, 8), QStringList(8, QStringLiteral("255")));
        QCOMPARE(lines.mid(18 * 8, 8), QStringList(8, QStringLiteral("0")));
        QVERIFY(FontChars::Scan(picture).endsWith(QLatin1String("0\n")));
    }

    void everyGeneratedFontGivesBackItsSet_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("set");
        const QStringList installed = QFontDatabase::families();
        for (int set = 0; set < BuiltinCharsets::kCount; ++set) {
            for (const QString& family : BuiltinCharsets::FontNames(set)) {
                if (installed.contains(family))
                    QTest::newRow(qPrintable(family)) << family << set;
            }
        }
    }

    void everyGeneratedFontGivesBackItsSet()
    {
        QFETCH(QString, family);
        QFETCH(int, set);
        const QString scanned = FontChars::Scan(FontChars::Render(family));
        const QString expected = AsScanText(BuiltinCharsets::SetAt(set));
        QCOMPARE(ScanLines(expected).size(), 2048);
        if (scanned != expected) {
            const QStringList got = ScanLines(scanned);
            const QStringList want = ScanLines(expected);
            for (int line = 0; line < 2048; ++line)
                QVERIFY2(got.value(line) == want.value(line),
                         qPrintable(QStringLiteral("code %1 row %2: %3, not %4")
                                        .arg(line / 8).arg(line % 8).arg(got.value(line), want.value(line))));
        }
    }

    void theGeneratedFontsAreAllThere()
    {
        const QStringList offered = FontChars::BoardFontNames(QFontDatabase::families());
        QVERIFY(offered.contains(QStringLiteral("IchigoJam 1.4")));
        QVERIFY(offered.contains(QStringLiteral("IchigoJam-per-Kesmit 1.4")));
        QVERIFY(offered.contains(QStringLiteral("IchigonQuest-per-Kesmit")));
    }
};

HALVICK_TEST_MAIN(TestFontChars)
#include "tst_fontchars.moc"
