#include "captionfit.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>

#include <cmath>
#include <optional>

namespace CaptionFit {
namespace {

// Where a control draws one caption and what with.
struct Caption {
    QString control;          // the control's name, for the report
    QString text;             // as shown (mnemonic marks taken out)
    QFont font;
    QRect room;               // in the control's coordinates; the text is clipped to it
    Qt::Alignment alignment;
    bool wordWrap = false;
    bool richText = false;
    std::optional<QRect> placed;  // where the style itself puts the text, when it says
};

// The text a button or tab shows for its caption: "&&" is one ampersand,
// a single "&" marks the mnemonic and is not drawn.
QString Shown(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

// The control's name in the report: its object name, else its class and the
// nearest named widget around it.
QString NameOf(const QWidget* control)
{
    if (!control->objectName().isEmpty())
        return control->objectName();
    QString name = QString::fromLatin1(control->metaObject()->className());
    for (const QWidget* outer = control->parentWidget(); outer; outer = outer->parentWidget()) {
        if (!outer->objectName().isEmpty())
            return name + QStringLiteral(" in ") + outer->objectName();
        if (outer->isWindow())
            break;
    }
    return name;
}

std::optional<Caption> OfLabel(const QLabel* label)
{
    if (label->text().isEmpty())
        return std::nullopt;
    Caption caption;
    caption.control = NameOf(label);
    caption.font = label->font();
    caption.alignment = label->alignment();
    caption.wordWrap = label->wordWrap();
    caption.richText = label->textFormat() == Qt::RichText
                       || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    caption.text = label->buddy() && !caption.richText ? Shown(label->text()) : label->text();
    const int margin = label->margin();
    caption.room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = QFontMetrics(caption.font).horizontalAdvance(u'x') / 2;
    if (indent > 0) {
        if (caption.alignment & Qt::AlignLeft)
            caption.room.setLeft(caption.room.left() + indent);
        if (caption.alignment & Qt::AlignRight)
            caption.room.setRight(caption.room.right() - indent);
    }
    return caption;
}

QStyleOptionButton ButtonOption(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (push->menu())
            option.features |= QStyleOptionButton::HasMenu;
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
    }
    return option;
}

// The room left for the text beside a button's icon.
QRect BesideIcon(const QAbstractButton* button, QRect room)
{
    if (!button->icon().isNull())
        room.setLeft(room.left() + button->iconSize().width() + 4);
    return room;
}

std::optional<Caption> OfButton(const QAbstractButton* button)
{
    if (button->text().isEmpty())
        return std::nullopt;
    Caption caption;
    caption.control = NameOf(button);
    caption.text = Shown(button->text());
    caption.font = button->font();
    const QStyle* style = button->style();
    const QStyleOptionButton option = ButtonOption(button);
    if (qobject_cast<const QPushButton*>(button)) {
        QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        if (option.features & QStyleOptionButton::HasMenu)
            room.setRight(room.right() - style->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button));
        caption.room = BesideIcon(button, room);
        caption.alignment = Qt::AlignCenter;
    } else if (qobject_cast<const QCheckBox*>(button)) {
        caption.room = BesideIcon(button, style->subElementRect(QStyle::SE_CheckBoxContents, &option, button));
        caption.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (qobject_cast<const QRadioButton*>(button)) {
        caption.room = BesideIcon(button, style->subElementRect(QStyle::SE_RadioButtonContents, &option, button));
        caption.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
        const bool textOnly = tool->icon().isNull() || tool->toolButtonStyle() == Qt::ToolButtonTextOnly;
        if (!textOnly && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return std::nullopt;
        QStyleOption frame;
        frame.initFrom(tool);
        const int frameWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, tool);
        QRect room = tool->rect().adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth);
        if (tool->popupMode() == QToolButton::MenuButtonPopup)
            room.setRight(room.right() - style->pixelMetric(QStyle::PM_MenuButtonIndicator, &frame, tool));
        caption.alignment = Qt::AlignCenter;
        if (!textOnly && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon) {
            room.setTop(room.top() + tool->iconSize().height() + 3);
        } else if (!textOnly) {
            room.setLeft(room.left() + tool->iconSize().width() + 8);
            caption.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        }
        caption.room = room;
    } else {
        return std::nullopt;  // a button that draws itself
    }
    return caption;
}

std::optional<Caption> OfGroupBox(const QGroupBox* box)
{
    if (box->title().isEmpty())
        return std::nullopt;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = Qt::Alignment(box->alignment());
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    Caption caption;
    caption.control = NameOf(box);
    caption.text = Shown(box->title());
    caption.font = box->font();
    caption.room = box->rect();
    caption.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    caption.placed = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    return caption;
}

QList<Caption> OfTabs(const QTabBar* bar)
{
    QList<Caption> captions;
    const QString name = NameOf(qobject_cast<const QTabWidget*>(bar->parentWidget()) ? bar->parentWidget() : bar);
    QStyleOption option;
    option.initFrom(bar);
    const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, bar) / 2;
    for (int tab = 0; tab < bar->count(); ++tab) {
        if (bar->tabText(tab).isEmpty() || !bar->isTabVisible(tab))
            continue;
        Caption caption;
        caption.control = name + QStringLiteral(" tab ") + QString::number(tab);
        caption.text = Shown(bar->tabText(tab));
        caption.font = bar->font();
        caption.room = bar->tabRect(tab).adjusted(padding, 0, -padding, 0).intersected(bar->rect());
        caption.alignment = Qt::AlignCenter;
        captions.append(caption);
    }
    return captions;
}

