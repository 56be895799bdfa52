// The rows of the preferences window's size and font popups, how a stored
// text finds its row, the point size a size row sets, and the colour
// samples on either background.

#include "prefs/preferclass.h"
#include "prefwin/prefrows.h"
#include "prefwin/prefsyntaxcolours.h"
#include "testmain.h"

#include <QtTest>

// Checks the popup rows and colour conversions as plain functions, with no window opened. The
// tests lean on one another's facts: row 0 of either list is special ("0" for sizes, empty text
// for fonts), and -1 means that no row matches. The colour tests treat the kept colour as the one
// for a white background, from which the colour shown on black is derived.
class TestPrefRows : public QObject {
    Q_OBJECT
private slots:
    // The checked rows mark where the step between sizes changes. Sizes go by 1 from 6 at row 1 to
    // 20 at row 15, by 2 to 40 at row 25, by 4 to 64 at row 31, then by 8 to 128 at row 39.
    void fortySizeRows()
    {
        const QStringList rows = PrefRows::FontSizeRows();
        QCOMPARE(rows.size(), 40);
        QCOMPARE(rows.first(), QString("0"));
        QCOMPARE(rows.mid(1, 3), (QStringList{"6", "7", "8"}));
        QCOMPARE(rows[15], QString("20"));
        QCOMPARE(rows[16], QString("22"));
        QCOMPARE(rows[25], QString("40"));
        QCOMPARE(rows[26], QString("44"));
        QCOMPARE(rows[31], QString("64"));
        QCOMPARE(rows[32], QString("72"));
        QCOMPARE(rows.last(), QString("128"));
    }

