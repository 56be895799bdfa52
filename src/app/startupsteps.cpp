/*
 * Appends steps to one list, which names() and run() only read, in the order added.
 */
#include "app/startupsteps.h"

void StartupSteps::add(const QString& name, Step step) { mSteps.append(Named{name, std::move(step)}); }

QStringList StartupSteps::names() const
{
    QStringList list;
    for (const Named& named : mSteps)
        list.append(named.name);
    return list;
}

bool StartupSteps::run() const
{
    for (const Named& named : mSteps) {
        if (!named.step())
            return false;
    }
    // Also reached when no step was added.
    return true;
}
