/*
 * Draws the picker's dots and passes mouse and key input to it. The on and off states live in the
 * QDrawWin, which paintEvent asks afresh each time, so the dialog holds no copy to keep in step.
 * qd places the dots for painting and for hit testing alike.
 */
#include "questwin/questdrawdialog.h"

#include "quest/qdrawwin.h"
#include "questwin/questpickerframe.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {
constexpr int kDotsPerRow = 5;
constexpr int kRightDotLeft = 140;
constexpr int kTopDotTop = 20;
constexpr int kDotPitch = 30;
constexpr int kDotSize = 20;
constexpr QRect kDBtnRect(52, 171, 80, 20);
} // namespace

QuestDrawDialog::QuestDrawDialog(QDrawWin& picker, QWidget* parent) : QDialog(parent), mPicker(picker)
{
    QuestPickerFrame::Apply(this, picker);
    mDBtn = new QPushButton(mPicker.DBtnCaption(), this);
    mDBtn->setObjectName(QStringLiteral("DBtn"));
    mDBtn->setGeometry(kDBtnRect);
    mDBtn->setAutoDefault(false);
    mDBtn->setFocusPolicy(Qt::NoFocus);
    connect(mDBtn, &QPushButton::clicked, this, [this] { mPicker.DBtn_Action(); });
    setFocusPolicy(Qt::StrongFocus);
}

QRect QuestDrawDialog::qd(int index)
{
    // Columns count leftwards from the right: dot 7 is row 1, column 2, so its square starts at x
    // 140 - 60 = 80 and y 20 + 30 = 50.
    const int row = index / kDotsPerRow;
    const int column = index % kDotsPerRow;
    return {kRightDotLeft - kDotPitch * column, kTopDotTop + kDotPitch * row, kDotSize, kDotSize};
}

void QuestDrawDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    for (int dot = 0; dot < QDrawWin::kDots; ++dot) {
        painter.setBrush(mPicker.IsOn(dot) ? Qt::black : Qt::white);
        painter.drawEllipse(qd(dot).adjusted(0, 0, -1, -1));
    }
}

void QuestDrawDialog::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    for (int dot = 0; dot < QDrawWin::kDots; ++dot) {
        // The whole square counts, corners outside the circle included, with whichever mouse
        // button. The 10-pixel gaps between dots count as background.
        if (qd(dot).contains(at)) {
            mPicker.qd_MouseDown(dot);
            update();
            return;
        }
    }
    if (!mPicker.Event_MouseDown(event->button() == Qt::RightButton))
        QDialog::mousePressEvent(event);
}

void QuestDrawDialog::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    if (text.size() == 1)
        mPicker.Event_KeyDown(text.at(0).unicode());
    // The key may have closed the picker; only while it is still open does QDialog get the key,
    // for its own handling such as Escape.
    if (!mPicker.IsClosed())
        QDialog::keyPressEvent(event);
}

void QuestDrawDialog::closeEvent(QCloseEvent* event)
{
    mPicker.Close();
    QDialog::closeEvent(event);
}
