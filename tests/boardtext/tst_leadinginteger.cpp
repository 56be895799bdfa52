// The number a settings or character-set line starts with, and the general
// number reading of typed numbers ("&h", "&b" or decimal).

#include "boardtext/leadinginteger.h"
#include "testmain.h"

#include <QtTest>

#include <limits>

using namespace IJPKModule;

// Checks two readers that take a number from the start of a text and ignore what follows it.
// StrToInteger reads decimal with an optional sign, and ReadNumber also takes the prefixes "&h"
// and "&b". Neither reports a failure: text without a number reads as 0, so a caller cannot tell
// it from a typed 0.
class TestLeadingInteger : public QObject {
    Q_OBJECT

private slots:
    void integerFromAnyText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value");
        QTest::newRow("plain") << "40" << qint64(40);
        QTest::newRow("negative") << "-5" << qint64(-5);
        QTest::newRow("plus sign") << "+3" << qint64(3);
        QTest::newRow("blanks and tabs before") << " \t 8" << qint64(8);
        // Blanks may come before the sign but not after it: reading stops there with no digit
        // found, which gives 0.
        QTest::newRow("blank after the sign") << "- 8" << qint64(0);
        QTest::newRow("fraction toward zero") << "12.9" << qint64(12);
        // The fraction is cut off, not rounded down, so -0.7 gives 0 and not -1.
        QTest::newRow("negative fraction toward zero") << "-0.7" << qint64(0);
        QTest::newRow("trailing text") << "7abc" << qint64(7);
        QTest::newRow("no number") << "abc" << qint64(0);
        QTest::newRow("sign alone") << "-" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("full-width digits") << "１２" << qint64(0);
        // A number beyond 64 bits is held at the nearest limit and does not wrap round.
        QTest::newRow("too large") << "123456789012345678901234" << std::numeric_limits<qint64>::max();
        QTest::newRow("too small") << "-123456789012345678901234" << std::numeric_limits<qint64>::min();
    }

    void integerFromAnyText()
    {
        QFETCH(QString, text);
        QFETCH(qint64, value);
        QCOMPARE(StrToInteger(text), value);
    }

    void generalNumberReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value");
        QTest::newRow("decimal") << "24" << qint64(24);
        QTest::newRow("decimal fraction") << "24.7" << qint64(24);
        QTest::newRow("hex after &h") << "&h18" << qint64(24);
        QTest::newRow("hex prefix in capitals") << "&H7e" << qint64(126);
        QTest::newRow("binary after &b") << "&b11000" << qint64(24);
        QTest::newRow("binary prefix in capitals") << "&B101" << qint64(5);
        // Reading stops at the first character that is no digit of the base: "10" is read before
        // the 2, and binary 10 is 2.
        QTest::newRow("binary stops at a 2") << "&b1021" << qint64(2);
        QTest::newRow("hex stops at a G") << "&h1G" << qint64(1);
        QTest::newRow("prefix alone") << "&h" << qint64(0);
        // The prefix counts only as the very first characters. After a blank the text is read as
        // decimal, and "&" is no digit, so the result is 0.
        QTest::newRow("blank before the prefix reads decimal") << " &h18" << qint64(0);
        QTest::newRow("hash is no prefix here") << "#18" << qint64(0);
        QTest::newRow("a line number before a statement") << "10 POKE #700" << qint64(10);
        // Eighteen hex digits make 72 bits, so the value is held at the largest qint64, as an
        // oversized decimal is in StrToInteger.
        QTest::newRow("hex beyond 64 bits held") << "&hFFFFFFFFFFFFFFFFFF" << std::numeric_limits<qint64>::max();
    }

    void generalNumberReading()
    {
        QFETCH(QString, text);
        QFETCH(qint64, value);
        QCOMPARE(ReadNumber(text), value);
    }
};

HALVICK_TEST_MAIN(TestLeadingInteger)
#include "tst_leadinginteger.moc"
