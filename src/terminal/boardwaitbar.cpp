#include "terminal/boardwaitbar.h"

#include "terminal/boardsequence.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

BoardWaitBar::BoardWaitBar(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("BoardWaitBar"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 2, 0);
    mWaitST = new QLabel(this);
    mWaitST->setObjectName(QStringLiteral("WaitST"));
    layout->addWidget(mWaitST, 1);
    mLinesPB = new QPushButton(BoardSequence::TypeLinesCaption(), this);
    mLinesPB->setObjectName(QStringLiteral("LinesPB"));
    mLinesPB->setAutoDefault(false);
    mLinesPB->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(mLinesPB);
    mKeysPB = new QPushButton(BoardSequence::TypeKeysCaption(), this);
    mKeysPB->setObjectName(QStringLiteral("KeysPB"));
    mKeysPB->setAutoDefault(false);
    mKeysPB->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(mKeysPB);
    mStopPB = new QPushButton(QCoreApplication::translate("BoardWaitBar", "Stop"), this);
    mStopPB->setObjectName(QStringLiteral("StopPB"));
    mStopPB->setAutoDefault(false);
    mStopPB->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(mStopPB);
    connect(mLinesPB, &QPushButton::clicked, this, &BoardWaitBar::typeAsLines);
    connect(mKeysPB, &QPushButton::clicked, this, &BoardWaitBar::typeAsKeys);
    connect(mStopPB, &QPushButton::clicked, this, &BoardWaitBar::stop);
    hide();
}

QString BoardWaitBar::WaitingText(qsizetype line)
{
    return QCoreApplication::translate("BoardWaitBar", "Line %1 waits for the board to finish").arg(line);
}

void BoardWaitBar::showWaiting(qsizetype line)
{
    mWaitST->setText(WaitingText(line));
    mWaitST->setToolTip(QCoreApplication::translate(
        "BoardWaitBar", "The board still runs a command or a program. The send goes on once the board says OK or "
                        "an error, or shows a prompt for INPUT. ESC stops the program."));
    show();
    raise();
}
