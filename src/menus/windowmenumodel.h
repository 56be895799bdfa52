#pragma once
// The entries of open editors in the Window menu, after its fixed items: each
// shows the editor's title as it was when the entry was made and stands for
// that very window (matched by identity, never by title). An entry whose
// window has been destroyed is dropped, so no entry ever leads to a window
// that is gone.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class WindowMenuModel : public QObject {
    Q_OBJECT
public:
    struct Entry {
        QPointer<QObject> window;
        QString caption;
    };

    // Appends an entry; a second call for one window adds a second entry.
    void append(QObject* window, const QString& caption);
    // Removes the first entry of window; false when it has none.
    bool removeFirst(QObject* window);
    // Moves the first entry of window to the end with the new caption; false
    // (and nothing changes) when window has no entry.
    bool recaption(QObject* window, const QString& caption);

    const QList<Entry>& entries() const { return mEntries; }

signals:
    void changed();

private:
    int indexOf(const QObject* window) const;
    void dropDestroyed(QObject* window);

    QList<Entry> mEntries;
};
