// A program without its window: the unsaved-changes flag, one-step Undo and
// the history of versions, with exact comparisons throughout.
#include "editor/programdocument.h"
#include "testmain.h"

#include <QtTest>

// Drives a ProgramDocument by handing it successive texts, as an editor would. CheckDirty records
// a changed text, moves the former one to mPrevData and compares the new one with the saved copy.
// Undo only returns a text; the caller puts it in place and reports it through CheckDirty again.
// Opened and Saved set the copy that mDirty is measured against.
class TestProgramDocument : public QObject {
    Q_OBJECT
private slots:
    void aNewProgramIsCleanWithNothingToUndo()
    {
        const ProgramDocument program(1);
        QVERIFY(!program.mDirty);
        QVERIFY(!program.CanUndo(QString()));
        QVERIFY(!program.HasHistory());
        QCOMPARE(program.mTargetOS, 1);
    }

    void theChangeCheckMarksTheProgramUnsavedWhileItDiffersFromTheSavedCopy()
    {
        ProgramDocument program(1);
        program.Opened("/tmp/a.txt", "10 PRINT 1\n");
        QVERIFY(program.CheckDirty("10 PRINT 12\n"));
        QVERIFY(program.mDirty);
        program.CheckDirty("10 PRINT 1\n");
        QVERIFY(!program.mDirty);
        // The history holds the change and the loaded text, which is not moved
        // to the front again.
        QCOMPARE(program.mPastData, (QStringList{"10 PRINT 12\n", "10 PRINT 1\n"}));
    }

    void aChangeOfLetterCaseAloneIsAChange()
    {
        ProgramDocument program(1);
        program.Opened("/tmp/a.txt", "10 print 1\n");
        QVERIFY(program.CheckDirty("10 PRINT 1\n"));
        QVERIFY(program.mDirty);
        QVERIFY(program.CanUndo("10 PRINT 1\n"));
        QCOMPARE(program.mPastData.size(), 2);
        QCOMPARE(program.Undo("10 PRINT 1\n"), std::optional<QString>("10 print 1\n"));
    }

    void undoOfAFreshlyOpenedFileRestoresTheFilesText()
    {
        ProgramDocument program(1);
        program.Opened("/tmp/a.txt", "10 PRINT 1\n");
        // Opening makes the file's text both the previous and the current one, so there is nothing
        // to undo until the text changes.
        QVERIFY(!program.CanUndo("10 PRINT 1\n"));
        program.CheckDirty("10 PRINT 1\n20 END\n");
        QCOMPARE(program.Undo("10 PRINT 1\n20 END\n"), std::optional<QString>("10 PRINT 1\n"));
    }

    void aSecondUndoReturnsToTheTextTheFirstReplaced()
    {
        ProgramDocument program(1);
        program.CheckDirty("A");
        program.CheckDirty("AB");
        const std::optional<QString> first = program.Undo("AB");
        QCOMPARE(first, std::optional<QString>("A"));
        // Reporting the restored "A" makes "AB" the previous text. That is why the second Undo
        // goes forward again and not further back.
        program.CheckDirty(*first);
        QCOMPARE(program.Undo(*first), std::optional<QString>("AB"));
    }

    void inANewProgramTheFirstRecordedTextUndoesToEmpty()
    {
        ProgramDocument program(1);
        program.CheckDirty("10 CLS\n");
        // The result is an empty string, not an absent one: undoing to an empty program differs
        // from having nothing to undo. One recorded text does not yet count as a history.
        QCOMPARE(program.Undo("10 CLS\n"), std::optional<QString>(QString()));
        QVERIFY(!program.HasHistory());
    }

    void undoWithNothingToUndoChangesNothing()
    {
        ProgramDocument program(1);
        program.Opened("/tmp/a.txt", "X");
        QCOMPARE(program.Undo("X"), std::nullopt);
        QCOMPARE(program.mPrevData, QString("X"));
        QCOMPARE(program.mNowData, QString("X"));
    }

    void theHistoryKeepsTheNewest21DistinctVersions()
    {
        ProgramDocument program(1);
        // Twenty-two different texts are one more than the list holds, so the oldest, "1", drops
        // off the end and "2" becomes the last.
        for (int version = 1; version <= 22; ++version)
            program.CheckDirty(QString::number(version));
        QCOMPARE(program.mPastData.size(), ProgramDocument::kHistoryLimit);
        QCOMPARE(program.mPastData.first(), QString("22"));
        QCOMPARE(program.mPastData.last(), QString("2"));
    }

    void aVersionThatComesBackStaysInItsPlace()
    {
        ProgramDocument program(1);
        for (const char* text : {"A", "B", "C", "A"})
            program.CheckDirty(text);
        QCOMPARE(program.mPastData, (QStringList{"C", "B", "A"}));
        // Undo does not depend on the order of the list. The returning "A" stays at the end, yet
        // the previous text is "C", the one shown just before it.
        QCOMPARE(program.mPrevData, QString("C"));
    }

    void anUnchangedTextRecordsNothing()
    {
        ProgramDocument program(1);
        program.CheckDirty("A");
        // The return value tells whether the text changed since the last check, not whether it is
        // unsaved. It is false here although "A" was never saved.
        QVERIFY(!program.CheckDirty("A"));
        QCOMPARE(program.mPastData, QStringList{"A"});
    }

    void savingMakesTheTextTheSavedCopy()
    {
        ProgramDocument program(2);
        program.CheckDirty("x=1");
        QVERIFY(program.mDirty);
        program.Saved("x=1");
        QVERIFY(!program.mDirty);
        QVERIFY(!program.CheckDirty("x=1"));
        QVERIFY(!program.mDirty);
    }
};

HALVICK_TEST_GUILESS_MAIN(TestProgramDocument)
#include "tst_programdocument.moc"
