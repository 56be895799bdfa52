// Unsaved programs are never lost: the change flag (exact, letter case
// included), Save's enabling, the close prompt with each answer, a save
// that did not happen, and quitting with several unsaved editors.
#include "editorfixture.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "testmain.h"

#include "app/app.h"
#include "controls/ijlistef.h"
#include "menus/menurouter.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace {

// Appends at the end of the text through a cursor, without key events. A program opened as "10
// A=1" is held with a closing line break, so typing "20 B=2" starts a new line and not a longer
// first one.
void Type(EditWin* editor, const QString& text)
{
    QTextCursor cursor = editor->ListEF->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    editor->ListEF->setTextCursor(cursor);
}

// Asks the menu router afresh on each call, so the answer reflects the editor's state at that
// moment.
bool Enabled(EditWin* editor, const char* item)
{
    return MenuRouter::Enabling(editor).isEnabled(QString::fromLatin1(item));
}

} // namespace

class TestEditClose : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnvironment::UseCleanStandardPaths();
        QVERIFY(TestEnvironment::RegisterBoardFonts() > 0);
    }
    // Runs before each test function and each data row, so no recorded message or queued answer
    // carries over from one to the next.
    void init() { mFixture = std::make_unique<EditorFixture>(); }
    void cleanup() { mFixture.reset(); }

    void aChangeOfLetterCaseAloneMarksTheProgramChanged()
    {
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 print 1"), mFixture->Path("case.txt"));
        // The check is called directly instead of waiting for its timer. Run on the untouched
        // program, it must not find a change.
        editor->CheckDataTimer_Action();
        QVERIFY(!Enabled(editor, "FileSave"));
        QVERIFY(editor->ListEF->EditUppercase());
        QCOMPARE(editor->ProgramText(), QStringLiteral("10 PRINT 1\n"));
        editor->CheckDataTimer_Action();
        // The old and new texts differ in nothing but letter case. A comparison that ignored case
        // would leave the flag unset, keep Save disabled and let the window close without asking.
        QVERIFY(editor->Document().mDirty);
        QVERIFY(Enabled(editor, "FileSave"));
        QVERIFY(Enabled(editor, "EditUndo"));
        QVERIFY(editor->_EditUndo_Action());
        QCOMPARE(editor->ProgramText(), QStringLiteral("10 print 1\n"));
    }

    // Save follows the text as it stands, before the change check has run.
    void saveIsEnabledAsSoonAsTheTextChanges()
    {
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 A=1"), mFixture->Path("a.txt"));
        QVERIFY(!Enabled(editor, "FileSave"));
        // These items must be available on an unchanged program too; only Save waits for a change.
        QVERIFY(Enabled(editor, "FileClose"));
        QVERIFY(Enabled(editor, "FileSaveAs"));
        QVERIFY(Enabled(editor, "FilePrint"));
        Type(editor, QStringLiteral("20 B=2"));
        // A running timer means the change check is still pending, so the enabled Save below
        // cannot come from its result. The second look at the timer makes sure that asking for the
        // menu state did not stop it.
        QVERIFY(editor->CheckDataTimer()->isActive());
        QVERIFY(Enabled(editor, "FileSave"));
        QVERIFY(editor->CheckDataTimer()->isActive());
        // Conversion to hex needs a selection: with everything selected the item is enabled, and
        // moving the cursor to the end drops the selection and disables it.
        editor->ListEF->selectAll();
        QVERIFY(Enabled(editor, "EdittoHEX"));
        editor->ListEF->moveCursor(QTextCursor::End);
        QVERIFY(!Enabled(editor, "EdittoHEX"));
    }

    // Ctrl+S a moment after the last key, through the editor's own menu bar.
    void ctrlSRightAfterTypingSavesWhatWasTyped()
    {
        const QString file = mFixture->Path("quick.txt");
        QVERIFY(TestFiles::WriteAll(file, "10 A=1\n"));
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 A=1"), file);
        // Qt matches a shortcut against the active window, so the editor must be active and its
        // text field focused before the keys are sent.
        QApplication::setActiveWindow(editor);
        editor->ListEF->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(editor));
        editor->ListEF->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor->ListEF, QStringLiteral("20 B=2"));
        // The check has not run yet, so the shortcut has to work from the text itself and not from
        // a flag that is still out of date.
        QVERIFY(editor->CheckDataTimer()->isActive());
        QTest::keyClick(editor->ListEF, Qt::Key_S, Qt::ControlModifier);
        // The file holds just what was typed: the last line gets no line break, because none was
        // entered after "20 B=2".
        QCOMPARE(TestFiles::ReadAll(file), QByteArray("10 A=1\n20 B=2"));
        QVERIFY(!editor->Document().mDirty);
        QVERIFY(!Enabled(editor, "FileSave"));
        QCOMPARE(mFixture->messages.beeps, 0);
    }

    void closingAnUnsavedProgramAsksFirst_data()
    {
        // The save-type rows chosen before the close, in order.
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stillOpen");
        QTest::addColumn<QByteArray>("fileAfter");
        // With no row chosen, the program is saved as plain text under its own path.
        QTest::newRow("Save writes the program and closes")
            << QList<int>{} << int(MessageAnswer::Action) << false << QByteArray("10 A=1\n20 B=2\n");
        // A picture cannot stand in for the program, so Save at the prompt has to fall back to a
        // text type.
        QTest::newRow("Save with PNG chosen writes the program itself, no picture, and closes")
            << QList<int>{7} << int(MessageAnswer::Action) << false << QByteArray("10 A=1\n20 B=2\n");
        // Row 2 is chosen first and the export row 5 after it. The export is passed over but the
        // earlier text choice still counts, so the file begins with the UTF-8 byte order mark. The
        // literal is split after the mark because the digits of "10" would otherwise be read as
        // part of the last hex escape.
        QTest::newRow("Save with HTML chosen after UTF-8 writes the program as UTF-8")
            << QList<int>{2, 5} << int(MessageAnswer::Action) << false
            << QByteArray("\xEF\xBB\xBF" "10 A=1\n20 B=2\n");
        QTest::newRow("Don't Save closes and writes nothing")
            << QList<int>{} << int(MessageAnswer::Alternate) << false << QByteArray("10 A=1\n");
        QTest::newRow("Cancel (or the prompt dismissed) keeps the window and its changes")
            << QList<int>{} << int(MessageAnswer::Cancel) << true << QByteArray("10 A=1\n");
    }

    void closingAnUnsavedProgramAsksFirst()
    {
        QFETCH(QList<int>, chosen);
        QFETCH(int, answer);
        QFETCH(bool, stillOpen);
        QFETCH(QByteArray, fileAfter);
        const QString file = mFixture->Path("prompt.txt");
        QVERIFY(TestFiles::WriteAll(file, "10 A=1\n"));
        // The pointer becomes null once the window is deleted, which is how the test tells a
        // closed editor from one that stayed open.
        const QPointer<EditWin> editor = mFixture->Make(1, QStringLiteral("10 A=1"), file);
        // The rows are selected one after another, so the combo box passes through each choice as
        // it would for a user.
        for (int row : chosen)
            editor->SaveTypePU()->setCurrentIndex(row);
        Type(editor, QStringLiteral("20 B=2\n"));
        mFixture->messages.answers.enqueue(MessageAnswer(answer));
        editor->close();
        // Gives the event loop a turn so that a closed editor is really deleted before the pointer
        // is examined.
        QTest::qWait(1);
        QCOMPARE(mFixture->messages.messages.size(), 1);
        const MessageRequest& prompt = mFixture->messages.messages.constFirst();
        QCOMPARE(prompt.message,
                 QStringLiteral("prompt.txt (1)\nDo you want to save changes to this document before closing?"));
        QCOMPARE(prompt.explanation, QStringLiteral("If you don't save, your changes will be lost. "));
        QCOMPARE(prompt.actionCaption, QStringLiteral("Save"));
        QCOMPARE(prompt.alternateCaption, QStringLiteral("Don't Save"));
        QCOMPARE(bool(editor), stillOpen);
        // Read after the close in all cases: Don't Save and Cancel must both leave the old single
        // line on disk.
        QCOMPARE(TestFiles::ReadAll(file), fileAfter);
        // The program has its file: nothing to ask, and no export asked for.
        QVERIFY(mFixture->messages.fileDialogs.isEmpty());
        if (stillOpen) {
            // Cancel must keep more than the window: the typed line and the change flag have to
            // survive, or the next close would lose the text without asking.
            QVERIFY(editor->isVisible());
            QCOMPARE(editor->ProgramText(), QStringLiteral("10 A=1\n20 B=2\n"));
            QVERIFY(editor->Document().mDirty);
        }
    }

    void aSaveThatDidNotHappenKeepsTheWindowOpen_data()
    {
        // Both rows must end in the same dialog, since an export type does not change which file a
        // new program needs.
        QTest::addColumn<int>("saveType");
        QTest::newRow("a text type chosen") << 3;
        QTest::newRow("an export chosen: the dialog asks for the program's file") << 5;
    }
    void aSaveThatDidNotHappenKeepsTheWindowOpen()
    {
        QFETCH(int, saveType);
        // A new program: Save asks for a file, and the user cancels.
        const QPointer<EditWin> editor = mFixture->Make(1);
        editor->SaveTypePU()->setCurrentIndex(saveType);
        Type(editor, QStringLiteral("10 CLS"));
        // Save is answered at the prompt but no file choice is queued, so the file dialog that
        // follows counts as cancelled and nothing is written.
        mFixture->messages.answers.enqueue(MessageAnswer::Action);
        editor->close();
        QTest::qWait(1);
        QVERIFY(editor);
        // One dialog, suggesting a program name. Even with the export row 5 chosen the suggestion
        // ends in TXT, because the close is about keeping the program and not about making an
        // export.
        QCOMPARE(mFixture->messages.fileDialogs.size(), 1);
        QCOMPARE(mFixture->messages.fileDialogs.constFirst().suggestedName, QStringLiteral("Untitled.TXT"));
        QVERIFY(editor->Document().mDirty);
    }

    void aCleanEditorClosesWithoutAsking()
    {
        const QPointer<EditWin> editor = mFixture->Make(1, QStringLiteral("10 END"), mFixture->Path("clean.txt"));
        // The text is the one the editor was opened with, so no prompt comes up and no answer
        // needs to be queued.
        QVERIFY(editor->_FileClose_Action());
        QTest::qWait(1);
        QVERIFY(!editor);
        QVERIFY(mFixture->messages.messages.isEmpty());
    }

    void quittingAsksEveryUnsavedEditorInTurnAndCancelStops()
    {
        const QPointer<EditWin> first = mFixture->Make(1, QStringLiteral("10 A"), mFixture->Path("q1.txt"), 1);
        const QPointer<EditWin> second = mFixture->Make(1, QStringLiteral("10 B"), mFixture->Path("q2.txt"), 2);
        Type(first, QStringLiteral("20 C"));
        Type(second, QStringLiteral("20 D"));
        // The first editor asked is let go without saving and the second one cancels. The answers
        // are used in the order they are queued.
        mFixture->messages.answers.enqueue(MessageAnswer::Alternate);
        mFixture->messages.answers.enqueue(MessageAnswer::Cancel);
        App::Quit();
        QTest::qWait(1);
        QCOMPARE(mFixture->messages.messages.size(), 2);
        // One was let go, the other kept the program running.
        QCOMPARE(int(bool(first)) + int(bool(second)), 1);
        // The test does not depend on which editor is asked first, so it counts the survivors and
        // then examines whichever one is left.
        const EditWin* kept = first ? first.data() : second.data();
        QVERIFY(kept->isVisible());
        QVERIFY(kept->Document().mDirty);
    }

private:
    std::unique_ptr<EditorFixture> mFixture;
};

HALVICK_TEST_MAIN(TestEditClose)
#include "tst_editclose.moc"
