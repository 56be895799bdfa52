#pragma once
// The menu handlers one object (a control, a window, the application)
// registers under item names, and the enabling adjustments it makes.

#include "menus/menuenabling.h"

#include <QHash>
#include <QString>

#include <functional>

class MenuHandlers {
public:
    // Returns true when it has handled the item; false passes the item on.
    // index is the item's index, always 0, for the indexed items.
    using Handler = std::function<bool(int index)>;
    // Whether the handler can run now: a handler that opens a window not yet
    // in the program is registered by name but unavailable.
    using Availability = std::function<bool()>;
    // Adjusts single items after the automatic enabling.
    using Enabler = std::function<void(MenuEnabling&)>;

    void add(const QString& name, Handler handler, Availability available = {});
    void setEnabler(Enabler enabler);

    // True when a handler of that name is registered and available now.
    bool handles(const QString& name) const;
    // Runs the handler of that name; false when there is none, it is
    // unavailable, or it did not handle the item.
    bool run(const QString& name, int index) const;
    void adjust(MenuEnabling& enabling) const;

    QStringList names() const;

private:
    struct Entry {
        Handler handler;
        Availability available;
    };
    QHash<QString, Entry> mEntries;
    Enabler mEnabler;
};
