// The eight built-in character sets: their form, the rows that tell them
// apart and how they relate to each other. A wrong derivation of a set fails here.

#include "prefs/builtincharsets.h"
#include "testmain.h"

#include <QSet>
#include <QtTest>

namespace {

using Glyph = QList<int>;

// Parses a set into 256 glyphs of eight rows each. Number i belongs to glyph i / 8, so the glyph
// of code 65 is made of numbers 520 to 527.
QList<Glyph> glyphsOf(int set)
{
    const QString text = BuiltinCharsets::SetAt(set);
    // A set uses one separator throughout, which form() checks, so finding a single CR is enough
    // to decide.
    const QChar separator = text.contains(QLatin1Char('\r')) ? QLatin1Char('\r') : QLatin1Char('\n');
    const QStringList numbers = text.split(separator);
    QList<Glyph> glyphs(256);
    // The limit of 2048 keeps i / 8 within the 256 glyphs. A set that is too short leaves its last
    // glyphs with fewer rows instead of failing here; form() is the test that checks the count.
    for (int i = 0; i < numbers.size() && i < 2048; ++i)
        glyphs[i / 8].append(numbers[i].toInt());
    return glyphs;
}

// Lists the codes whose glyphs are not equal in all rows. The codes come out in ascending order,
// and relations() relies on that when it compares them with a written list and takes the first and
// last as the bounds.
QList<int> differingCodes(int a, int b)
{
    const QList<Glyph> ga = glyphsOf(a);
    const QList<Glyph> gb = glyphsOf(b);
    QList<int> codes;
    for (int c = 0; c < 256; ++c) {
        if (ga[c] != gb[c])
            codes.append(c);
    }
    return codes;
}

// Both ends are included: range(4, 5) gives 4 and 5. A last below first gives an empty list.
QList<int> range(int first, int last)
{
    QList<int> codes;
    for (int c = first; c <= last; ++c)
        codes.append(c);
    return codes;
}

} // namespace

