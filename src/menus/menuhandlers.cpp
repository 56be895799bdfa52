/*
 * Keeps handlers by item name and answers whether one can run, runs it, and applies the owner's
 * enabling adjustments.
 */
#include "menus/menuhandlers.h"

#include <QStringList>

void MenuHandlers::add(const QString& name, Handler handler, Availability available)
{
    // Adding a name again replaces its earlier entry.
    mEntries.insert(name, Entry{std::move(handler), std::move(available)});
}

void MenuHandlers::setEnabler(Enabler enabler) { mEnabler = std::move(enabler); }

bool MenuHandlers::handles(const QString& name) const
{
    const auto found = mEntries.constFind(name);
    if (found == mEntries.constEnd())
        return false;
    // No availability function means available.
    return !found->available || found->available();
}

bool MenuHandlers::run(const QString& name, int index) const
{
    // Availability is checked again at the moment of running, and an unavailable handler is not
    // called.
    return handles(name) && mEntries.value(name).handler(index);
}

void MenuHandlers::adjust(MenuEnabling& enabling) const
{
    if (mEnabler)
        mEnabler(enabling);
}

QStringList MenuHandlers::names() const { return mEntries.keys(); }
