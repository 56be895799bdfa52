/*
 * Stacks two buttons that share the widget's space and forwards their clicks as Up and Down; the
 * number being stepped is kept by whoever listens.
 */
#include "pancake/updownarrows.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* Arrow(Qt::ArrowType type, QWidget* parent)
{
    auto* arrow = new QToolButton(parent);
    arrow->setArrowType(type);
    arrow->setFocusPolicy(Qt::NoFocus);
    // A held arrow keeps sending clicked, so Up or Down repeats until it is released.
    arrow->setAutoRepeat(true);
    arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return arrow;
}

} // namespace

UpDownArrows::UpDownArrows(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mUp = Arrow(Qt::UpArrow, this);
    mDown = Arrow(Qt::DownArrow, this);
    layout->addWidget(mUp);
    layout->addWidget(mDown);
    connect(mUp, &QToolButton::clicked, this, &UpDownArrows::Up);
    connect(mDown, &QToolButton::clicked, this, &UpDownArrows::Down);
}
