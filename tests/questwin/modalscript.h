#pragma once
// Acts on modal windows as they open, in order: each step waits until the
// active modal window has the step's title, then runs on it. For tests of
// windows whose exec() would otherwise wait for a user.

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <utility>

class ModalScript : public QObject {
public:
    using Action = std::function<void(QDialog*)>;

    ModalScript()
    {
        mTimer.setInterval(5);
        connect(&mTimer, &QTimer::timeout, this, &ModalScript::Poll);
        mTimer.start();
    }

    void Then(const QString& title, Action action) { mSteps.append({title, std::move(action)}); }
    bool Done() const { return mSteps.isEmpty(); }
    // The windows the steps ran on, as they were when their step ran.
    QList<QPointer<QDialog>> seen;

private:
    void Poll()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (mSteps.isEmpty() || !dialog || !dialog->isVisible() || dialog->windowTitle() != mSteps.first().first)
            return;
        if (!seen.isEmpty() && seen.last() == dialog)
            return;
        const auto step = mSteps.takeFirst();
        seen.append(dialog);
        // A step may open the next window and wait in it: it runs apart from
        // this poll, which must go on polling meanwhile (a timer never fires
        // inside its own timeout).
        QTimer::singleShot(0, dialog, [dialog, action = step.second] { action(dialog); });
    }

    QTimer mTimer;
    QList<std::pair<QString, Action>> mSteps;
};
