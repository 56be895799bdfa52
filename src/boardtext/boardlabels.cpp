/*
 * Each function scans forward from an "@" the caller has already found and doesn't check; it
 * returns the index where the scan stops, at latest the end of the units.
 */
#include "boardtext/boardlabels.h"

namespace IJPKModule {

qsizetype LabelDefinitionEnd(QStringView units, qsizetype at)
{
    qsizetype end = at + 1;
    while (end < units.size() && !EndsLabel(units[end].unicode()))
        ++end;
    return end;
}

qsizetype LabelStatementEnd(QStringView units, qsizetype at)
{
    const qsizetype colon = units.indexOf(u':', at);
    return colon < 0 ? units.size() : colon;
}

qsizetype LabelNameEnd(QStringView units, qsizetype at)
{
    qsizetype end = at + 1;
    while (end < units.size() && IsLabelNameUnit(units[end].unicode()))
        ++end;
    return end;
}

} // namespace IJPKModule
