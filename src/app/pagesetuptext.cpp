#include "app/pagesetuptext.h"

#include <QPageSize>
#include <QStringList>

namespace PageSetupText {
namespace {

const QLatin1Char kFieldSeparator(';');
const QLatin1Char kMarginSeparator(',');

QString unitName(QPageLayout::Unit unit)
{
    switch (unit) {
    case QPageLayout::Millimeter: return QStringLiteral("mm");
    case QPageLayout::Point: return QStringLiteral("pt");
    case QPageLayout::Inch: return QStringLiteral("in");
    case QPageLayout::Pica: return QStringLiteral("pc");
    case QPageLayout::Didot: return QStringLiteral("dd");
    case QPageLayout::Cicero: return QStringLiteral("cc");
    }
    return QStringLiteral("mm");
}

bool unitOf(const QString& name, QPageLayout::Unit* unit)
{
    for (QPageLayout::Unit candidate : {QPageLayout::Millimeter, QPageLayout::Point, QPageLayout::Inch,
                                        QPageLayout::Pica, QPageLayout::Didot, QPageLayout::Cicero}) {
        if (unitName(candidate) == name) {
            *unit = candidate;
            return true;
        }
    }
    return false;
}

} // namespace

QString FromLayout(const QPageLayout& layout)
{
    const QMarginsF margins = layout.margins();
    const QStringList marginTexts = {QString::number(margins.left()), QString::number(margins.top()),
                                     QString::number(margins.right()), QString::number(margins.bottom())};
    return QStringList{layout.pageSize().key(),
                       layout.orientation() == QPageLayout::Landscape ? QStringLiteral("Landscape")
                                                                      : QStringLiteral("Portrait"),
                       marginTexts.join(kMarginSeparator), unitName(layout.units())}
        .join(kFieldSeparator);
}

QPageLayout ToLayout(const QString& text, const QPageLayout& fallback)
{
    const QStringList fields = text.split(kFieldSeparator);
    if (fields.size() != 4)
        return fallback;
    QPageSize size;
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        if (QPageSize::key(QPageSize::PageSizeId(id)) == fields[0]) {
            size = QPageSize(QPageSize::PageSizeId(id));
            break;
        }
    }
    if (!size.isValid())
        return fallback;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    if (fields[1] == QLatin1String("Landscape"))
        orientation = QPageLayout::Landscape;
    else if (fields[1] != QLatin1String("Portrait"))
        return fallback;
    const QStringList marginTexts = fields[2].split(kMarginSeparator);
    if (marginTexts.size() != 4)
        return fallback;
    qreal values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = marginTexts[i].toDouble(&ok);
        if (!ok || values[i] < 0)
            return fallback;
    }
    QPageLayout::Unit unit;
    if (!unitOf(fields[3], &unit))
        return fallback;
    return QPageLayout(size, orientation, QMarginsF(values[0], values[1], values[2], values[3]), unit);
}

} // namespace PageSetupText
