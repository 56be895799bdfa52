/*
 * Builds a window's menus from the shared model and keeps their enabling, captions and Window menu
 * entries current. The constructor creates the menus and files their items by name in mItems,
 * which caption changes and refreshEnabling use to find them. A triggered item goes by name to
 * MenuRouter, while a Window menu entry brings its window forward directly. The fixed items must
 * be in place before the window entries are added, so that the entries follow them. One event
 * filter, shared by the application, refreshes the bar before shortcuts are matched.
 */
#include "menus/windowmenubar.h"

#include "menus/mainmenumodel.h"
#include "menus/menurouter.h"
#include "menus/windowfront.h"
#include "services/imageset.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>

namespace {

QIcon iconNamed(const QString& name)
{
    // Shared by all bars, so a picture is converted to an icon once per name. A null picture
    // returns before the insert and so is not remembered.
    static QHash<QString, QIcon> icons;
    const auto kept = icons.constFind(name);
    if (kept != icons.constEnd())
        return *kept;
    const QImage picture = ImageSet::Image(name);
    if (picture.isNull())
        return QIcon();  // tried again next time, as the image set does
    const QIcon icon(QPixmap::fromImage(picture));
    icons.insert(name, icon);
    return icon;
}

// Recomputes the enabling of the focused window's bar just before Qt matches
// a key press against the shortcuts, so a shortcut acts on the state of that
// moment even when no change of state was reported.
class ShortcutEnabling final : public QObject {
public:
    static void Install()
    {
        // One filter serves every bar, however many are built. It belongs to the application, and
        // the pointer turns null with it, so a later application object would get a new filter.
        static QPointer<ShortcutEnabling> filter;
        if (!filter) {
            filter = new ShortcutEnabling(qApp);
            qApp->installEventFilter(filter);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The event goes to the focus first, then up through its parents.
        if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType()
            && watched == QGuiApplication::focusObject()) {
            QWidget* window = static_cast<QWidget*>(watched)->window();
            // The bar is made with the window as its parent, so looking at direct children is
            // enough and does not pick up a bar nested deeper.
            if (auto* bar = window->findChild<WindowMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
                bar->refreshEnabling();
        }
        // The event is only observed here. It is passed on so that the focused control can still
        // claim the key.
        return QObject::eventFilter(watched, event);
    }

private:
    using QObject::QObject;
};

QAction::MenuRole roleOf(MenuItemKind kind)
{
    // Items without a special kind get NoRole explicitly. Qt's default role goes by the text, and
    // on macOS could move an item to the application menu because of its caption.
    switch (kind) {
    case MenuItemKind::Quit: return QAction::QuitRole;
    case MenuItemKind::About: return QAction::AboutRole;
    case MenuItemKind::Preferences: return QAction::PreferencesRole;
    default: return QAction::NoRole;
    }
}

} // namespace

WindowMenuBar* WindowMenuBar::InstallOn(QWidget* window)
{
    // The window is the bar's parent from the start. A window that is no QMainWindow needs its
    // layout set before this call, or the bar stays a plain child that no layout places.
    auto* bar = new WindowMenuBar(window);
    if (auto* mainWindow = qobject_cast<QMainWindow*>(window))
        mainWindow->setMenuBar(bar);
    else if (window->layout())
        window->layout()->setMenuBar(bar);
    return bar;
}

WindowMenuBar::WindowMenuBar(QWidget* window) : QMenuBar(window), mWindow(window)
{
    MainMenuModel& model = MainMenuBar();
    QStringList captions;
    for (const MenuItemSpec& spec : model.menus())
        captions.append(model.caption(spec.name));
    // Captions, titles and menus() run in the same order, so one index serves all three in the
    // loop below.
    const QStringList titles = MenuDescription::TitlesWithMnemonics(captions);
    for (size_t i = 0; i < model.menus().size(); ++i) {
        const MenuItemSpec& spec = model.menus()[i];
        QMenu* menu = addMenu(titles.at(qsizetype(i)));
        menu->setObjectName(spec.name);
        addItems(menu, spec.items);
        connect(menu, &QMenu::aboutToShow, this, &WindowMenuBar::refreshEnabling);
        if (spec.name == QLatin1String("WindowMenu"))
            mWindowMenu = menu;
    }
    // Comes after the loop because it needs mWindowMenu, and before any signal is connected, so
    // the bar starts with the entries that exist already.
    rebuildWindowEntries();
    refreshEnabling();

    connect(&model, &MainMenuModel::captionChanged, this, [this](const QString& name, const QString& caption) {
        if (QAction* action = item(name))
            action->setText(caption);
    });
    connect(&model, &MainMenuModel::stateChanged, this, &WindowMenuBar::refreshEnabling);
    connect(&model.windowEntries(), &WindowMenuModel::changed, this, &WindowMenuBar::rebuildWindowEntries);
    ShortcutEnabling::Install();
    // The signal covers the whole application, so both the control losing the focus and the one
    // gaining it are checked. Moves entirely within other windows are ignored.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* before, QWidget* now) {
        if ((before && before->window() == mWindow) || (now && now->window() == mWindow))
            refreshEnabling();
    });
}

