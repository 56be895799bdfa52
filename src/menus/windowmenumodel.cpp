/*
 * Keeps an ordered list of captions with guarded window pointers and emits changed after each
 * alteration, so that menus can rebuild. Lookups take the first entry of a window, and a null
 * window matches none. Destruction of a window removes all its entries at once.
 */
#include "menus/windowmenumodel.h"

void WindowMenuModel::append(QObject* window, const QString& caption)
{
    if (!window)
        return;
    mEntries.append(Entry{window, caption});
    // A window may be appended twice, but one connection is enough because dropDestroyed removes
    // all its entries.
    connect(window, &QObject::destroyed, this, &WindowMenuModel::dropDestroyed, Qt::UniqueConnection);
    emit changed();
}

bool WindowMenuModel::removeFirst(QObject* window)
{
    const int index = indexOf(window);
    if (index < 0)
        return false;
    mEntries.removeAt(index);
    emit changed();
    return true;
}

bool WindowMenuModel::recaption(QObject* window, const QString& caption)
{
    const int index = indexOf(window);
    if (index < 0)
        return false;
    mEntries.removeAt(index);
    mEntries.append(Entry{window, caption});
    emit changed();
    return true;
}

int WindowMenuModel::indexOf(const QObject* window) const
{
    if (!window)
        return -1;
    for (int i = 0; i < mEntries.size(); ++i) {
        if (mEntries.at(i).window == window)
            return i;
    }
    return -1;
}

void WindowMenuModel::dropDestroyed(QObject* window)
{
    // Depending on how far the destruction has gone the pointers may already
    // read null; either way every entry of that window goes.
    const qsizetype removed = mEntries.removeIf(
        [window](const Entry& entry) { return entry.window.isNull() || entry.window == window; });
    // The connection outlives removeFirst, so a window without entries can still arrive here. Then
    // nothing is reported.
    if (removed > 0)
        emit changed();
}
