#include "app/windowdirectory.h"

#include "app/modalrun.h"
#include "menus/windowfront.h"

#include <QHash>
#include <QWidget>

namespace WindowDirectory {
namespace {

struct Registration {
    const QMetaObject* type = nullptr;
    Getter getter;
};

QHash<QString, Registration>& registry()
{
    static QHash<QString, Registration> windows;
    return windows;
}

} // namespace

void Register(const QString& name, const QMetaObject* type, Getter getter)
{
    registry().insert(name, Registration{type, std::move(getter)});
}

void Unregister(const QString& name) { registry().remove(name); }

bool Has(const QString& name) { return registry().contains(name); }

bool Offers(const QString& name, const char* signature)
{
    const auto found = registry().constFind(name);
    if (found == registry().constEnd() || !found->type)
        return false;
    return found->type->indexOfMethod(QMetaObject::normalizedSignature(signature).constData()) >= 0;
}

QWidget* Get(const QString& name)
{
    const auto found = registry().constFind(name);
    return found == registry().constEnd() ? nullptr : found->getter();
}

bool Show(const QString& name)
{
    QWidget* window = Get(name);
    if (!window)
        return false;
    WindowFront::Show(window);
    return true;
}

bool ShowModal(const QString& name)
{
    QWidget* window = Get(name);
    if (!window)
        return false;
    ModalRun::Exec(window);
    return true;
}

} // namespace WindowDirectory