QAction* WindowMenuBar::item(const QString& name) const { return mItems.value(name); }

void WindowMenuBar::addItems(QMenu* menu, const std::vector<MenuItemSpec>& items)
{
    // Submenus come back here through makeAction, so items at every depth share mItems. Names must
    // therefore be unique across the whole bar: a second item of the same name would replace the
    // first in the map, and captions and enabling would no longer reach it.
    for (const MenuItemSpec& spec : items) {
        QAction* action = makeAction(menu, spec);
        mItems.insert(spec.name, action);
    }
}

QAction* WindowMenuBar::makeAction(QMenu* menu, const MenuItemSpec& spec)
{
    if (spec.kind == MenuItemKind::Separator) {
        QAction* separator = menu->addSeparator();
        separator->setObjectName(spec.name);
        return separator;
    }
    // A submenu is represented by its menuAction, so it can be enabled and captioned by name like
    // an ordinary item. Its contents are filed before it is.
    if (spec.kind == MenuItemKind::Submenu) {
        QMenu* submenu = menu->addMenu(MainMenuBar().caption(spec.name));
        submenu->setObjectName(spec.name);
        submenu->menuAction()->setObjectName(spec.name);
        addItems(submenu, spec.items);
        connect(submenu, &QMenu::aboutToShow, this, &WindowMenuBar::refreshEnabling);
        return submenu->menuAction();
    }
    QAction* action = menu->addAction(MainMenuBar().caption(spec.name));
    action->setObjectName(spec.name);
    action->setMenuRole(roleOf(spec.kind));
    action->setVisible(spec.visible);
    if (!spec.shortcut.isEmpty())
        action->setShortcut(QKeySequence(spec.shortcut));
    if (!spec.icon.isEmpty())
        action->setIcon(iconNamed(spec.icon));
    // The closure keeps its own copy of the name, so it does not depend on the description staying
    // in place.
    const QString name = spec.name;
    connect(action, &QAction::triggered, this, [this, name] { choose(name); });
    return action;
}

void WindowMenuBar::refreshEnabling()
{
    if (!mWindow)
        return;
    // The chain is evaluated once for the whole bar and the result applied by name. Top-level
    // menus are not in mItems, so they are not disabled here.
    const MenuEnabling enabling = MenuRouter::Enabling(mWindow);
    for (auto it = mItems.cbegin(); it != mItems.cend(); ++it)
        it.value()->setEnabled(enabling.isEnabled(it.key()));
}

void WindowMenuBar::choose(const QString& name)
{
    // Every indexed item is member 0 of its array, so the index is always 0.
    if (mWindow)
        MenuRouter::Choose(mWindow, name, 0);
}

void WindowMenuBar::rebuildWindowEntries()
{
    if (!mWindowMenu)
        return;
    // Deleting an action also takes it out of the menu. The list must be cleared as well, or the
    // next rebuild would delete the same actions again.
    qDeleteAll(mWindowEntries);
    mWindowEntries.clear();
    for (const WindowMenuModel::Entry& entry : MainMenuBar().windowEntries().entries()) {
        // A title is plain text: an "&" in it is shown, not taken as a mnemonic.
        QAction* action = mWindowMenu->addAction(QString(entry.caption).replace(QLatin1Char('&'), QLatin1String("&&")));
        // The guarded pointer reads null if the window goes before the entry is chosen. The cast
        // then gives null and WindowFront::Show does nothing.
        const QPointer<QObject> target = entry.window;
        connect(action, &QAction::triggered, this,
                [target] { WindowFront::Show(qobject_cast<QWidget*>(target.data())); });
        mWindowEntries.append(action);
    }
}
