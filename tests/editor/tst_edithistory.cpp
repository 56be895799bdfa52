// Undo and the edit history of an editor, and the history window that steps
// through the versions it recorded.
#include "editorfixture.h"
#include "testenvironment.h"
#include "testmain.h"

#include "controls/ijlistef.h"
#include "editor/edithistwin.h"
#include "menus/menurouter.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// A version as the change check records it a second after the change.
void Record(EditWin* editor, const QString& text)
{
    // Setting the text does not record it by itself; the check does. Calling the check here makes
    // each text a version of its own without waiting for the timer.
    editor->SetProgramText(text);
    editor->CheckDataTimer_Action();
}

} // namespace

class TestEditHistory : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnvironment::UseCleanStandardPaths();
        QVERIFY(TestEnvironment::RegisterBoardFonts() > 0);
    }
    void init() { mFixture = std::make_unique<EditorFixture>(); }
    void cleanup() { mFixture.reset(); }

    void undoOfAFreshlyOpenedFileRestoresTheFilesText()
    {
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 A"), mFixture->Path("o.txt"));
        Record(editor, QStringLiteral("10 A\n20 B\n"));
        QVERIFY(editor->_EditUndo_Action());
        QCOMPARE(editor->ProgramText(), QStringLiteral("10 A\n"));
        // The check has to run between the two undos so that the restored text is taken in. The
        // second undo then goes back to the text the first one left, which makes it work as a
        // redo.
        editor->CheckDataTimer_Action();
        QVERIFY(editor->_EditUndo_Action());
        QCOMPARE(editor->ProgramText(), QStringLiteral("10 A\n20 B\n"));
    }

    void aNewEditorsFirstVersionCanBeUndoneAndRedone()
    {
        EditWin* editor = mFixture->Make(1);
        QVERIFY(!MenuRouter::Enabling(editor).isEnabled(QStringLiteral("EditUndo")));
        Record(editor, QStringLiteral("10 X"));
        // The empty text a new editor starts with is not in the list, yet undo must still be able
        // to return to it.
        QCOMPARE(editor->Document().mPastData, QStringList{QStringLiteral("10 X")});
        // A single version leaves nothing to step to, so the history item stays disabled.
        QVERIFY(!MenuRouter::Enabling(editor).isEnabled(QStringLiteral("EditHistology")));
        QVERIFY(editor->_EditUndo_Action());
        QCOMPARE(editor->ProgramText(), QString());
        editor->CheckDataTimer_Action();
        QVERIFY(editor->_EditUndo_Action());
        QCOMPARE(editor->ProgramText(), QStringLiteral("10 X"));
    }

    void theHistoryKeepsTwentyOneDistinctVersions()
    {
        EditWin* editor = mFixture->Make(1);
        for (int version = 1; version <= 22; ++version)
            Record(editor, QStringLiteral("10 PRINT %1").arg(version));
        // This is a reference to the editor's own list, so the checks further down see what the
        // later Record did to it.
        const QStringList& past = editor->Document().mPastData;
        // New versions go in at the front and the oldest falls off the end. After 22 recordings
        // version 1 is gone, which leaves 22 down to 2, or 21 entries.
        QCOMPARE(past.size(), 21);
        QCOMPARE(past.constFirst(), QStringLiteral("10 PRINT 22"));
        QCOMPARE(past.constLast(), QStringLiteral("10 PRINT 2"));
        // A version seen before keeps its place.
        Record(editor, QStringLiteral("10 PRINT 5"));
        // Version 5 is already in the list at index 17. Recording it again must neither add an
        // entry nor move it to the front, so the first entry is still 22.
        QCOMPARE(past.size(), 21);
        QCOMPARE(past.constFirst(), QStringLiteral("10 PRINT 22"));
        QVERIFY(MenuRouter::Enabling(editor).isEnabled(QStringLiteral("EditHistology")));
    }

    void theHistoryWindowStepsThroughTheVersions()
    {
        EditWin* editor = mFixture->Make(1);
        for (int version = 1; version <= 22; ++version)
            Record(editor, QStringLiteral("10 PRINT %1").arg(version));
        EditHistWin* window = EditHistWin::instance();
        // Binding comes after the recording, so the window starts at the newest version. The label
        // counts from zero at the oldest, which makes the newest of 21 versions number 20 and
        // leaves no way forward.
        window->Bind(editor);
        QCOMPARE(window->NumLV()->text(), QStringLiteral("20"));
        QVERIFY(window->FPbtn(EditHistWin::kBack)->isEnabled());
        QVERIFY(!window->FPbtn(EditHistWin::kForward)->isEnabled());
        // One step back goes from version 22 to 21 and writes that text straight into the editor,
        // while the label drops from 20 to 19.
        window->FPbtn(EditHistWin::kBack)->click();
        QCOMPARE(window->NumLV()->text(), QStringLiteral("19"));
        QVERIFY(window->FPbtn(EditHistWin::kForward)->isEnabled());
        QCOMPARE(editor->ProgramText(), QStringLiteral("10 PRINT 21"));
        // The handler is called directly because clicking a disabled button does nothing. 19 steps
        // are left and 25 are made, so the extra ones must stop at the oldest version and not run
        // past the end of the list.
        for (int step = 0; step < 25; ++step)
            window->FPbtn_Action(EditHistWin::kBack);
        QCOMPARE(window->NumLV()->text(), QStringLiteral("0"));
        QVERIFY(!window->FPbtn(EditHistWin::kBack)->isEnabled());
        QCOMPARE(editor->ProgramText(), QStringLiteral("10 PRINT 2"));
        // Stepping writes known versions: the list does not change.
        editor->CheckDataTimer_Action();
        QCOMPARE(editor->Document().mPastData.size(), 21);
        window->close();
    }

    void theHistoryWindowOfAShortHistory_data()
    {
        QTest::addColumn<int>("versions");
        QTest::addColumn<QString>("label");
        // The label is the number of versions less one: one version gives 0, and an empty history
        // gives -1. Neither case may enable a button.
        QTest::newRow("one version") << 1 << "0";
        QTest::newRow("none") << 0 << "-1";
    }

    void theHistoryWindowOfAShortHistory()
    {
        QFETCH(int, versions);
        QFETCH(QString, label);
        EditWin* editor = mFixture->Make(1);
        for (int version = 1; version <= versions; ++version)
            Record(editor, QStringLiteral("10 REM %1").arg(version));
        EditHistWin* window = EditHistWin::instance();
        window->Bind(editor);
        QCOMPARE(window->NumLV()->text(), label);
        QVERIFY(!window->FPbtn(EditHistWin::kBack)->isEnabled());
        QVERIFY(!window->FPbtn(EditHistWin::kForward)->isEnabled());
        window->close();
    }

    void theHistoryItemShowsTheWindowModallyUntilItCloses()
    {
        EditWin* editor = mFixture->Make(1);
        Record(editor, QStringLiteral("10 A"));
        Record(editor, QStringLiteral("10 B"));
        bool wasModal = false;
        // Queued before the action is called, because the action does not return while the modal
        // window is open. The timer fires inside that window's event loop, steps back once and
        // clicks the button that ends it; without this the test would hang.
        QTimer::singleShot(0, this, [&wasModal] {
            EditHistWin* window = EditHistWin::instance();
            wasModal = window->isModal() && window->isVisible();
            window->FPbtn(EditHistWin::kBack)->click();
            window->PushButton3()->click();
        });
        QVERIFY(editor->_EditHistology_Action());
        QVERIFY(wasModal);
        // The step back from "10 B" must still be in the editor after the window has closed.
        QCOMPARE(editor->ProgramText(), QStringLiteral("10 A"));
    }

private:
    std::unique_ptr<EditorFixture> mFixture;
};

HALVICK_TEST_MAIN(TestEditHistory)
#include "tst_edithistory.moc"
