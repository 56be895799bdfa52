#pragma once
// An ordered list of named start-up steps. A step returns false when the
// program is to end there (the user chose Quit); the steps after it do not run.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class StartupSteps {
public:
    using Step = std::function<bool()>;

    void add(const QString& name, Step step);
    QStringList names() const;
    // Runs the steps in order; false when one of them ended the start-up.
    bool run() const;

private:
    struct Named {
        QString name;
        Step step;
    };
    QList<Named> mSteps;
};
