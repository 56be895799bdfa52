/*
 * Blocks the caller in a nested event loop until the window hides or is destroyed, leaving dialogs
 * to their own exec.
 */
#include "app/modalrun.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace ModalRun {
namespace {

// Ends the loop when the watched window hides.
class HideWatcher final : public QObject {
public:
    HideWatcher(QEventLoop& loop) : mLoop(loop) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The event is only observed and passed on, so the window still handles its own hiding.
        if (event->type() == QEvent::Hide)
            mLoop.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& mLoop;
};

} // namespace

void Exec(QWidget* window)
{
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->exec();
        return;
    }
    // The window may be deleted while the loop runs; the pointer is then null and the clean-up
    // below is skipped.
    QPointer<QWidget> guarded(window);
    QEventLoop loop;
    HideWatcher watcher(loop);
    window->installEventFilter(&watcher);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    // Set before show, because a change of modality has no effect on a window already visible.
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    window->raise();
    window->activateWindow();
    loop.exec();
    if (guarded) {
        guarded->removeEventFilter(&watcher);
        guarded->setWindowModality(Qt::NonModal);
    }
}

} // namespace ModalRun
