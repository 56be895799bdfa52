/*
 * Finds the handlers of a menu item by name through Qt's meta-objects, along a chain of focused
 * control, window and application. IsHandled asks only whether a handler exists, while Dispatch
 * runs them and goes on to the next target when one returns false. An item can therefore count as
 * handled and still have Dispatch return false.
 */
#include "controls/menuitemhandlers.h"

#include <QCoreApplication>
#include <QList>
#include <QMetaMethod>
#include <QWidget>

namespace MenuItemHandlers {

namespace {

QList<QObject*> Chain(const QWidget* focus)
{
    QWidget* control = const_cast<QWidget*>(focus);
    QList<QObject*> chain{control};
    // A window that has the focus itself is listed once, so its handler is not run twice.
    if (control->window() != control)
        chain.append(control->window());
    chain.append(QCoreApplication::instance());
    return chain;
}

QMetaMethod Handler(const QObject* target, const QString& itemName)
{
    if (!target)
        return {};
    const QMetaObject* meta = target->metaObject();
    const int index = meta->indexOfMethod(QMetaObject::normalizedSignature(qPrintable(itemName + "()")));
    if (index < 0)
        return {};
    // The lookup also finds signals and non-public methods, so access, kind and return type are
    // checked before the method counts as a handler.
    const QMetaMethod method = meta->method(index);
    const bool isHandler = method.access() == QMetaMethod::Public && method.methodType() == QMetaMethod::Slot
                           && method.returnType() == QMetaType::Bool;
    return isHandler ? method : QMetaMethod();
}

} // namespace

bool IsHandled(const QWidget* focus, const QString& itemName)
{
    for (const QObject* target : Chain(focus))
        if (Handler(target, itemName).isValid())
            return true;
    return false;
}

bool Dispatch(QWidget* focus, const QString& itemName)
{
    for (QObject* target : Chain(focus)) {
        const QMetaMethod handler = Handler(target, itemName);
        bool handled = false;
        // A direct call is needed to get the return value back.
        if (handler.isValid() && handler.invoke(target, Qt::DirectConnection, Q_RETURN_ARG(bool, handled))
            && handled)
            return true;
    }
    return false;
}

} // namespace MenuItemHandlers