QList<Caption> CaptionsOf(const QWidget* control)
{
    std::optional<Caption> caption;
    if (const auto* label = qobject_cast<const QLabel*>(control))
        caption = OfLabel(label);
    else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        caption = OfButton(button);
    else if (const auto* box = qobject_cast<const QGroupBox*>(control))
        caption = OfGroupBox(box);
    else if (const auto* bar = qobject_cast<const QTabBar*>(control))
        return OfTabs(bar);
    return caption ? QList<Caption>{*caption} : QList<Caption>{};
}

// The part of rect (control coordinates, given in window coordinates) that
// the control and the widgets around it let through, up to the window or a
// scrolled view, whose content may lie out of sight on purpose.
QRect Visible(const QWidget* control, const QWidget* window, QRect rect)
{
    for (const QWidget* widget = control; widget; widget = widget->parentWidget()) {
        rect &= QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
        if (widget == window || qobject_cast<const QAbstractScrollArea*>(widget->parentWidget()))
            break;
    }
    return rect;
}

// A control that lies mostly outside the window or its parent is out of
// sight on purpose (parked above the window, or a credit below its edge).
bool Parked(const QWidget* control, const QWidget* window)
{
    const QRect whole(control->mapTo(window, QPoint(0, 0)), control->size());
    const QRect shown = Visible(control, window, whole);
    const qint64 wholeArea = qint64(whole.width()) * whole.height();
    const qint64 shownArea = qint64(shown.width()) * shown.height();
    return shown.isEmpty() || 2 * shownArea < wholeArea;
}

// Where the text goes in its room and the rect its glyphs cover there, both
// in the room's coordinates.
struct Laid {
    QRect box;  // the lines' advance widths and heights
    QRect ink;  // what the glyphs cover
};

