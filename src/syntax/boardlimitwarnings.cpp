/*
 * Compares the program's typed form before and after a conversion and returns at most two
 * warnings, the one about a line before the one about memory.
 */
#include "syntax/boardlimitwarnings.h"

#include "boardtext/programimage.h"
#include "boardtext/rbtmodule.h"

namespace RegModule {

QStringList BoardLimitWarnings(const QString& before, const QString& after, int programArea)
{
    const QByteArray typedBefore = RbtModule::MakeTypedData(before);
    const QByteArray typedAfter = RbtModule::MakeTypedData(after);
    QStringList warnings;
    if (const qsizetype line = IJPKModule::FirstLineMadeTooLongToType(typedBefore, typedAfter); line >= 0)
        warnings << IJPKModule::TooLongToTypeWarning(line);
    // A program that already did not fit gets no memory warning, whatever its new size.
    if (IJPKModule::NotStoredWarning(typedBefore, programArea).isEmpty()) {
        if (const QString stored = IJPKModule::NotStoredWarning(typedAfter, programArea); !stored.isEmpty())
            warnings << stored;
    }
    return warnings;
}

} // namespace RegModule
