/*
 * Builds menu actions from a fixed table of Edit items. The item name links everything: it finds
 * the table entry, decides whether the action is enabled, and is what gets dispatched when the
 * action is chosen.
 */
#include "controls/contextmenuitems.h"

#include "controls/menuitemhandlers.h"
#include "prefs/localize.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace ContextMenuItems {

namespace {

// The caption is a function, so its text is fetched when a menu is built and not when the table is
// initialised.
struct EditItem {
    const char* name;
    QString (*caption)();
    const char* shortcut;
};

QString Uppercase() { return QStringLiteral("Uppercase"); }
QString Lowercase() { return QStringLiteral("Lowercase"); }

// The Edit menu's items that the text areas' context menus copy.
const EditItem kEditItems[] = {
    {"EditUndo", [] { return Localize::kUndo(); }, "Ctrl+Z"},
    {"EditHistology", [] { return Localize::kHistoricalData(); }, ""},
    {"EditCut", [] { return Localize::kCut(); }, "Ctrl+X"},
    {"EditCopy", [] { return Localize::kCopy(); }, "Ctrl+C"},
    {"EditPaste", [] { return Localize::kPaste(); }, "Ctrl+V"},
    {"EditSelectAll", [] { return Localize::kSelectAll(); }, "Ctrl+A"},
    {"EdittoBIN", [] { return Localize::ktoBIN(); }, ""},
    {"EdittoDEC", [] { return Localize::ktoDEC(); }, ""},
    {"EdittoHEX", [] { return Localize::ktoHEX(); }, ""},
    {"EdittoMIXD", [] { return Localize::ktoMIXD(); }, ""},
    {"EdittoMIXH", [] { return Localize::ktoMIXH(); }, ""},
    {"EditUppercase", Uppercase, ""},
    {"EditLowercase", Lowercase, ""},
    {"EditCopyAsMicroBitJS", [] { return Localize::kCopyAsMicroBit(); }, ""},
};

const EditItem* Find(const QString& itemName)
{
    // The match is exact and case-sensitive; an unknown name gives null.
    for (const EditItem& item : kEditItems)
        if (itemName == QLatin1String(item.name))
            return &item;
    return nullptr;
}

} // namespace

QAction* AddItemCopy(QMenu* menu, QWidget* focus, const QString& itemName)
{
    const EditItem* item = Find(itemName);
    // itemName must be in kEditItems. The assertion is active in debug builds only, and the entry
    // is dereferenced right after it.
    Q_ASSERT(item);
    QAction* action = menu->addAction(item->caption());
    action->setObjectName(itemName);
    action->setShortcut(QKeySequence(QString::fromLatin1(item->shortcut)));
    // Decided once, when the item is made.
    action->setEnabled(MenuItemHandlers::IsHandled(focus, itemName));
    // With focus as the context object, Qt drops the connection when that control is destroyed, so
    // the lambda never runs with a dangling pointer.
    QObject::connect(action, &QAction::triggered, focus,
                     [focus, itemName] { MenuItemHandlers::Dispatch(focus, itemName); });
    return action;
}

void AddSeparator(QMenu* menu)
{
    menu->addSeparator()->setText(QStringLiteral("-"));
}

} // namespace ContextMenuItems