QString Trimmed(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

Laid Lay(const Caption& caption)
{
    const QFontMetrics metrics(caption.font);
    if (caption.richText) {
        QTextDocument document;
        document.setDefaultFont(caption.font);
        document.setDocumentMargin(0);
        document.setHtml(caption.text);
        document.setTextWidth(caption.wordWrap ? caption.room.width() : -1);
        const QSize size(int(std::ceil(document.idealWidth())), int(std::ceil(document.size().height())));
        const QRect box = QStyle::alignedRect(Qt::LeftToRight, caption.alignment, size, caption.room);
        return {box, box};
    }
    const bool oneLine = !caption.wordWrap && !caption.text.contains(u'\n');
    if (oneLine) {
        // Blanks at the end draw nothing, and a line is aligned without them.
        const QSize size(metrics.horizontalAdvance(Trimmed(caption.text)), metrics.height());
        const QRect box = caption.placed ? *caption.placed
                                         : QStyle::alignedRect(Qt::LeftToRight, caption.alignment, size,
                                                               caption.room);
        const QRect tight = metrics.tightBoundingRect(caption.text);
        const int baseline = box.top() + metrics.ascent();
        // Ink that lies left or right of the advance (italic overhang) is no
        // cut caption; the advance is what a layout gives room for.
        const QRect ink(box.left(), baseline + tight.top(), size.width(), tight.height());
        return {QRect(box.topLeft(), caption.placed ? box.size() : size), ink};
    }
    const int flags = int(caption.alignment) | Qt::TextExpandTabs | (caption.wordWrap ? Qt::TextWordWrap : 0);
    const QRect bound = metrics.boundingRect(QRect(0, 0, caption.wordWrap ? caption.room.width() : 100000, 100000),
                                             flags, caption.text);
    const QRect box = QStyle::alignedRect(Qt::LeftToRight, caption.alignment, bound.size(), caption.room);
    return {box, box};
}

void CheckControl(const QWidget* control, const QWidget* window, const QString& windowName, QStringList& problems)
{
    for (const Caption& caption : CaptionsOf(control)) {
        const QPoint origin = control->mapTo(window, QPoint(0, 0));
        const QRect room = Visible(control, window, caption.room.translated(origin));
        if (Parked(control, window))
            continue;
        const Laid laid = Lay(caption);
        const QRect box = laid.box.translated(origin);
        const QRect ink = laid.ink.translated(origin);
        const bool fitsAcross = box.left() >= room.left() && box.right() <= room.right();
        const bool fitsDown = ink.top() >= room.top() && ink.bottom() <= room.bottom();
        if (fitsAcross && fitsDown)
            continue;
        const QString line = QStringLiteral("%1: %2 \"%3\" needs %4x%5 in %6x%7")
                                 .arg(windowName, caption.control, caption.text)
                                 .arg(laid.box.width())
                                 .arg(ink.height())
                                 .arg(room.width())
                                 .arg(room.height());
        if (!problems.contains(line))
            problems.append(line);
    }
}

void CheckShown(const QWidget* window, const QString& windowName, QStringList& problems)
{
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (const QWidget* control : controls) {
        if (control->window() == window && control->isVisibleTo(window) && !control->size().isEmpty())
            CheckControl(control, window, windowName, problems);
    }
}

void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

// Shows page and every page panel around it on the page that holds it.
void BringToFront(QWidget* page, const QWidget* window)
{
    for (QWidget* widget = page; widget && widget != window; widget = widget->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget());
        if (!stack || stack->currentWidget() == widget)
            continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentWidget(widget);
        else
            stack->setCurrentWidget(widget);
    }
}

} // namespace

QStringList CutCaptions(QWidget* window, const QString& windowName)
{
    if (!window->isVisible())
        window->show();
    Settle();
    QStringList problems;
    CheckShown(window, windowName, problems);
    QList<QStackedWidget*> stacks;
    for (QStackedWidget* stack : window->findChildren<QStackedWidget*>()) {
        if (stack->window() == window)
            stacks.append(stack);
    }
    for (QStackedWidget* stack : stacks) {
        for (int page = 0; page < stack->count(); ++page) {
            BringToFront(stack->widget(page), window);
            Settle();
            CheckShown(window, windowName, problems);
        }
    }
    for (QStackedWidget* stack : stacks) {
        if (stack->count() > 0)
            BringToFront(stack->widget(0), window);
    }
    Settle();
    return problems;
}

} // namespace CaptionFit
