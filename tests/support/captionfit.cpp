#include "captionfit.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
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

// A line edit's hint, shown while the field is empty, in the room of its
// text.
std::optional<Caption> OfPlaceholder(const QLineEdit* field)
{
    if (field->placeholderText().isEmpty())
        return std::nullopt;
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->contentsRect();
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const int lineEditMargin = 2;  // QLineEdit's own, beside the style's
    Caption caption;
    caption.control = NameOf(field) + QStringLiteral(" hint");
    caption.text = field->placeholderText();
    caption.font = field->font();
    caption.room = field->style()
                       ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                       .marginsRemoved(field->textMargins())
                       .adjusted(lineEditMargin, 0, -lineEditMargin, 0);
    caption.alignment = field->alignment();
    return caption;
}

QList<Caption> CaptionsOf(const QWidget* control)
{
    std::optional<Caption> caption;
    if (const auto* label = qobject_cast<const QLabel*>(control))
        caption = OfLabel(label);
    else if (const auto* field = qobject_cast<const QLineEdit*>(control))
        caption = OfPlaceholder(field);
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
        // Blanks at the end draw nothing: a left-aligned line may run them
        // past its room. A line aligned right or centred is laid out with
        // them, so they push its start to the left.
        const bool blanksCount = caption.alignment & (Qt::AlignRight | Qt::AlignHCenter);
        const QSize size(metrics.horizontalAdvance(blanksCount ? caption.text : Trimmed(caption.text)),
                         metrics.height());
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
    // A control parked out of sight is measured in its own room: it shows
    // its caption there once the window brings it in.
    const bool parked = Parked(control, window);
    for (const Caption& caption : CaptionsOf(control)) {
        const QPoint origin = control->mapTo(window, QPoint(0, 0));
        const QRect room = parked ? (caption.room & control->rect()).translated(origin)
                                  : Visible(control, window, caption.room.translated(origin));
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

// A character that stands in a row by mistake: a control character (a tab
// draws as a wide gap, a line end as a box) or an invisible format mark.
// Blanks at a row's end are the row's own: some rows end in one by design.
bool Stray(QChar c)
{
    return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
}

bool Clean(const QString& text)
{
    return std::none_of(text.begin(), text.end(), Stray);
}

// A row for the report, its stray characters written as their codes.
QString Spelled(const QString& text)
{
    QString spelled;
    for (QChar c : text)
        spelled += Stray(c) ? QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0')) : QString(c);
    return spelled;
}

// The rightmost column of row's ink when the popup's list draws it width
// pixels wide; -1 for none.
int InkRight(const QComboBox* popup, int row, int width)
{
    const QAbstractItemView* list = popup->view();
    const QModelIndex index = popup->model()->index(row, popup->modelColumn(), popup->rootModelIndex());
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.font = list->font();
    option.decorationSize = popup->iconSize();
    option.showDecorationSelected = true;
    const int height = qMax(list->sizeHintForRow(row), 1);
    option.rect = QRect(0, 0, width, height);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setClipRect(option.rect);
    list->itemDelegateForIndex(index)->paint(&painter, option, index);
    painter.end();
    const QRgb background = image.pixel(0, 0);
    for (int x = width - 1; x >= 0; --x) {
        for (int y = 0; y < height; ++y) {
            if (image.pixel(x, y) != background)
                return x;
        }
    }
    return -1;
}

// Where the closed popup draws row when it is the current one: the style's
// field, less the style's margin of a pixel at each side and the row's
// icon, as the style lays out the label it clips to the field.
QRect ClosedTextRoom(const QComboBox* popup, int row)
{
    QStyleOptionComboBox option;
    option.initFrom(popup);
    option.editable = popup->isEditable();
    option.frame = popup->hasFrame();
    option.currentText = popup->itemText(row);
    option.currentIcon = popup->itemIcon(row);
    option.iconSize = popup->iconSize();
    option.subControls = QStyle::SC_All;
    QRect room = popup->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, popup);
    if (!option.currentIcon.isNull())
        room.setLeft(room.left() + option.iconSize.width() + 4);
    return room.adjusted(1, 0, -1, 0);
}

// A popup's rows: each clean, each whole in the open list, and each whole
// in the closed popup when it is the current one. A popup whose field has
// no room for a single character is a pull-down beside another control,
// showing no row by design.
void CheckPopup(QComboBox* popup, const QString& windowName, QStringList& problems)
{
    if (popup->count() == 0)
        return;
    popup->showPopup();
    QCoreApplication::processEvents();
    const int width = popup->view()->viewport()->width();
    popup->hidePopup();
    const QString name = NameOf(popup);
    constexpr int kWide = 4000;
    const QFontMetrics metrics(popup->font());
    for (int row = 0; row < popup->count(); ++row) {
        const QString text = popup->itemText(row);
        const bool separator = popup->itemData(row, Qt::AccessibleDescriptionRole).toString()
                               == QLatin1String("separator");
        if (separator)
            continue;
        if (!Clean(text))
            problems.append(QStringLiteral("%1: %2 row \"%3\" holds a stray character")
                                .arg(windowName, name, Spelled(text)));
        // "&&" is how a button's or a menu's caption writes one ampersand;
        // a popup's row shows its text as it stands, both of them.
        if (text.contains(QLatin1String("&&")))
            problems.append(QStringLiteral("%1: %2 row \"%3\" shows a doubled ampersand")
                                .arg(windowName, name, Spelled(text)));
        if (InkRight(popup, row, width) < InkRight(popup, row, kWide))
            problems.append(QStringLiteral("%1: %2 row \"%3\" is cut in the open list (%4 pixels wide)")
                                .arg(windowName, name, Spelled(text))
                                .arg(width));
        const QRect room = ClosedTextRoom(popup, row);
        if (popup->isEditable() || room.width() < metrics.averageCharWidth())
            continue;
        const int needed = metrics.horizontalAdvance(Trimmed(text));
        if (needed > room.width())
            problems.append(QStringLiteral("%1: %2 row \"%3\" is cut in the closed popup (needs %4 pixels in %5)")
                                .arg(windowName, name, Spelled(text))
                                .arg(needed)
                                .arg(room.width()));
    }
}

// A header's captions across a list or table: each clean, and each whole
// in its section while the section is in view.
void CheckHeader(const QHeaderView* header, const QString& windowName, QStringList& problems)
{
    const QAbstractItemModel* model = header->model();
    if (!model || header->orientation() != Qt::Horizontal)
        return;
    const QString name = NameOf(header);
    for (int section = 0; section < header->count(); ++section) {
        const QString text = model->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
        if (text.isEmpty() || header->isSectionHidden(section))
            continue;
        if (!Clean(text))
            problems.append(QStringLiteral("%1: %2 heading \"%3\" holds a stray character")
                                .arg(windowName, name, Spelled(text)));
        const int room = header->sectionSize(section);
        if (header->sectionViewportPosition(section) + room > header->viewport()->width())
            continue;  // out of view: the header scrolls to it
        QStyleOptionHeader option;
        option.initFrom(header);
        option.section = section;
        option.text = text;
        option.orientation = Qt::Horizontal;
        const QVariant font = model->headerData(section, Qt::Horizontal, Qt::FontRole);
        if (font.canConvert<QFont>())
            option.fontMetrics = QFontMetrics(font.value<QFont>());
        const int needed =
            header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
        if (needed > room)
            problems.append(QStringLiteral("%1: %2 heading \"%3\" needs %4 pixels in %5")
                                .arg(windowName, name, Spelled(text))
                                .arg(needed)
                                .arg(room));
    }
}

// A list's, table's or tree's rows in view: each fixed text whole in its
// cell (a list row: in the list's width, unless the list scrolls sideways to
// it), and every row clean. What the user types into an editable cell is
// the user's own, in a column the user can widen.
void CheckItems(const QAbstractItemView* view, const QString& windowName, QStringList& problems)
{
    const QAbstractItemModel* model = view->model();
    if (!model)
        return;
    const bool list = qobject_cast<const QListView*>(view);
    const QRect viewport = view->viewport()->rect();
    const QString name = NameOf(view);
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row) {
        for (int column = 0; column < model->columnCount(root); ++column) {
            const QModelIndex index = model->index(row, column, root);
            if (list && column != static_cast<const QListView*>(view)->modelColumn())
                continue;
            const QString text = model->data(index, Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            if (!Clean(text))
                problems.append(QStringLiteral("%1: %2 row %3 \"%4\" holds a stray character")
                                    .arg(windowName, name)
                                    .arg(row)
                                    .arg(Spelled(text)));
            QRect cell = view->visualRect(index);
            if (cell.isEmpty() || (model->flags(index) & Qt::ItemIsEditable))
                continue;
            if (list) {
                if (view->horizontalScrollBar()->isVisible())
                    continue;  // the list scrolls sideways to the row's end
                cell.setRight(viewport.right());
            }
            if (!viewport.contains(cell))
                continue;  // out of view: the view scrolls to it
            QStyleOptionViewItem option;
            option.initFrom(view);
            option.font = view->font();
            option.rect = cell;
            const int needed = view->itemDelegateForIndex(index)->sizeHint(option, index).width();
            if (needed > cell.width())
                problems.append(QStringLiteral("%1: %2 cell %3,%4 \"%5\" needs %6 pixels in %7")
                                    .arg(windowName, name)
                                    .arg(row)
                                    .arg(column)
                                    .arg(text)
                                    .arg(needed)
                                    .arg(cell.width()));
        }
    }
}

void CheckShown(const QWidget* window, const QString& windowName, QStringList& problems)
{
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (control->window() != window || !control->isVisibleTo(window) || control->size().isEmpty())
            continue;
        CheckControl(control, window, windowName, problems);
        if (auto* popup = qobject_cast<QComboBox*>(control))
            CheckPopup(popup, windowName, problems);
        else if (const auto* header = qobject_cast<const QHeaderView*>(control))
            CheckHeader(header, windowName, problems);
        else if (const auto* view = qobject_cast<const QAbstractItemView*>(control))
            CheckItems(view, windowName, problems);
    }
    problems.removeDuplicates();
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
