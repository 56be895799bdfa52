// The automatic sender's list of open editors: "Check" lists each editor
// once, by the title its editor has, and "Start" does nothing.
#include "editorfixture.h"
#include "testenvironment.h"
#include "testmain.h"

#include "editor/autosendwin.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Collects the title column. The rows are sorted so that comparisons do not depend on the order in
// which the window lists the editors.
QStringList Rows(const AutoSendWin* window)
{
    QStringList rows;
    for (int index = 0; index < window->elb()->topLevelItemCount(); ++index)
        rows << window->elb()->topLevelItem(index)->text(0);
    rows.sort();
    return rows;
}

} // namespace

class TestAutoSendWin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnvironment::UseCleanStandardPaths();
        QVERIFY(TestEnvironment::RegisterBoardFonts() > 0);
    }
    void init() { mFixture = std::make_unique<EditorFixture>(); }
    void cleanup()
    {
        // The window is closed and given a turn of the event loop while the editors and the
        // preferences still exist. Resetting the fixture first would take them away beneath it.
        AutoSendWin::instance()->close();
        QTest::qWait(1);
        mFixture.reset();
    }

    void checkListsEachOpenEditorOnce()
    {
        AutoSendWin* window = AutoSendWin::instance();
        QCOMPARE(window->windowTitle(), QStringLiteral("Auto program sender"));
        QCOMPARE(window->elb()->topLevelItemCount(), 0);
        QCOMPARE(window->IntervalEF()->text(), QStringLiteral("3"));
        mFixture->Make(1, QString(), QString(), 1);
        mFixture->Make(1, QString(), QString(), 2);
        window->PushButton1()->click();
        QCOMPARE(Rows(window), (QStringList{"Untitled01 (1)", "Untitled02 (2)"}));
        // Either editor may be the first row here; both must be unticked with an empty second
        // column.
        const QTreeWidgetItem* first = window->elb()->topLevelItem(0);
        QCOMPARE(first->checkState(0), Qt::Unchecked);
        QCOMPARE(first->text(1), QString());
        // Checking again with the same two editors must leave two rows, so a check may not simply
        // append.
        window->PushButton1()->click();
        QCOMPARE(window->elb()->topLevelItemCount(), 2);
        mFixture->Make(2, QString(), QString(), 3);
        window->PushButton1()->click();
        QCOMPARE(window->elb()->topLevelItemCount(), 3);
        window->PushButton2()->click();
        QCOMPARE(window->elb()->topLevelItemCount(), 3);
        QVERIFY(mFixture->terminal.calls.isEmpty());
    }

    void twoEditorsOfOneTitleGiveOneRow()
    {
        AutoSendWin* window = AutoSendWin::instance();
        // Both editors have number 7 and no file, so Make gives them the same title. Two windows
        // then have to share one row.
        mFixture->Make(1, QString(), QString(), 7);
        mFixture->Make(1, QString(), QString(), 7);
        window->CheckWindow();
        QCOMPARE(window->elb()->topLevelItemCount(), 1);
    }

private:
    std::unique_ptr<EditorFixture> mFixture;
};

HALVICK_TEST_MAIN(TestAutoSendWin)
#include "tst_autosendwin.moc"
