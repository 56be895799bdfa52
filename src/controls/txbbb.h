#pragma once
// The tool button: a button type of its own for the icon and command buttons
// of many windows, which give it its caption, icon and style and handle its click.

#include <QToolButton>

class TxBBB : public QToolButton {
    Q_OBJECT
public:
    using QToolButton::QToolButton;
};
