// Values the editor reads and rewrites: the renumber bar's number fields,
// read as numbers cut toward zero, and the number-base conversion of a
// selection, which keeps every character that is no number as it was.

#include "boardtext/numbernotation.h"
#include "syntax/numberselection.h"
#include "syntax/renumfield.h"
#include "testmain.h"

#include <QtTest>

using namespace RegModule;

class TstEditorValues : public QObject {
    Q_OBJECT
private slots:
    void renumFieldValue_data();
    void renumFieldValue();
    void selectedNumbers_data();
    void selectedNumbers();
    void selectedAsciiReadsAsTheBoardsBytes_data();
    void selectedAsciiReadsAsTheBoardsBytes();
};

void TstEditorValues::renumFieldValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("whole number") << "10" << 10;
    QTest::newRow("decimals cut") << "12.9" << 12;
    QTest::newRow("negative decimals cut toward zero") << "-12.9" << -12;
    QTest::newRow("blanks before") << "  100" << 100;
    QTest::newRow("text after the number") << "20abc" << 20;
    QTest::newRow("exponent") << "1e3" << 1000;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("letters only") << "abc" << 0;
    QTest::newRow("beyond the integers") << "99999999999" << std::numeric_limits<int>::max();
}

void TstEditorValues::renumFieldValue()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(RenumFieldValue(text), value);
}

void TstEditorValues::selectedNumbers_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("result");
    QTest::newRow("to BIN, line numbers too") << "10 PRINT 20" << int(IJPKModule::kToBinary) << "`1010 PRINT `10100";
    QTest::newRow("to DEC") << "#FF+`101" << int(IJPKModule::kToDecimal) << "255+5";
    QTest::newRow("to HEX") << "255" << int(IJPKModule::kToHex) << "#FF";
    QTest::newRow("to MIX (Dec) keeps equal lengths decimal")
        << "255,65535,1000000" << int(IJPKModule::kToShorterDecimal) << "255,65535,#F4240";
    QTest::newRow("to MIX (Hex)") << "255,100,10,9" << int(IJPKModule::kToShorterHex) << "#FF,#64,#A,9";
    QTest::newRow("the digit of a name") << "A1" << int(IJPKModule::kToBinary) << "A`1";
    QTest::newRow("board codes 128 to 255 and glyphs stay")
        << QStringLiteral("?\"\u01B1\u0180\u00A5\u0101\":255") << int(IJPKModule::kToHex)
        << QStringLiteral("?\"\u01B1\u0180\u00A5\u0101\":#FF");
    QTest::newRow("line ends stay") << "10\n20\r\n" << int(IJPKModule::kToHex) << "#A\n#14\r\n";
}

void TstEditorValues::selectedNumbers()
{
    QFETCH(QString, selection);
    QFETCH(int, mode);
    QFETCH(QString, result);
    QCOMPARE(ConvertSelectedNumbers(selection, mode), result);
}

void TstEditorValues::selectedAsciiReadsAsTheBoardsBytes_data()
{
    QTest::addColumn<int>("mode");
    for (int mode = IJPKModule::kToBinary; mode <= IJPKModule::kToShorterHex; ++mode)
        QTest::newRow(qPrintable(QString::number(mode))) << mode;
}

// The selection's ASCII is read as its own codes, skipping the board's
// character tables: the result is the tables' result, every ASCII character
// (but CR, which the tables make a line end) next to numbers of each form.
void TstEditorValues::selectedAsciiReadsAsTheBoardsBytes()
{
    QFETCH(int, mode);
    QString corpus;
    for (char16_t code = 0; code < 0x80; ++code) {
        if (code != u'\r')
            corpus += QChar(code) + QStringLiteral("12#1F`10 #AB9,");
    }
    QCOMPARE(ConvertSelectedNumbers(corpus, mode), QString::fromLatin1(IJPKModule::ConvertNumType(corpus, mode)));
}

HALVICK_TEST_GUILESS_MAIN(TstEditorValues)
#include "tst_editorvalues.moc"
