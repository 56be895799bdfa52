#pragma once
// The enabled state of the menu items by name, as computed before a menu
// shows; an item not named is disabled.

#include <QHash>
#include <QString>

class MenuEnabling {
public:
    void set(const QString& name, bool enabled) { mEnabled.insert(name, enabled); }
    bool isEnabled(const QString& name) const { return mEnabled.value(name, false); }

private:
    QHash<QString, bool> mEnabled;
};