    // The text must equal a row's text, with no rounding to a neighbour. For the sizes up to 20
    // the row is the size less 5, so "11" is row 6.
    void storedTextFindsItsRow_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("row");
        QTest::newRow("the default terminal size") << "11" << 6;
        QTest::newRow("the default editor size") << "12" << 7;
        QTest::newRow("the default print size") << "9" << 4;
        QTest::newRow("13") << "13" << 8;
        // 21 falls between rows 15 ("20") and 16 ("22"), where the step has become 2.
        QTest::newRow("21 is no row") << "21" << -1;
        QTest::newRow("14.5 is no row") << "14.5" << -1;
        QTest::newRow("nothing is no row") << "" << -1;
    }
    void storedTextFindsItsRow()
    {
        QFETCH(QString, stored);
        QFETCH(int, row);
        QCOMPARE(PrefRows::RowOfText(PrefRows::FontSizeRows(), stored), row);
    }

    // Installed fonts start at row 1, since the empty separator holds row 0. The separator, a row
    // of -1 and a row past the end all give an empty text, so a caller need not check the range
    // first.
    void fontRowsStartWithTheSeparator()
    {
        const QStringList rows = PrefRows::FontRows({"Sans", "Serif"});
        QCOMPARE(rows, (QStringList{"", "Sans", "Serif"}));
        QCOMPARE(PrefRows::ChosenRowText(rows, 0), QString());
        QCOMPARE(PrefRows::ChosenRowText(rows, 2), QString("Serif"));
        QCOMPARE(PrefRows::ChosenRowText(rows, -1), QString());
        QCOMPARE(PrefRows::ChosenRowText(rows, 3), QString());
    }

    void fontNamesMatchWithoutAsciiCaseOnly()
    {
        const QStringList rows = PrefRows::FontRows({"IchigoJam-per-Kesmit 1.4", "Ichigo\u0130am"});
        QCOMPARE(PrefRows::RowOfText(rows, "ichigojam-PER-kesmit 1.4"), 1);
        QCOMPARE(PrefRows::RowOfText(rows, "IchigoIam"), -1);
    }

    // The three expected numbers are the rows for members 0, 1 and 2. A 0 means that no installed
    // font fits, which lands on the separator.
    void fontCandidates_data()
    {
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("none installed") << QStringList{"Sans"} << QList<int>{0, 0, 0};
        // With the separator at row 0, the families take rows 1 to 4. IchigoJam is at 3,
        // IchigoLatte at 4 and IchigonQuest at 1, hence {3, 4, 1}.
        QTest::newRow("the three board fonts")
            << QStringList{"IchigonQuest-per-Kesmit", "Sans", "IchigoJam-per-Kesmit 1.4", "IchigoLatte-per-Kesmit"}
            << QList<int>{3, 4, 1};
        // Both names fit member 0 and the last one wins, row 2. Text after the board's name, here
        // " Bold", does not prevent a match.
        QTest::newRow("the later of two, letters in any case")
            << QStringList{"IchigoJam-per-Kesmit 1.4", "ICHIGOJAM-PER-KESMIT 1.4 Bold"} << QList<int>{2, 0, 0};
        QTest::newRow("a name holding two board names counts for the first")
            << QStringList{"IchigoJam-per-Kesmit 1.4 IchigoLatte-per-Kesmit"} << QList<int>{1, 0, 0};
    }
    void fontCandidates()
    {
        QFETCH(QStringList, families);
        QFETCH(QList<int>, rows);
        const QStringList fontRows = PrefRows::FontRows(families);
        for (int member = 0; member < 3; ++member)
            QCOMPARE(PrefRows::FontCandidateRow(fontRows, member), rows[member]);
    }

    // The second argument of PointSize(), 10 in this test, is the size given back for "0", for an
    // empty text and for one that is no number.
    void pointSizes_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("points");
        QTest::newRow("a row") << "14" << 14;
        QTest::newRow("0 is the default size") << "0" << 10;
        QTest::newRow("empty is the default size") << "" << 10;
        QTest::newRow("letters are the default size") << "big" << 10;
        QTest::newRow("a hand-edited size is held at the largest row") << "5000" << 128;
    }
    void pointSizes()
    {
        QFETCH(QString, size);
        QFETCH(int, points);
        QCOMPARE(PrefRows::PointSize(size, 10), points);
    }

    // A background of -1 is treated in two ways: Background() gives black for it, but Shown()
    // leaves the colour unchanged and converts only for 1.
    void samplesOnEitherBackground()
    {
        const QColor line(0x88, 0x88, 0x00);
        QCOMPARE(PrefSyntaxColours::Background(0), QColor(Qt::white));
        QCOMPARE(PrefSyntaxColours::Background(1), QColor(Qt::black));
        QCOMPARE(PrefSyntaxColours::Background(-1), QColor(Qt::black));
        QCOMPARE(PrefSyntaxColours::Shown(line, 0), line);
        QCOMPARE(PrefSyntaxColours::Shown(line, 1), PreferClass::ConvBWColor(line, 1));
        QCOMPARE(PrefSyntaxColours::Shown(line, -1), line);
        QCOMPARE(PrefSyntaxColours::Defaults()[0], line);
        QCOMPARE(PrefSyntaxColours::Defaults()[11], QColor(0x00, 0x80, 0xFE));
        QCOMPARE(PrefSyntaxColours::Caption(7), QString("Array"));
    }

    // A colour picked on black is what the user wants to see there: the
    // white-background colour kept for it shows as that colour on black
    // again, and is not brightened twice.
    void aColourPickedOnBlackIsKeptAsItsWhiteBackgroundColour_data()
    {
        QTest::addColumn<QColor>("picked");
        QTest::newRow("bright red") << QColor(0xFF, 0x20, 0x20);
        QTest::newRow("mid green") << QColor(0x20, 0xC0, 0x20);
        QTest::newRow("white") << QColor(Qt::white);
    }
    // Takes a colour there and back: FromPicked() gives the colour to keep, and Shown() must turn
    // that into the picked one again on black.
    void aColourPickedOnBlackIsKeptAsItsWhiteBackgroundColour()
    {
        QFETCH(QColor, picked);
        const QColor kept = PrefSyntaxColours::FromPicked(picked, 1);
        // The kept colour must be darker by about half the brightness scale. White has value 1.0,
        // so at most 0.51 may be left.
        QVERIFY(kept.valueF() <= picked.valueF() - 0.49f);
        const QColor shown = PrefSyntaxColours::Shown(kept, 1);
        // Each channel may be off by 2 of 255, since both conversions round.
        QVERIFY2(qAbs(shown.red() - picked.red()) <= 2 && qAbs(shown.green() - picked.green()) <= 2
                     && qAbs(shown.blue() - picked.blue()) <= 2,
                 qPrintable(shown.name() + " for " + picked.name()));
        // On a white background there is nothing to convert, and the picked colour is kept
        // exactly.
        QCOMPARE(PrefSyntaxColours::FromPicked(picked, 0), picked);
    }
};

HALVICK_TEST_MAIN(TestPrefRows)
#include "tst_prefrows.moc"
