// The number a settings or character-set line starts with.

#include "boardtext/leadinginteger.h"

#include <QtTest>

#include <limits>

using namespace IJPKModule;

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
        QTest::newRow("blank after the sign") << "- 8" << qint64(0);
        QTest::newRow("fraction toward zero") << "12.9" << qint64(12);
        QTest::newRow("negative fraction toward zero") << "-0.7" << qint64(0);
        QTest::newRow("trailing text") << "7abc" << qint64(7);
        QTest::newRow("no number") << "abc" << qint64(0);
        QTest::newRow("sign alone") << "-" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("full-width digits") << "１２" << qint64(0);
        QTest::newRow("too large") << "123456789012345678901234" << std::numeric_limits<qint64>::max();
        QTest::newRow("too small") << "-123456789012345678901234" << std::numeric_limits<qint64>::min();
    }

    void integerFromAnyText()
    {
        QFETCH(QString, text);
        QFETCH(qint64, value);
        QCOMPARE(StrToInteger(text), value);
    }
};

QTEST_MAIN(TestLeadingInteger)
#include "tst_leadinginteger.moc"
