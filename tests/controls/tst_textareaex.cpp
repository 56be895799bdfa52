// The terminal text area: readable Copy and Cut, Paste handed on for sending.
#include "controls/textareaex.h"
#include "testmain.h"

#include "recordingmessageservice.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace {

// Tests TextAreaEx through the system clipboard and its ClipboardPasted signal. Copy and Cut put
// text on the clipboard with the board glyph turned into an ordinary character; Paste leaves the
// document alone and emits the clipboard's text in the signal. The tests reach these through key
// presses, the QTextEdit slots, the Edit methods and the context menu. Most start from kOutput,
// where Select(view, 3, 2) marks the glyph and the line break after it.
void Select(QTextEdit& area, int start, int length)
{
    QTextCursor cursor(area.document());
    cursor.setPosition(start);
    // KeepAnchor holds the start fixed, so this second call selects instead of just moving the
    // cursor.
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    area.setTextCursor(cursor);
}

// Board output with the glyph of board code 0xB1 (the katakana "ア").
const QString kOutput = QStringLiteral("OK\n") + QChar(0x1B1) + QStringLiteral("\nOK\n");

} // namespace

class TestTextAreaEx : public QObject {
    Q_OBJECT
private slots:
    void pasteHandsTheClipboardOnAndLeavesTheView()
    {
        RecordingMessageService messages;
        TextAreaEx view;
        view.setReadOnly(true);
        view.setPlainText(kOutput);
        Select(view, 3, 2);
        QSignalSpy sent(&view, &TextAreaEx::ClipboardPasted);
        QGuiApplication::clipboard()->setText(QStringLiteral("PRINT 1\nＰＲＩＮＴ 2"));
        QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(sent.count(), 1);
        // The full-width letters come through unchanged: pasted text is handed on as it is.
        QCOMPARE(sent.first().first().toString(), QStringLiteral("PRINT 1\nＰＲＩＮＴ 2"));
        QCOMPARE(view.toPlainText(), kOutput);
        QCOMPARE(view.textCursor().selectionStart(), 3);
        QCOMPARE(view.textCursor().selectionEnd(), 5);
        QVERIFY(messages.messages.isEmpty());
    }

    void qtsOwnClipboardSlotsGoThroughTheConversions_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("editable view") << false;
        QTest::newRow("read-only view") << true;
    }
    void qtsOwnClipboardSlotsGoThroughTheConversions()
    {
        QFETCH(bool, readOnly);
        TextAreaEx view;
        view.setReadOnly(readOnly);
        view.setPlainText(kOutput);
        Select(view, 3, 2);
        view.copy();
        // The glyph 0x1B1 becomes the half-width katakana U+FF71, and the line break arrives as a
        // plain newline.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("\uFF71\n"));
        QSignalSpy sent(&view, &TextAreaEx::ClipboardPasted);
        QGuiApplication::clipboard()->setText(QStringLiteral("LIST\n"));
        view.paste();
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.first().first().toString(), QStringLiteral("LIST\n"));
        QCOMPARE(view.toPlainText(), kOutput);
    }

    void pasteOfAnEmptyClipboardSendsNothing()
    {
        TextAreaEx view;
        QSignalSpy sent(&view, &TextAreaEx::ClipboardPasted);
        QGuiApplication::clipboard()->clear();
        // EditPaste still reports true; an empty clipboard just yields no signal.
        QVERIFY(view.EditPaste());
        QCOMPARE(sent.count(), 0);
    }

    void copyAndCutPutTheSameReadableText()
    {
        TextAreaEx view;
        view.setReadOnly(true);
        view.setPlainText(kOutput);
        Select(view, 3, 2);
        QVERIFY(view.EditCopy());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("\uFF71\n"));
        QCOMPARE(view.toPlainText(), kOutput);
        // Emptied so that the next check cannot pass on the text left by EditCopy.
        QGuiApplication::clipboard()->clear();
        // Cut deletes the selection even though the view is read-only.
        QTest::keyClick(&view, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("\uFF71\n"));
        QCOMPARE(view.toPlainText(), QStringLiteral("OK\nOK\n"));
    }

    void undoDoesNotBringBackCutOutput()
    {
        TextAreaEx view;
        view.setPlainText(kOutput);
        Select(view, 0, 3);
        view.EditCut();
        QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
        // The cut takes the first three characters, OK and its line break; undo leaves the
        // document as the cut made it.
        QCOMPARE(view.toPlainText(), kOutput.mid(3));
    }

    void contextMenuIsCutCopyPaste()
    {
        TextAreaEx view;
        view.show();
        view.setFocus();
        view.setPlainText(kOutput);
        view.selectAll();
        // The caller owns the returned menu, and this pointer deletes it.
        std::unique_ptr<QMenu> menu(view.ConstructContextualMenu());
        QStringList names;
        for (QAction* action : menu->actions())
            names << action->objectName();
        QCOMPARE(names, QStringList({"EditCut", "EditCopy", "EditPaste"}));
        QSignalSpy sent(&view, &TextAreaEx::ClipboardPasted);
        // Copy has to run first: Paste then sends what Copy placed on the clipboard, so the signal
        // carries the converted text.
        menu->actions().at(1)->trigger();
        menu->actions().at(2)->trigger();
        QCOMPARE(sent.first().first().toString(), QStringLiteral("OK\n\uFF71\nOK\n"));
    }
};

HALVICK_TEST_MAIN(TestTextAreaEx)
#include "tst_textareaex.moc"
