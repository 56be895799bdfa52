/*
 * Turns a page layout into one line of four fields parted by semicolons, and reads such a line
 * back. FromLayout and ToLayout share the separators and the unit names, so lines already stored
 * can stop being readable once one of these changes. ToLayout checks the fields in turn and gives
 * the caller's fallback whole at the first one it cannot read, never a mix of both.
 */
#include "app/pagesetuptext.h"

#include <QPageSize>
#include <QRegularExpression>
#include <QSizeF>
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

// Searches by way of unitName, so writing and reading follow one table; *unit is left as it was
// when the name is unknown.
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

// QPageSize and QPageLayout number their units alike.
QPageLayout::Unit layoutUnit(QPageSize::Unit unit) { return static_cast<QPageLayout::Unit>(unit); }
QPageSize::Unit sizeUnit(QPageLayout::Unit unit) { return static_cast<QPageSize::Unit>(unit); }

// A standard size by its key ("A4"); a size of the user's own as
// "Custom.<width>x<height><unit>" ("Custom.100x150mm").
QString sizeText(const QPageSize& size)
{
    if (size.id() != QPageSize::Custom)
        return size.key();
    const QSizeF dimensions = size.definitionSize();
    // The size is written in its own unit, which may differ from the margins' unit in the last
    // field.
    return QStringLiteral("Custom.%1x%2%3")
        .arg(dimensions.width())
        .arg(dimensions.height())
        .arg(unitName(layoutUnit(size.definitionUnits())));
}

QPageSize sizeOf(const QString& text)
{
    // Keys are compared exactly, case included; Custom is skipped because that id alone carries no
    // dimensions.
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        if (id != QPageSize::Custom && QPageSize::key(QPageSize::PageSizeId(id)) == text)
            return QPageSize(QPageSize::PageSizeId(id));
    }
    static const QRegularExpression custom(QStringLiteral("^Custom\\.([0-9.]+)x([0-9.]+)([a-z]+)$"));
    const QRegularExpressionMatch match = custom.match(text);
    QPageLayout::Unit unit;
    if (!match.hasMatch() || !unitOf(match.captured(3), &unit))
        return QPageSize();
    bool widthOk = false, heightOk = false;
    const QSizeF dimensions(match.captured(1).toDouble(&widthOk), match.captured(2).toDouble(&heightOk));
    // isEmpty is true when either side is zero, so "Custom.0x150mm" ends as an invalid size.
    if (!widthOk || !heightOk || dimensions.isEmpty())
        return QPageSize();
    // QPageSize matches near sizes to standard ones by default, so "Custom.210x297mm" comes back
    // as A4.
    return QPageSize(dimensions, sizeUnit(unit));
}

} // namespace

QString FromLayout(const QPageLayout& layout)
{
    const QMarginsF margins = layout.margins();
    // QString::number writes a decimal point in any locale, so a margin never holds the comma that
    // parts it from the next. It keeps six significant digits: 12.34567 becomes 12.3457.
    const QStringList marginTexts = {QString::number(margins.left()), QString::number(margins.top()),
                                     QString::number(margins.right()), QString::number(margins.bottom())};
    return QStringList{sizeText(layout.pageSize()),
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
    const QPageSize size = sizeOf(fields[0]);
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
    // Left, top, right, bottom: the order FromLayout writes and QMarginsF takes.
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
