// Key presses in the terminal as the board's codes.

#include "terminal/keytranslation.h"
#include "testmain.h"

#include <QtTest>

using KeyTranslation::BoardKey;

// Runs key presses, given as key, modifiers, text and the line end in use, through
// KeyTranslation::TermKey and checks its three outcomes: bytes for the board, a key that is taken
// but sends nothing (a value with empty bytes), and a key left to the view (no value). The first
// test covers the first two outcomes, the second the last. Declaring the modifiers as a metatype
// lets them travel as a column of the test tables.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class TestKeyTranslation : public QObject {
    Q_OBJECT

private slots:
    void keysSendTheBoardsCodes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("echo");
        const Qt::KeyboardModifiers none;
        const QByteArray lf("\n");
        const QByteArray crlf("\r\n");
        // Qt Test wants each streamed value to have exactly its column's type. The parameters do
        // the conversions, from Qt::Key to int, from a single modifier to the flags and from a
        // literal to QByteArray, so the rows can stay short.
        const auto row = [&](const char* name, int key, Qt::KeyboardModifiers modifiers, const QString& text,
                             const QByteArray& lineEnd, const QByteArray& bytes, bool echo = true) {
            QTest::newRow(name) << key << modifiers << text << lineEnd << bytes << echo;
        };
        row("letter", Qt::Key_A, none, u"a"_qs, lf, "a");
        row("shifted letter", Qt::Key_A, Qt::ShiftModifier, u"A"_qs, lf, "A");
        row("half-width kana", Qt::Key_unknown, none, u"ｱ"_qs, lf, "\xb1");
        row("hiragana", Qt::Key_unknown, none, u"あ"_qs, lf, "\xb1");
        // One typed character can give more than one byte: the base kana 0xb6, then the voiced
        // mark 0xde.
        row("voiced kana is two codes", Qt::Key_unknown, none, u"ガ"_qs, lf, "\xb6\xde");
        row("yen sign", Qt::Key_yen, none, u"¥"_qs, lf, "\xa0");
        // The same byte as Alt+0 below, but this one is echoed: echo depends on how the code was
        // typed, not on its value.
        row("display glyph", Qt::Key_unknown, none, QString(QChar(0x1E0)), lf, "\xe0");
        row("Return with LF", Qt::Key_Return, none, u"\r"_qs, lf, lf);
        row("Return with CR LF", Qt::Key_Return, none, u"\r"_qs, crlf, crlf);
        row("Enter with CR", Qt::Key_Enter, Qt::KeypadModifier, u"\r"_qs, "\r", "\r");
        // With no known key the text alone decides, and code 3 becomes the line end in use. The
        // same text from Ctrl+C is left to the view, as the second test checks.
        row("code 3 from the chart", Qt::Key_unknown, none, u"\x03"_qs, crlf, crlf);
        row("CR from the chart", Qt::Key_unknown, none, u"\r"_qs, crlf, crlf);
        row("LF from the chart", Qt::Key_unknown, none, u"\n"_qs, crlf, crlf);
        row("Esc", Qt::Key_Escape, none, u"\x1b"_qs, lf, "\x1b");
        row("Backspace", Qt::Key_Backspace, none, u"\b"_qs, lf, "\x08");
        row("Delete", Qt::Key_Delete, none, u"\x7f"_qs, lf, "\x7f");
        row("Tab", Qt::Key_Tab, none, u"\t"_qs, lf, "\x09");
        row("Left", Qt::Key_Left, none, QString(), lf, "\x1c");
        row("Right", Qt::Key_Right, none, QString(), lf, "\x1d");
        row("Up", Qt::Key_Up, none, QString(), lf, "\x1e");
        row("Down", Qt::Key_Down, none, QString(), lf, "\x1f");
        row("Shift+Down", Qt::Key_Down, Qt::ShiftModifier, QString(), lf, "\x1f");
        row("Home", Qt::Key_Home, none, QString(), lf, "\x12");
        row("End", Qt::Key_End, none, QString(), lf, "\x17");
        row("Page Up", Qt::Key_PageUp, none, QString(), lf, "\x13");
        row("Page Down", Qt::Key_PageDown, none, QString(), lf, "\x14");
        row("Insert", Qt::Key_Insert, none, QString(), lf, "\x11");
        // Alt with a digit or A counts up from 0xe0: Alt+9 gives 0xe9 and Alt+A, as ten, 0xea.
        // These codes are expected with echo off.
        row("Alt+0", Qt::Key_0, Qt::AltModifier, QString(), lf, "\xe0", false);
        row("Alt+1", Qt::Key_1, Qt::AltModifier, u"1"_qs, lf, "\xe1", false);
        row("Alt+9", Qt::Key_9, Qt::AltModifier, QString(), lf, "\xe9", false);
        row("Alt+A", Qt::Key_A, Qt::AltModifier, u"a"_qs, lf, "\xea", false);
        // The key is still taken, so its text "b" must not slip through as a plain letter.
        row("Alt+B sends nothing", Qt::Key_B, Qt::AltModifier, u"b"_qs, lf, QByteArray());
        row("Alt+Shift+1 sends nothing", Qt::Key_1, Qt::AltModifier | Qt::ShiftModifier, u"!"_qs, lf,
            QByteArray());
        // Windows reports AltGr as Ctrl+Alt, so the two together must count neither as an Alt code
        // nor as a control code.
        row("AltGr types its character", Qt::Key_At, Qt::AltModifier | Qt::ControlModifier, u"@"_qs, lf, "@");
        row("ideograph gives nothing", Qt::Key_unknown, none, u"漢"_qs, lf, QByteArray());
        row("Ctrl+B is code 2", Qt::Key_B, Qt::ControlModifier, u"\x02"_qs, lf, "\x02");
        row("Ctrl+M is the line end", Qt::Key_M, Qt::ControlModifier, u"\r"_qs, crlf, crlf);
        row("Ctrl+J is the line end", Qt::Key_J, Qt::ControlModifier, u"\n"_qs, crlf, crlf);
        row("Ctrl+Z is code 26", Qt::Key_Z, Qt::ControlModifier, u"\x1a"_qs, lf, "\x1a");
        row("Ctrl+Shift+D is code 4", Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier, u"\x04"_qs, lf, "\x04");
        // On macOS Qt reports the Control key as Meta, so Meta with a letter gives control codes
        // too.
        row("Meta+E is code 5", Qt::Key_E, Qt::MetaModifier, u"\x05"_qs, lf, "\x05");
    }

    void keysSendTheBoardsCodes()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, text);
        QFETCH(QByteArray, lineEnd);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, echo);
        const std::optional<BoardKey> boardKey = KeyTranslation::TermKey(key, modifiers, text, lineEnd);
        // A failed QVERIFY leaves the function, so the value is there when it is read below. Rows
        // that send nothing must pass here as well.
        QVERIFY(boardKey);
        QCOMPARE(boardKey->bytes, bytes);
        // Echo means nothing where no byte is sent; those rows just carry the default true.
        if (!bytes.isEmpty())
            QCOMPARE(boardKey->echo, echo);
    }

    void keysThatAreNotTheBoardsAreLeftToTheView_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("text");
        // Without the row helper of the other table, the key and the modifiers are converted by
        // hand to the column types.
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << Qt::KeyboardModifiers(Qt::ShiftModifier) << QString();
        QTest::newRow("F1") << int(Qt::Key_F1) << Qt::KeyboardModifiers() << QString();
        // The text holds a control code here too, as with Ctrl+B, so the key must be recognised
        // before the text is used, or copying would send code 3 to the board.
        QTest::newRow("Ctrl+C copies") << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                       << u"\x03"_qs;
        QTest::newRow("Ctrl+V pastes") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                       << u"\x16"_qs;
        QTest::newRow("Ctrl+X cuts") << int(Qt::Key_X) << Qt::KeyboardModifiers(Qt::ControlModifier) << u"\x18"_qs;
        QTest::newRow("Ctrl+A selects all") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                            << u"\x01"_qs;
        QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << Qt::KeyboardModifiers(Qt::ControlModifier) << QString();
    }

    void keysThatAreNotTheBoardsAreLeftToTheView()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, text);
        // No value at all is expected, not empty bytes, which would mean the key was used up.
        QVERIFY(!KeyTranslation::TermKey(key, modifiers, text, "\n"));
    }
};

HALVICK_TEST_GUILESS_MAIN(TestKeyTranslation)
#include "tst_keytranslation.moc"
