// Rewriting the numbers of a program in one notation.

#include "boardtext/numbernotation.h"
#include "boardtext/numberrewriting.h"
#include "testmain.h"

#include <QtTest>

using namespace IJPKModule;

class TestNumberNotation : public QObject {
    Q_OBJECT

private slots:
    void rewrites_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("result");
        QTest::newRow("line number too") << u"10 PRINT 255"_qs << int(kToHex) << QByteArray("#A PRINT #FF");
        QTest::newRow("hex and binary to decimal") << u"?#FF+`101"_qs << int(kToDecimal) << QByteArray("?255+5");
        QTest::newRow("to binary") << u"5"_qs << int(kToBinary) << QByteArray("`101");
        QTest::newRow("zero to binary") << u"0"_qs << int(kToBinary) << QByteArray("`0");
        QTest::newRow("zero to hex") << u"0"_qs << int(kToHex) << QByteArray("#0");
        QTest::newRow("shorter decimal keeps")
            << u"255,10,4096,1000"_qs << int(kToShorterDecimal) << QByteArray("255,10,4096,1000");
        QTest::newRow("shorter hex")
            << u"255,10,4096,1000"_qs << int(kToShorterHex) << QByteArray("#FF,#A,4096,#3E8");
        QTest::newRow("shorter decimal picks hex")
            << u"1048575"_qs << int(kToShorterDecimal) << QByteArray("#FFFFF");
        QTest::newRow("no 16-bit folding") << u"#FFFF"_qs << int(kToDecimal) << QByteArray("65535");
        QTest::newRow("leading zeros") << u"007"_qs << int(kToDecimal) << QByteArray("7");
        QTest::newRow("leading hex zeros") << u"#00FF"_qs << int(kToHex) << QByteArray("#FF");
        QTest::newRow("lower-case hex read") << u"#ff"_qs << int(kToHex) << QByteArray("#FF");
        QTest::newRow("lower-case hex to decimal") << u"#ff"_qs << int(kToDecimal) << QByteArray("255");
        QTest::newRow("only # marks hex") << u"&HFF"_qs << int(kToHex) << QByteArray("&HFF");
        QTest::newRow("minus stays outside") << u"-5"_qs << int(kToHex) << QByteArray("-#5");
        QTest::newRow("digits after a name") << u"VIDEO1"_qs << int(kToHex) << QByteArray("VIDEO#1");
        QTest::newRow("a lone hash is no number") << u"#"_qs << int(kToDecimal) << QByteArray("#");
        QTest::newRow("a lone grave is no number") << u"`"_qs << int(kToDecimal) << QByteArray("`");
        QTest::newRow("a hash before no hex digit") << u"#G1"_qs << int(kToHex) << QByteArray("#G#1");
        // The board reads a number on across blanks.
        QTest::newRow("decimal across blanks") << u"1 0 PRINT 1 0"_qs << int(kToHex) << QByteArray("#A PRINT #A");
        QTest::newRow("hex and binary across blanks")
            << u"?#1 0,` 1 1"_qs << int(kToDecimal) << QByteArray("?16,3");
        QTest::newRow("blanks after a number stay") << u"1 0  ,2"_qs << int(kToHex) << QByteArray("#A  ,#2");
        QTest::newRow("unknown mode") << u"#ff 007"_qs << 5 << QByteArray("#ff 007");
        QTest::newRow("negative mode") << u"12"_qs << -1 << QByteArray("12");
        QTest::newRow("empty") << u""_qs << int(kToHex) << QByteArray();
        QTest::newRow("full-width digits") << u"１０　ＰＲＩＮＴ　２５５"_qs << int(kToHex)
                                           << QByteArray("#A PRINT #FF");
        QTest::newRow("kana become board bytes") << u"\"ア\";16"_qs << int(kToHex)
                                                 << QByteArray("\"\xB1\";#10");
        QTest::newRow("line ends") << u"1\r\n2"_qs << int(kToBinary) << QByteArray("`1\n`10");
        // Numbers are read as the board reads the line: a string's, a
        // comment's or a label's digits are no numbers.
        QTest::newRow("strings, comments and labels stay")
            << u"10 ?\"10\":GOTO @L10:REM 10"_qs << int(kToHex) << QByteArray("#A ?\"10\":GOTO @L10:REM 10");
        // A "#" form followed by a letter A-F would read back as a bigger
        // number ("12AB" as #CAB), so such a number keeps its own form; but
        // the board gives a hex number's last digit back to an L or N after
        // it, so #14ELSE is #14 and ELSE.
        QTest::newRow("IF ... THEN 20ELSE") << u"IF A GOTO 20ELSE 30"_qs << int(kToHex)
                                            << QByteArray("IF A GOTO #14ELSE #1E");
        QTest::newRow("letters after a number") << u"12AB"_qs << int(kToHex) << QByteArray("12AB");
        QTest::newRow("lower-case letter") << u"20else"_qs << int(kToHex) << QByteArray("#14else");
        QTest::newRow("letters after a blank") << u"IF A=10 BEEP"_qs << int(kToHex) << QByteArray("IF A=10 BEEP");
        QTest::newRow("only the running-in number kept") << u"0x1F"_qs << int(kToHex) << QByteArray("#0x1F");
        QTest::newRow("shorter hex before END") << u"255END"_qs << int(kToShorterHex) << QByteArray("#FFEND");
        QTest::newRow("shorter hex before a letter") << u"255C"_qs << int(kToShorterHex) << QByteArray("255C");
        QTest::newRow("binary to hex") << u"`101E"_qs << int(kToHex) << QByteArray("`101E");
        QTest::newRow("other letters are fine") << u"20GOTO"_qs << int(kToHex) << QByteArray("#14GOTO");
        QTest::newRow("a digit given back to L") << u"#14E LSE"_qs << int(kToDecimal) << QByteArray("20 LSE");
        // `1 before 20 would read as #120 in hexadecimal, but not before
        // #14: both numbers go, and a second conversion changes nothing.
        QTest::newRow("a number before one rewritten too") << u"10`120"_qs << int(kToHex) << QByteArray("#A#1#14");
        // The run from the line's start passes over the label statement to
        // the colon in the string and reads 2 as a number; the false IF runs
        // on after ELSE and prints it in the string.
        QTest::newRow("a number that another run reads in a string")
            << u"10 IF A THEN @L ELSE ?\"1:2\""_qs << int(kToHex) << QByteArray("#A IF A THEN @L ELSE ?\"1:2\"");
        // A label line's label runs to a colon, apostrophe or blank, and a
        // reference lands on it by the characters as written: ?@A+1 prints
        // 20 with the label line @A+1, and ?@A+#1 would find no line. A
        // number that a label line's label could take in stays; one no label
        // reaches is a number like any other.
        QTest::newRow("a label's digits in a reference")
            << u"10 ?@A+1\n20 @A+1"_qs << int(kToHex) << QByteArray("#A ?@A+1\n#14 @A+1");
        QTest::newRow("a label's digits in brackets")
            << u"10 D=@x(1)\n20 @x(1)'c"_qs << int(kToBinary) << QByteArray("`1010 D=@x(1)\n`10100 @x(1)'c");
        QTest::newRow("a reference that a new form would make land")
            << u"10 ?@A+#1\n20 @A+1"_qs << int(kToDecimal) << QByteArray("10 ?@A+#1\n20 @A+1");
        QTest::newRow("a label ends before the number")
            << u"10 ?@A+1\n20 @A:?2"_qs << int(kToHex) << QByteArray("#A ?@A+#1\n#14 @A:?#2");
        // The board reads on after the label it lands on: with @A"q the
        // quote is the label's, so "10" is a string that ?@A"q:?"10" prints.
        QTest::newRow("a reference read on after its label")
            << u"10 ?@A\"q:?\"10\"\n20 @A\"q"_qs << int(kToHex) << QByteArray("#A ?@A\"q:?\"10\"\n#14 @A\"q");
        QTest::newRow("a label without a line number")
            << u"?@A+1\n@A+1"_qs << int(kToHex) << QByteArray("?@A+1\n@A+1");
    }

    void rewrites()
    {
        QFETCH(QString, text);
        QFETCH(int, mode);
        QFETCH(QByteArray, result);
        QCOMPARE(ConvertNumType(text, mode), result);
    }

    // Numbers side by side that would run into one keep their text.
    void runsThatAreNoNumberAreKept_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("result");
        QTest::newRow("second prefix hash") << u"12#3"_qs << QByteArray("12#3");
        QTest::newRow("second prefix grave") << u"#1`1"_qs << QByteArray("1`1");
        QTest::newRow("binary digit 2") << u"`12"_qs << QByteArray("`12");
        QTest::newRow("beyond 64 bits") << u"99999999999999999999"_qs << QByteArray("99999999999999999999");
        QTest::newRow("largest 64-bit value")
            << u"9223372036854775807"_qs << QByteArray("9223372036854775807");
    }

    void runsThatAreNoNumberAreKept()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, result);
        QCOMPARE(ConvertNumType(text, kToDecimal), result);
    }

    // Up to 65535 the "#" form is never the shorter one: the decimal mix
    // writes every such number in decimal, the hex mix writes "#" exactly
    // where both forms have the same length.
    void mixedFormsUpTo65535()
    {
        QStringList numbers;
        QByteArrayList hexWhereEqual;
        for (int value = 0; value <= 65535; ++value) {
            numbers << QString::number(value);
            const bool equalLength = (value >= 10 && value <= 15) || (value >= 100 && value <= 255)
                || (value >= 1000 && value <= 4095) || value >= 10000;
            hexWhereEqual << (equalLength ? "#" + QByteArray::number(value, 16).toUpper()
                                          : QByteArray::number(value));
        }
        const QString text = numbers.join(u',');
        QCOMPARE(ConvertNumType(text, kToShorterDecimal), text.toLatin1());
        QCOMPARE(ConvertNumType(text, kToShorterHex), hexWhereEqual.join(','));
    }

    void everyModeReadsBackToTheSameValues()
    {
        const QString text = u"0,1,9,10,15,16,99,100,255,256,4095,4096,65535,65536,#ABCDEF,`1101"_qs;
        const QByteArray decimal = ConvertNumType(text, kToDecimal);
        for (int mode : {kToBinary, kToHex, kToShorterDecimal, kToShorterHex})
            QCOMPARE(ConvertNumType(QString::fromLatin1(ConvertNumType(text, mode)), kToDecimal), decimal);
    }
};

HALVICK_TEST_MAIN(TestNumberNotation)
#include "tst_numbernotation.moc"
