#pragma once
// The program's shared windows by name. Each window registers its getter
// (its static instance(), which creates it on first use) at start-up; until
// it has, the menu items that open it stay disabled. A window that others
// talk to registers under the small interface it implements and is reached
// as that interface, so a renamed or missing operation is a compile error,
// never a silently disabled menu item.

#include "app/windowlink.h"
#include "app/windowname.h"

#include <QList>

#include <any>
#include <functional>
#include <type_traits>

class QWidget;

namespace WindowDirectory {

using Getter = std::function<QWidget*()>;

namespace Detail {
template <class Interface>
using LinkGetter = std::function<WindowLink<Interface>()>;

void Register(WindowName name, Getter getter, std::any linkGetter);
// The registered window's LinkGetter, empty when none is registered or it
// was registered without an interface.
const std::any* LinkGetterOf(WindowName name);

template <class Interface>
const LinkGetter<Interface>* linkGetter()
{
    return std::any_cast<LinkGetter<Interface>>(LinkGetterOf(Interface::kWindow));
}
} // namespace Detail

// A window that is only shown: Register(WindowName::EspWin, &EspWin::instance).
void Register(WindowName name, Getter getter);

// A window reached through an interface that several windows implement
// (FolderViewer), registered under its own name:
// RegisterAs<FolderViewer>(WindowName::PinWin, &PinWin::instance). The getter
// returns the window's own class, which must be a QWidget implementing
// Interface.
template <class Interface, class WindowGetter>
void RegisterAs(WindowName name, WindowGetter getter)
{
    using Window = std::remove_pointer_t<std::invoke_result_t<WindowGetter>>;
    static_assert(std::is_base_of_v<QWidget, Window>, "a window is a QWidget");
    static_assert(std::is_base_of_v<Interface, Window>, "the window implements the interface");
    Detail::LinkGetter<Interface> link = [getter] {
        Window* window = getter();
        return WindowLink<Interface>(window, window);
    };
    Detail::Register(name, [getter]() -> QWidget* { return getter(); }, std::move(link));
}

// A window reached through Interface, registered under Interface::kWindow:
// Register<Terminal>(&TermWin::instance).
template <class Interface, class WindowGetter>
void Register(WindowGetter getter)
{
    RegisterAs<Interface>(Interface::kWindow, getter);
}

void Unregister(WindowName name);

// True when a window of that name is registered (without creating it).
bool Has(WindowName name);
// The names registered, in the order of WindowName.
QList<WindowName> Names();
// True when the window that implements Interface is registered (without
// creating it).
template <class Interface>
bool Has()
{
    return Detail::linkGetter<Interface>() != nullptr;
}

// The window from its getter (which creates it on first use); nullptr when
// none is registered.
QWidget* Get(WindowName name);
// The window that implements Interface, from its getter; a null link when
// none is registered.
template <class Interface>
WindowLink<Interface> Get()
{
    const auto* getter = Detail::linkGetter<Interface>();
    return getter ? (*getter)() : WindowLink<Interface>();
}

// The window registered under name through Interface (RegisterAs), from its
// getter; a null link when none is.
template <class Interface>
WindowLink<Interface> GetAs(WindowName name)
{
    const auto* getter = std::any_cast<Detail::LinkGetter<Interface>>(Detail::LinkGetterOf(name));
    return getter ? (*getter)() : WindowLink<Interface>();
}

// Shows the window in front; false when none is registered.
bool Show(WindowName name);
// Shows the window modally and returns once it has closed.
bool ShowModal(WindowName name);

} // namespace WindowDirectory
