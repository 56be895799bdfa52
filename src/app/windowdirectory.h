#pragma once
// The program's shared windows by the names of their getters ("TermWin",
// "toolwin", "PrefWin", ...). Each window's issue registers its getter; until
// then the menu items that open it stay disabled. The class's meta-object is
// registered with the getter, so the operations a window offers (its slots
// and Q_INVOKABLE methods, such as "DoFileNew(int)") are known without
// creating it.

#include <QMetaObject>
#include <QString>

#include <functional>

class QWidget;

namespace WindowDirectory {

using Getter = std::function<QWidget*()>;

void Register(const QString& name, const QMetaObject* type, Getter getter);
template <class Window>
void Register(const QString& name, Getter getter)
{
    Register(name, &Window::staticMetaObject, std::move(getter));
}
void Unregister(const QString& name);

bool Has(const QString& name);
// True when the registered window offers the method of that signature.
bool Offers(const QString& name, const char* signature);

// The window from its getter (which creates it on first use); nullptr when
// none is registered.
QWidget* Get(const QString& name);
// Shows the window in front; false when none is registered.
bool Show(const QString& name);
// Shows the window modally and returns once it has closed.
bool ShowModal(const QString& name);

} // namespace WindowDirectory
