#pragma once
// The one description of the main menu bar: its menus and items, each with
// the fixed name under which handlers are registered and items looked up.
// Every window's menu bar is built from it.

#include <QString>
#include <QStringList>

#include <vector>

enum class MenuItemKind {
    Menu,         // a menu of the bar
    Plain,
    Separator,
    Submenu,      // an item holding further items
    Quit,         // ends the program on its own
    About,        // the about item (platforms that move it use this)
    Preferences,  // the preferences item
};

struct MenuItemSpec {
    QString name;
    QString caption;      // as built; "&" marks the mnemonic
    QString shortcut;     // "Ctrl+N", or empty
    QString icon;         // an image-set name, or empty
    MenuItemKind kind = MenuItemKind::Plain;
    bool visible = true;
    bool indexed = false;  // handlers receive the item's index (always 0)
    std::vector<MenuItemSpec> items;  // of a menu or submenu
};

namespace MenuDescription {

// The five menus File, Edit, Option, Window and Help, captions taken from
// the interface strings in the user's language at the moment of the call.
std::vector<MenuItemSpec> MainMenus();

// The application's own localisable caption of the quit item.
QString kFileQuit();

// The menu bar's titles for the menus' captions, each with a keyboard
// mnemonic (Alt + letter): the first letter or digit of the caption that no
// earlier title took, marked with "&"; an "&" of the caption itself is shown
// as it is. A caption with no letter left gets none. The captions, which
// callers compare, stay as they are.
QStringList TitlesWithMnemonics(const QStringList& captions);

// The item of that name anywhere in menus (submenus included), or nullptr.
const MenuItemSpec* Find(const std::vector<MenuItemSpec>& menus, const QString& name);

} // namespace MenuDescription
