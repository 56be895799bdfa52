#pragma once
// Making the preferences window's controls as its layout gives them: each
// named, with its font, its caption and its place. Places are given in the
// window's coordinates, also for the controls on the pages, which lie in
// the page panel 35 pixels down.

#include <QRect>
#include <QRgb>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace PrefWinBuild {

// Where the page panel starts in the window.
inline constexpr int kPageTop = 35;
// The size of most texts of the window, in pixels.
inline constexpr int kTextSize = 11;

// How a label looks: size 0 is the system's standard size.
struct Look {
    int size = kTextSize;
    bool bold = false;
    bool underline = false;
    bool italic = false;
    QRgb colour = 0x000000;
    bool right = false;  // right-aligned
};

// A heading: bold, underlined, in its colour.
Look Heading(int size, QRgb colour);

// Puts control at rect (window coordinates) in its parent, a page or the window.
void Place(QWidget* control, const QRect& rect);

QLabel* Label(QWidget* parent, const QString& name, const QString& text, const QRect& rect, const Look& look = {});
QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, const QRect& rect);
// A text field; a read-only one still takes the focus.
QLineEdit* Field(QWidget* parent, const QString& name, const QRect& rect, bool readOnly);
// A popup menu showing row (-1 for none).
QComboBox* Popup(QWidget* parent, const QString& name, const QStringList& rows, int row, const QRect& rect,
                 int size = kTextSize);
QCheckBox* Check(QWidget* parent, const QString& name, const QString& caption, const QRect& rect, bool checked);

} // namespace PrefWinBuild
