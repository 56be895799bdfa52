// The hex field: what it refuses, how it cleans a text, and the bytes an
// accepted text sends.

#include "terminal/hexfield.h"
#include "testmain.h"

#include <QtTest>

// Checks the hex field's functions on plain strings, row by row: Refused lists the characters a
// text may not hold, Cleaned takes them out, and Bytes turns an accepted text into what is sent.
// Qt Test fills the rows from each _data slot before it runs the slot of the same name.
class TestHexField : public QObject {
    Q_OBJECT

private slots:
    void refusedCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("digits and spaces") << u"0F 00 4e 32"_qs << QString() << u"0F 00 4e 32"_qs;
        QTest::newRow("prefixes in either case") << u"0x41 &h42 0X43 &H44"_qs << QString()
                                                 << u"0x41 &h42 0X43 &H44"_qs;
        QTest::newRow("g after 41") << u"41g"_qs << u"g"_qs << u"41"_qs;
        QTest::newRow("board hex prefix") << u"#41"_qs << u"#"_qs << u"41"_qs;
        QTest::newRow("comma") << u"41,42"_qs << u","_qs << u"4142"_qs;
        // A refused character goes wherever it stands, so the valid prefix loses its x with the
        // stray one: 0xx41 becomes 041.
        QTest::newRow("x also leaves the prefix") << u"0xx41"_qs << u"x"_qs << u"041"_qs;
        QTest::newRow("refused letter in both cases") << u"G41g"_qs << u"Gg"_qs << u"41"_qs;
        QTest::newRow("tab") << u"41\t42"_qs << u"\t"_qs << u"4142"_qs;
        QTest::newRow("full-width digit") << u"４1"_qs << u"４"_qs << u"1"_qs;
        // Taking out every h leaves &41, where the & no longer starts a prefix and goes too,
        // though only h is reported.
        QTest::newRow("a cleaning that breaks a prefix") << u"&h41 h"_qs << u"h"_qs << u"41 "_qs;
        QTest::newRow("binary looks like hex") << u"0b1010"_qs << QString() << u"0b1010"_qs;
    }

    void refusedCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QString, refused);
        QFETCH(QString, cleaned);
        QCOMPARE(HexField::Refused(text), refused);
        QCOMPARE(HexField::Cleaned(text), cleaned);
        // One cleaning must be enough, also where it breaks a prefix.
        QVERIFY(HexField::Refused(HexField::Cleaned(text)).isEmpty());
    }

    void bytesOfAcceptedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // QByteArray ends a literal at its first zero byte, so a row expecting 00 would need an
        // explicit length.
        QTest::newRow("prefixes and spaces") << u"0x41 42 &h7F"_qs << QByteArray("\x41\x42\x7f");
        QTest::newRow("upper-case prefixes") << u"0X41"_qs << QByteArray("\x41");
        // Digits pair from the left: 414 gives 41 and 04, not 04 and 14.
        QTest::newRow("odd last digit") << u"414"_qs << QByteArray("\x41\x04");
        QTest::newRow("trailing digit") << u"7"_qs << QByteArray("\x07");
        QTest::newRow("binary notation is hex") << u"0b1010"_qs << QByteArray("\x0b\x10\x10");
        QTest::newRow("high bytes") << u"A0 df FF 80"_qs << QByteArray("\xa0\xdf\xff\x80");
        QTest::newRow("line ends") << u"0D0A"_qs << QByteArray("\r\n");
        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("spaces only") << u"   "_qs << QByteArray();
    }

    void bytesOfAcceptedText()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(HexField::Bytes(text), bytes);
    }
};

HALVICK_TEST_GUILESS_MAIN(TestHexField)
#include "tst_hexfield.moc"
