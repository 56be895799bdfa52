#include "syntax/boardlimitwarnings.h"

#include "boardtext/programimage.h"
#include "boardtext/rbtmodule.h"

namespace RegModule {
namespace {

// The bytes the board gets for the program as it is typed: the board types
// a tab as two blanks, in a line's length and in what it stores alike.
QByteArray Typed(const QString& text)
{
    return RbtModule::MakeSendData(text).replace('\t', "  ");
}

} // namespace

QStringList BoardLimitWarnings(const QString& before, const QString& after, int programArea)
{
    const QByteArray typedBefore = Typed(before);
    const QByteArray typedAfter = Typed(after);
    QStringList warnings;
    if (const qsizetype line = IJPKModule::FirstLineMadeTooLongToType(typedBefore, typedAfter); line >= 0)
        warnings << IJPKModule::TooLongToTypeWarning(line);
    if (IJPKModule::NotStoredWarning(typedBefore, programArea).isEmpty()) {
        if (const QString stored = IJPKModule::NotStoredWarning(typedAfter, programArea); !stored.isEmpty())
            warnings << stored;
    }
    return warnings;
}

} // namespace RegModule
