/*
 * Maps each registered window name to a plain getter and, held as std::any, an optional interface
 * getter. The templates in the header store and recover the typed getter through Detail, while
 * Get, Show and ShowModal use the plain one. No window pointer is kept here, so each Get asks the
 * getter again.
 */
#include "app/windowdirectory.h"

#include "app/modalrun.h"
#include "menus/windowfront.h"

#include <QWidget>

#include <map>

namespace WindowDirectory {
namespace {

struct Registration {
    Getter getter;
    std::any linkGetter;
};

std::map<WindowName, Registration>& registry()
{
    // Built on the first call, so a registration that runs during static initialisation still
    // finds a constructed map.
    static std::map<WindowName, Registration> windows;
    return windows;
}

} // namespace

void Detail::Register(WindowName name, Getter getter, std::any linkGetter)
{
    // A second registration under the same name replaces both getters.
    registry().insert_or_assign(name, Registration{std::move(getter), std::move(linkGetter)});
}

const std::any* Detail::LinkGetterOf(WindowName name)
{
    const auto found = registry().find(name);
    return found == registry().end() ? nullptr : &found->second.linkGetter;
}

void Register(WindowName name, Getter getter) { Detail::Register(name, std::move(getter), {}); }

void Unregister(WindowName name) { registry().erase(name); }

bool Has(WindowName name) { return registry().count(name) > 0; }

QList<WindowName> Names()
{
    QList<WindowName> names;
    for (const auto& [name, registration] : registry())
        names.append(name);
    return names;
}

QWidget* Get(WindowName name)
{
    const auto found = registry().find(name);
    return found == registry().end() ? nullptr : found->second.getter();
}

bool Show(WindowName name)
{
    QWidget* window = Get(name);
    if (!window)
        return false;
    WindowFront::Show(window);
    return true;
}

bool ShowModal(WindowName name)
{
    QWidget* window = Get(name);
    if (!window)
        return false;
    ModalRun::Exec(window);
    return true;
}

} // namespace WindowDirectory
