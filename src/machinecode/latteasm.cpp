/*
 * Rewrites each line of a POKE program as one mem call followed by a step of the running address
 * a, so the addresses written in the program are dropped.
 */
#include "machinecode/latteasm.h"

#include <QStringList>

namespace LatteAsm {

QString ConvertLatteAsm(const QString& program)
{
    QString text = program;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines{QStringLiteral("function asm(){"), QStringLiteral("  var a=mem(\" \");")};
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const qsizetype comma = line.indexOf(QLatin1Char(','));
        QString values = line;
        // Removes everything through the first comma: "POKE #700,1,2" leaves "1,2", which advances
        // a by 2. A line without a comma is kept whole.
        if (comma >= 0)
            values.remove(values.indexOf(line.left(comma + 1)), comma + 1);
        if (values.isEmpty())
            continue;
        const qsizetype count = values.count(QLatin1Char(',')) + 1;
        lines.append(QStringLiteral("  mem(a,") + values + QStringLiteral(");a=a+") + QString::number(count)
                     + QLatin1Char(';'));
    }
    lines.append(QStringLiteral("  return mem();"));
    lines.append(QStringLiteral("}"));
    return lines.join(QLatin1Char('\n'));
}

} // namespace LatteAsm
