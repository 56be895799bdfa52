/*
 * Edits the number of a QNumWin in a line edit with two arrow buttons and DBtn. The picker's mNum
 * is the value that counts: typing copies the field into it, while the arrows let the picker
 * change it and then copy it back into the field.
 */
#include "questwin/questnumdialog.h"

#include "quest/qnumwin.h"
#include "questwin/questpickerframe.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

namespace {
constexpr QRect kNumRect(20, 18, 105, 24);
constexpr QRect kUpRect(129, 17, 13, 11);
constexpr QRect kDownRect(129, 29, 13, 11);
constexpr QRect kDBtnRect(37, 55, 80, 20);
constexpr int kNumPixels = 16;
constexpr int kDBtnPixels = 11;
} // namespace

QuestNumDialog::QuestNumDialog(QNumWin& picker, QWidget* parent) : QDialog(parent), mPicker(picker)
{
    QuestPickerFrame::Apply(this, picker);
    createControls();
    createConnections();
}

void QuestNumDialog::createControls()
{
    mNum = new QLineEdit(mPicker.mNum, this);
    mNum->setObjectName(QStringLiteral("num"));
    mNum->setGeometry(kNumRect);
    mNum->setAlignment(Qt::AlignRight);
    mNum->setFrame(false);
    QFont numFont(QString::fromUtf16(kQuestPickerFont));
    numFont.setPixelSize(kNumPixels);
    mNum->setFont(numFont);
    QPalette white = mNum->palette();
    white.setColor(QPalette::Base, Qt::white);
    mNum->setPalette(white);

    mUp = new QToolButton(this);
    mUp->setObjectName(QStringLiteral("UpDownArrows1Up"));
    mUp->setArrowType(Qt::UpArrow);
    mUp->setGeometry(kUpRect);
    mDown = new QToolButton(this);
    mDown->setObjectName(QStringLiteral("UpDownArrows1Down"));
    mDown->setArrowType(Qt::DownArrow);
    mDown->setGeometry(kDownRect);
    // Arrow clicks leave the keyboard focus in the number field, so typing can go on.
    for (QToolButton* arrow : {mUp, mDown})
        arrow->setFocusPolicy(Qt::NoFocus);

    mDBtn = new QPushButton(mPicker.DBtnCaption(), this);
    mDBtn->setObjectName(QStringLiteral("DBtn"));
    mDBtn->setGeometry(kDBtnRect);
    // With auto default on, Enter in the field could click this button besides reaching
    // num_KeyDown.
    mDBtn->setAutoDefault(false);
    QFont buttonFont = QApplication::font();
    buttonFont.setPixelSize(kDBtnPixels);
    mDBtn->setFont(buttonFont);
    mNum->setFocus();
}

void QuestNumDialog::createConnections()
{
    // textEdited fires for the user's typing and not for setText, so the arrow handlers don't come
    // back through here.
    connect(mNum, &QLineEdit::textEdited, this, [this](const QString& text) { mPicker.mNum = text; });
    connect(mUp, &QToolButton::clicked, this, &QuestNumDialog::UpDownArrows1_Up);
    connect(mDown, &QToolButton::clicked, this, &QuestNumDialog::UpDownArrows1_Down);
    connect(mDBtn, &QPushButton::clicked, this, [this] { mPicker.DBtn_Action(); });
    mNum->installEventFilter(this);
}

void QuestNumDialog::UpDownArrows1_Up()
{
    // The picker steps the number and the field is then refreshed from its result; the dialog does
    // no arithmetic or limit check of its own.
    mPicker.UpDownArrows1_Up();
    mNum->setText(mPicker.mNum);
}

void QuestNumDialog::UpDownArrows1_Down()
{
    mPicker.UpDownArrows1_Down();
    mNum->setText(mPicker.mNum);
}

bool QuestNumDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mNum && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // The filter runs before the line edit takes the key, so the picker's mNum still holds the
        // text from before this character.
        if (text.size() == 1)
            mPicker.num_KeyDown(text.at(0).unicode());
    }
    return QDialog::eventFilter(watched, event);
}

void QuestNumDialog::mousePressEvent(QMouseEvent* event)
{
    // Presses that a child widget accepts don't arrive here, so this handles the window's
    // background.
    if (!mPicker.Event_MouseDown(event->button() == Qt::RightButton))
        QDialog::mousePressEvent(event);
}

void QuestNumDialog::closeEvent(QCloseEvent* event)
{
    mPicker.Close();
    QDialog::closeEvent(event);
}
