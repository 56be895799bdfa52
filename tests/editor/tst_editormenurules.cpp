// The eleven menu items an editor sets, and the state each follows.
#include "editor/editormenurules.h"
#include "testmain.h"

#include <QtTest>

namespace {

// The first item with the name decides, so the rows below name their item and stay right when the
// order of the list changes. The order has its own test.
bool EnabledIn(const std::vector<EditorMenuRules::ItemState>& states, const QString& name)
{
    for (const EditorMenuRules::ItemState& item : states) {
        if (item.name == name)
            return item.enabled;
    }
    // qFatal ends the whole test program, so a misspelled name in a row cannot pass as an item
    // that is disabled. It does not return, which is why no value follows.
    qFatal("no rule for %s", qPrintable(name));
}

} // namespace

class TestEditorMenuRules : public QObject {
    Q_OBJECT
private slots:
    // An item added, dropped or moved fails here, as the whole list is compared. The empty braces
    // give States a default state, because the names must not depend on it.
    void theElevenItemsInTheirOrder()
    {
        QStringList names;
        for (const EditorMenuRules::ItemState& item : EditorMenuRules::States({}))
            names << item.name;
        QCOMPARE(names, (QStringList{"FileClose", "FileSave", "FileSaveAs", "FilePrint", "EditUndo", "EditHistology",
                                     "EdittoBIN", "EdittoDEC", "EdittoHEX", "EdittoMIXD", "EdittoMIXH"}));
    }

    void rules_data()
    {
        // The first five columns stand in the order in which rules() fills State. Each row must
        // stream its values in the column order and with the exact types.
        QTest::addColumn<bool>("dirty");
        QTest::addColumn<bool>("undoable");
        QTest::addColumn<int>("historyCount");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<bool>("unkeptDownload");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("enabled");

        for (const char* always : {"FileClose", "FileSaveAs", "FilePrint"}) {
            QTest::addRow("%s in a clean editor", always) << false << false << 0 << 0 << false << always << true;
            QTest::addRow("%s in a changed editor", always) << true << true << 5 << 3 << false << always << true;
        }
        // Undo, history and selection are all set here, so Save can be seen to follow none of
        // them. The next row turns each of them round.
        QTest::newRow("Save in a clean editor") << false << true << 2 << 1 << false << "FileSave" << false;
        QTest::newRow("Save once changed") << true << false << 0 << 0 << false << "FileSave" << true;
        QTest::newRow("Save of a download no save has kept")
            << false << false << 0 << 0 << true << "FileSave" << true;
        QTest::newRow("Save of a changed download no save has kept")
            << true << false << 0 << 0 << true << "FileSave" << true;
        QTest::newRow("Undo with nothing to undo") << true << false << 3 << 0 << false << "EditUndo" << false;
        QTest::newRow("Undo with a version to go back to") << false << true << 0 << 0 << false << "EditUndo" << true;
        QTest::newRow("history with no entry") << true << true << 0 << 0 << false << "EditHistology" << false;
        // One entry is the edge: a count of 1 leaves the item disabled and 2 enables it.
        QTest::newRow("history with one entry") << true << true << 1 << 0 << false << "EditHistology" << false;
        QTest::newRow("history with two entries") << false << false << 2 << 0 << false << "EditHistology" << true;
        for (const char* conversion : {"EdittoBIN", "EdittoDEC", "EdittoHEX", "EdittoMIXD", "EdittoMIXH"}) {
            // A changed, undoable editor with nine history entries still has nothing to convert.
            // The row after it has a selection of 1 and nothing else.
            QTest::addRow("%s with nothing selected", conversion) << true << true << 9 << 0 << false << conversion << false;
            QTest::addRow("%s with one character selected", conversion) << false << false << 0 << 1 << false << conversion << true;
        }
    }

    void rules()
    {
        QFETCH(bool, dirty);
        QFETCH(bool, undoable);
        QFETCH(int, historyCount);
        QFETCH(int, selectionLength);
        QFETCH(bool, unkeptDownload);
        QFETCH(QString, item);
        QFETCH(bool, enabled);
        // The braces fill State by position. Two bools or two ints exchanged here would still
        // compile and would test the wrong rule.
        const EditorMenuRules::State state{dirty, undoable, historyCount, selectionLength, unkeptDownload};
        QCOMPARE(EnabledIn(EditorMenuRules::States(state), item), enabled);
    }
};

HALVICK_TEST_GUILESS_MAIN(TestEditorMenuRules)
#include "tst_editormenurules.moc"