// The tests address the sets by index, 0 to 7, and that order ties everything together: the names,
// the accessors, the font names and the popup rows all refer to it. form() checks the raw text of
// each set, while tellingRows() and relations() work on the glyphs parsed by glyphsOf() and
// compared by differingCodes(). A set derived wrongly therefore shows up either in fixed sample
// glyphs or in the codes where it departs from its base set.
class TestBuiltinCharsets : public QObject {
    Q_OBJECT
private slots:
    void form_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<QString>("separator");
        // The loop below indexes this array up to kCount, so a new set needs its name added here
        // in the same position.
        const char* names[] = {"IJ14", "IJ12", "IJMN12", "IJVI12", "IJPK", "IJPKMN", "Latte", "Quest"};
        for (int set = 0; set < BuiltinCharsets::kCount; ++set)
            QTest::newRow(names[set]) << set << QString(set == 2 || set == 3 ? "\r" : "\n");
    }
    void form()
    {
        QFETCH(int, set);
        QFETCH(QString, separator);
        const QString text = BuiltinCharsets::SetAt(set);
        const QString other = separator == "\r" ? "\n" : "\r";
        QVERIFY(!text.contains(other));
        // A separator at the end would make split() return an extra, empty entry.
        QVERIFY(!text.endsWith(separator));
        const QStringList numbers = text.split(separator);
        QCOMPARE(numbers.size(), 2048);
        for (const QString& number : numbers) {
            bool ok = false;
            const int value = number.toInt(&ok);
            // Comparing with the number written anew refuses spellings that toInt() accepts, such
            // as 007, +7 or a number with blanks around it.
            QVERIFY2(ok && value >= 0 && value <= 255 && number == QString::number(value), qPrintable(number));
        }
    }

    void namedAccessorsMatchTheTable()
    {
        const QString* byName[] = {&BuiltinCharsets::kChrIJ14(), &BuiltinCharsets::kChrIJ12(),
                                   &BuiltinCharsets::kChrIJMN12(), &BuiltinCharsets::kChrIJVI12(),
                                   &BuiltinCharsets::kChrIJPK(), &BuiltinCharsets::kChrIJPKMN(),
                                   &BuiltinCharsets::kChrLatte(), &BuiltinCharsets::kChrQuest()};
        for (int set = 0; set < BuiltinCharsets::kCount; ++set)
            QCOMPARE(*byName[set], BuiltinCharsets::SetAt(set));
        // The indexes just outside either end give a null string, which is stricter than an empty
        // one.
        QVERIFY(BuiltinCharsets::SetAt(-1).isNull());
        QVERIFY(BuiltinCharsets::SetAt(8).isNull());
    }

    void tellingRows_data()
    {
        QTest::addColumn<QList<int>>("sets");
        QTest::addColumn<int>("code");
        QTest::addColumn<Glyph>("rows");
        const QList<int> all = range(0, 7);
        const Glyph blank{0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("0 blank") << all << 0 << blank;
        QTest::newRow("32 blank") << all << 32 << blank;
        QTest::newRow("1 block") << range(0, 5) << 1 << Glyph{255, 255, 255, 255, 255, 255, 255, 255};
        // 170 is 10101010 and 85 is 01010101, so the lit pixels alternate from row to row.
        QTest::newRow("1 checkerboard") << range(6, 7) << 1 << Glyph{170, 85, 170, 85, 170, 85, 170, 85};
        QTest::newRow("2 pattern") << range(0, 3) << 2 << Glyph{255, 170, 255, 85, 255, 170, 255, 85};
        QTest::newRow("A 1.2/1.4") << range(0, 3) << 65 << Glyph{56, 68, 68, 68, 124, 68, 68, 0};
        // Each row is twice that of the A above (56 to 112, 68 to 136, 124 to 248), which is the
        // same shape one pixel further left.
        QTest::newRow("A 1.1") << range(4, 5) << 65 << Glyph{112, 136, 136, 136, 248, 136, 136, 0};
        // Here the rows are halved (56 to 28, 68 to 34), so the letter sits one pixel further
        // right; it also starts a row lower and has one row fewer above its bar.
        QTest::newRow("A Latte/Quest") << range(6, 7) << 65 << Glyph{0, 28, 34, 34, 62, 34, 34, 0};
        QTest::newRow("255") << range(0, 5) << 255 << Glyph{4, 62, 47, 86, 106, 214, 172, 240};
    }
    void tellingRows()
    {
        QFETCH(QList<int>, sets);
        QFETCH(int, code);
        QFETCH(Glyph, rows);
        for (int set : sets)
            QCOMPARE(glyphsOf(set)[code], rows);
    }

    // Each row: set differs from base exactly in `codes`, or, when codes is
    // empty, only within [first, last] and in `count` codes (-1: any number > 0).
    void relations_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("base");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("count");
        // With codes given, first, last and count are not looked at; the 8 only tells the reader
        // how many codes are listed.
        QTest::newRow("1.4 vs 1.2") << 0 << 1 << QList<int>{40, 41, 60, 62, 99, 123, 125, 202} << 0 << 0 << 8;
        // Only the codes 160 to 223 may differ here, and at least one must; -1 leaves their number
        // open.
        QTest::newRow("MN 1.2 vs 1.2") << 2 << 1 << QList<int>() << 160 << 223 << -1;
        QTest::newRow("VI 1.2 vs 1.2") << 3 << 1 << QList<int>() << 160 << 223 << -1;
        // The bounds 0 and 255 exclude nothing, so the count of 181 carries this row.
        QTest::newRow("1.1 vs 1.2") << 4 << 1 << QList<int>() << 0 << 255 << 181;
        QTest::newRow("MN 1.1 vs 1.1") << 5 << 4 << QList<int>() << 160 << 223 << -1;
        QTest::newRow("Latte vs 1.2") << 6 << 1 << QList<int>() << 0 << 255 << 235;
        QList<int> quest{39, 96, 98, 100};
        // The ranges are put in where they keep the list ascending, as differingCodes() returns
        // it. They add up to 4 + 14 + 4 + 4 = 26 codes.
        quest << range(128, 141) << range(152, 155) << QList<int>{178, 180, 215, 255};
        QTest::newRow("Quest vs Latte") << 7 << 6 << quest << 0 << 0 << 26;
    }
    void relations()
    {
        QFETCH(int, set);
        QFETCH(int, base);
        QFETCH(QList<int>, codes);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, count);
        const QList<int> differing = differingCodes(set, base);
        if (!codes.isEmpty()) {
            QCOMPARE(differing, codes);
            return;
        }
        // This has to come before the next line, since first() and last() must not be called on an
        // empty list.
        QVERIFY(!differing.isEmpty());
        QVERIFY(differing.first() >= first && differing.last() <= last);
        if (count >= 0)
            QCOMPARE(differing.size(), count);
    }

    void olderFontDrawsNearlyAllOfTheLowerHalfAnew()
    {
        const QList<int> differing = differingCodes(4, 1);
        // Codes 0 and 1 are left out because both sets share them, blank and block. Of the 126
        // codes from 2 to 127, at most six may be the same in both.
        const auto lower = std::count_if(differing.begin(), differing.end(), [](int c) { return c >= 2 && c <= 127; });
        QVERIFY2(lower >= 120, qPrintable(QString::number(lower)));
    }

    void fontNamesPickTheirSet_data()
    {
        QTest::addColumn<QString>("fontName");
        QTest::addColumn<int>("set");
        QTest::newRow("1.4") << "IchigoJam-per-Kesmit 1.4" << 0;
        QTest::newRow("official 1.4") << "IchigoJam 1.4" << 0;
        QTest::newRow("1.2") << "IchigoJam-per-Kesmit 1.2" << 1;
        QTest::newRow("official 1.2") << "IchigoJam 1.2" << 1;
        QTest::newRow("MN 1.2") << "IchigoJam-per-Kesmit-MN 1.2" << 2;
        QTest::newRow("VI 1.2") << "IchigoJam-per-Kesmit-VI 1.2" << 3;
        // A name without a version number stands for the 1.1 set, here and in the MN row below.
        QTest::newRow("1.1") << "IchigoJam-per-Kesmit" << 4;
        QTest::newRow("MN 1.1") << "IchigoJam-per-Kesmit-MN" << 5;
        QTest::newRow("Latte") << "IchigoLatte-per-Kesmit" << 6;
        QTest::newRow("Quest") << "IchigonQuest-per-Kesmit" << 7;
        // This name extends that of set 4 and is itself the beginning of that of set 0, so
        // matching by prefix in either direction would wrongly find a set.
        QTest::newRow("whole names only") << "IchigoJam-per-Kesmit 1" << -1;
        QTest::newRow("letter case counts") << "ichigojam 1.4" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void fontNamesPickTheirSet()
    {
        QFETCH(QString, fontName);
        QFETCH(int, set);
        QCOMPARE(BuiltinCharsets::IndexForFontName(fontName), set);
    }

    void popupNames()
    {
        // There are seven names for eight sets: set 7 has no popup row, and its name is checked to
        // be empty below.
        const QStringList expected{"Japanese ver 1.4 PCG", "Japanese ver 1.2 PCG", "Mongolian ver 1.2 PCG",
                                   "Vietnamese ver 1.2 PCG", "Japanese ver 1.1 PCG", "Mongolian ver 1.1 PCG",
                                   "IchigoLatte PCG"};
        for (int row = 0; row < expected.size(); ++row)
            QCOMPARE(BuiltinCharsets::PopupName(row), expected[row]);
        QVERIFY(BuiltinCharsets::PopupName(7).isEmpty());
    }
};

HALVICK_TEST_APPLESS_MAIN(TestBuiltinCharsets)
#include "tst_builtincharsets.moc"
