// The user commands behind the USER buttons: what each written form sends,
// as the board's bytes, and which code of their text the board would not
// keep in the line typed.

#include "panels/usercommand.h"
#include "testmain.h"

#include <QtTest>

// The tests feed written commands to UserCommand and compare what comes out. Bytes turns a command
// into the bytes to send, taking the parts between plus signs one by one: a quoted text, an &h
// value or plain text. FirstUntypableCode looks at the text parts of the same form and gives the
// first code that would not stay in the line, or -1 when there is none.
class TestUserCommand : public QObject {
    Q_OBJECT
private slots:
    void bytesOfACommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("plain text types itself") << u"VIDEO0"_qs << QByteArray("VIDEO0");
        QTest::newRow("a value is one byte") << u"&h1E"_qs << QByteArray("\x1e");
        // The six parts give 1B, 14, the text NEW:, a line feed (&hA is 10), the text CLS and
        // another line feed.
        QTest::newRow("the default fifth command")
            << u"&h1B+&h14+NEW:+&hA+CLS+&hA"_qs << QByteArray("\x1b\x14NEW:\nCLS\n");
        QTest::newRow("an empty part adds nothing") << u"A++B"_qs << QByteArray("AB");
        QTest::newRow("a value in quotes is text") << u"\"&h41\""_qs << QByteArray("&h41");
        QTest::newRow("a value alone is its byte") << u"&h41"_qs << QByteArray("A");
        // The length is given because a QByteArray built from a C string would stop at the zero
        // and be empty.
        QTest::newRow("&h without digits is the byte 0") << u"&h"_qs << QByteArray(1, '\0');
        // G is no hexadecimal digit, so the value is 4, and the G1 behind it is dropped, not sent
        // as text.
        QTest::newRow("digits end at the first other character") << u"&h4G1"_qs << QByteArray("\x04");
        QTest::newRow("&H in capitals") << u"&H7F"_qs << QByteArray("\x7f");
        // Hexadecimal 141 is 321, and 321 - 256 = 65, the code of A.
        QTest::newRow("only the lowest byte of a large value") << u"&h141"_qs << QByteArray("A");
        QTest::newRow("a board code above 127 stays one byte") << u"&hA1"_qs << QByteArray("\xa1");
        QTest::newRow("a byte above 127 beside text") << u"?+&hFF"_qs << QByteArray("?\xff");
        QTest::newRow("half-width kana become board codes") << u"ｱｲ"_qs << QByteArray("\xb1\xb2");
        QTest::newRow("quotes keep blanks") << u"\" A B \""_qs << QByteArray(" A B ");
        QTest::newRow("a lone double quote adds nothing") << u"\"+X"_qs << QByteArray("X");
        QTest::newRow("two double quotes add nothing") << u"\"\""_qs << QByteArray();
        // Without a closing quote the part counts as plain text, so its quote is sent too, unlike
        // the lone quote above.
        QTest::newRow("an unclosed quote is sent with it") << u"\"abc"_qs << QByteArray("\"abc");
        QTest::newRow("an empty command sends nothing") << QString() << QByteArray();
    }

    void bytesOfACommand()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, bytes);
        QCOMPARE(UserCommand::Bytes(command), bytes);
    }

    // The command's text is typed as a line: a code the board's line editor
    // acts on there is named. A value is a key the user chose, and goes.
    void codesOfTheTextTheBoardWouldNotKeep_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("code");
        QTest::newRow("plain text") << u"?1:LIST"_qs << -1;
        // The codes 27, 20 and 10 are in this command, but only as values, so none is reported.
        QTest::newRow("the default fifth command") << u"&h1B+&h14+NEW:+&hA+CLS+&hA"_qs << -1;
        // The glyph of a code stands at U+0100 plus the code: U+0110 is 16, U+017F is 127 and
        // U+010A is 10.
        QTest::newRow("the glyph of 16 in quotes") << u"\"'\u0110NEW\""_qs << 16;
        QTest::newRow("a tab in text types two blanks") << u"?1\t2"_qs << -1;
        QTest::newRow("the glyph of 127 in text") << u"?1\u017F2"_qs << 127;
        // The result is the code found, not its position; the value before it is passed over.
        QTest::newRow("the glyph of 10 after a value") << u"&h41+A\u010A"_qs << 10;
        QTest::newRow("a value in quotes is text") << u"\"&h10\""_qs << -1;
    }

    void codesOfTheTextTheBoardWouldNotKeep()
    {
        QFETCH(QString, command);
        QFETCH(int, code);
        QCOMPARE(UserCommand::FirstUntypableCode(command), code);
    }
};

HALVICK_TEST_APPLESS_MAIN(TestUserCommand)
#include "tst_usercommand.moc"
