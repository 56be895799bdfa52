#pragma once
// A failed link said in the program's words: the functions the code calls
// that nothing defines, those it defines only inline, C library functions
// that want an operating system the board does not have, and a C library
// that is not installed. The linker's own text stays beside it in the log.

#include "machinecode/sourcefunctions.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace LinkFailure {

// What went wrong, from the linker's output; codeReferences are the names
// the code's object uses without defining them, source lists the functions
// the code defines.
QString Explain(const QString& linkerOutput, const QStringList& codeReferences,
                const QList<SourceFunctions::Function>& source);

} // namespace LinkFailure
