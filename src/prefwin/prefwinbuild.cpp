/*
 * Creates the window's labels, buttons, fields, popups and check boxes one at a time. Each builder
 * makes the Qt widget as a child of the given parent, which owns it from then on, and passes it
 * through one helper for its object name and font size. It then sets what is special to its kind
 * and places it. The returned pointer is for access only.
 */
#include "prefwin/prefwinbuild.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

template <class Control>
Control* named(Control* control, const QString& name, int size)
{
    control->setObjectName(name);
    // Size 0 skips the font altogether, so the control keeps the system's standard size.
    if (size > 0) {
        QFont font = control->font();
        font.setPixelSize(size);
        control->setFont(font);
    }
    return control;
}

} // namespace

namespace PrefWinBuild {

Look Heading(int size, QRgb colour)
{
    Look look;
    look.size = size;
    look.bold = true;
    look.underline = true;
    look.colour = colour;
    return look;
}

void Place(QWidget* control, const QRect& rect)
{
    const QWidget* parent = control->parentWidget();
    // A parent that is not itself the window is taken for a page, and the rectangle moves up by
    // the panel's offset: a top of 98 becomes 63. Direct children of the window keep their
    // coordinates.
    control->setGeometry(parent && parent != parent->window() ? rect.translated(0, -kPageTop) : rect);
}

QLabel* Label(QWidget* parent, const QString& name, const QString& text, const QRect& rect, const Look& look)
{
    auto* label = named(new QLabel(text, parent), name, look.size);
    // Read back after named() has run, so the pixel size set there survives.
    QFont font = label->font();
    font.setBold(look.bold);
    font.setUnderline(look.underline);
    font.setItalic(look.italic);
    label->setFont(font);
    // Black stands for no colour of its own: the label then keeps the palette's text colour.
    if (look.colour != 0x000000) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(look.colour));
        label->setPalette(palette);
    }
    label->setAlignment((look.right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    Place(label, rect);
    return label;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, const QRect& rect)
{
    auto* button = named(new QPushButton(caption, parent), name, kTextSize);
    button->setAutoDefault(false);
    Place(button, rect);
    return button;
}

QLineEdit* Field(QWidget* parent, const QString& name, const QRect& rect, bool readOnly)
{
    auto* field = named(new QLineEdit(parent), name, kTextSize);
    field->setReadOnly(readOnly);
    Place(field, rect);
    return field;
}

QComboBox* Popup(QWidget* parent, const QString& name, const QStringList& rows, int row, const QRect& rect, int size)
{
    auto* popup = named(new QComboBox(parent), name, size);
    popup->addItems(rows);
    popup->setCurrentIndex(row);
    Place(popup, rect);
    return popup;
}

QCheckBox* Check(QWidget* parent, const QString& name, const QString& caption, const QRect& rect, bool checked)
{
    auto* box = named(new QCheckBox(caption, parent), name, kTextSize);
    box->setChecked(checked);
    Place(box, rect);
    return box;
}

} // namespace PrefWinBuild
