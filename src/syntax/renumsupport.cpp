#include "syntax/renumsupport.h"

#include <QCoreApplication>

namespace RegModule {

RenumResult Refused(const QString& text, const QString& message)
{
    RenumResult result;
    result.text = text;
    result.refused = true;
    result.message = message;
    return result;
}

RenumResult RefusedAsTooLarge(const QString& text)
{
    return Refused(text, QCoreApplication::translate(
                             "RegModule",
                             "Renumbering would need line numbers above %1, the largest the board "
                             "accepts. The program is unchanged: choose a smaller start or step.")
                             .arg(kLargestLineNumber));
}

void NoteDangling(RenumResult& result, const JumpTarget& target, qint64 lineNumber)
{
    result.danglingJumps << (lineNumber < 0 ? QCoreApplication::translate("RegModule", "%1 in a line without number")
                                                  .arg(target.written())
                                            : QCoreApplication::translate("RegModule", "%1 in line %2")
                                                  .arg(target.written())
                                                  .arg(lineNumber));
}

RenumResult Finished(RenumResult result, const QStringList& lines)
{
    result.text = WriteProgramLines(lines);
    if (!result.danglingJumps.isEmpty()) {
        result.message = QCoreApplication::translate("RegModule",
                                                     "These jumps name no line and were left as they are:\n%1")
                             .arg(result.danglingJumps.join(u'\n'));
    }
    return result;
}

} // namespace RegModule
