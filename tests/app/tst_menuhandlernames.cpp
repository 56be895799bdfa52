// Every menu handler is registered under the name of an item of the one menu
// description, an item that can be chosen (not a menu, submenu or
// separator): a misspelt or renamed name would leave its handler unreachable
// and its item disabled without a word. Each class that registers handlers
// has a row here.

#include "app/app.h"
#include "controls/ijlistef.h"
#include "controls/textareaex.h"
#include "menus/menudescription.h"
#include "menus/standardeditcommands.h"
#include "palette/toolwin.h"
#include "testmain.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QtTest>

namespace {

QStringList namesOf(const MenuCommandTarget& target) { return target.menuHandlers().names(); }

QStringList standardEditingNames(QWidget* control)
{
    const QStringList names = StandardEditCommands::For(control).names();
    delete control;
    return names;
}

bool choosable(MenuItemKind kind)
{
    switch (kind) {
    case MenuItemKind::Menu:
    case MenuItemKind::Separator:
    case MenuItemKind::Submenu:
        return false;
    case MenuItemKind::Plain:
    case MenuItemKind::Quit:
    case MenuItemKind::About:
    case MenuItemKind::Preferences:
        break;
    }
    return true;
}

} // namespace

class TestMenuHandlerNames : public QObject {
    Q_OBJECT
private slots:
    void everyHandlerNamesAChoosableItem_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::newRow("application") << namesOf(*App::instance());
        QTest::newRow("tool palette") << namesOf(*toolwin::instance());
        QTest::newRow("program text area") << namesOf(IjListEF());
        QTest::newRow("terminal text area") << namesOf(TextAreaEx());
        QTest::newRow("standard editing, line") << standardEditingNames(new QLineEdit);
        QTest::newRow("standard editing, plain text") << standardEditingNames(new QPlainTextEdit);
        QTest::newRow("standard editing, text") << standardEditingNames(new QTextEdit);
    }
    void everyHandlerNamesAChoosableItem()
    {
        QFETCH(QStringList, names);
        QVERIFY(!names.isEmpty());
        const std::vector<MenuItemSpec> menus = MenuDescription::MainMenus();
        for (const QString& name : names) {
            const MenuItemSpec* item = MenuDescription::Find(menus, name);
            QVERIFY2(item, qPrintable(name + " is not in the menu description"));
            QVERIFY2(choosable(item->kind), qPrintable(name + " is not an item that can be chosen"));
        }
    }
};

HALVICK_TEST_APP_MAIN(TestMenuHandlerNames)

#include "tst_menuhandlernames.moc"
