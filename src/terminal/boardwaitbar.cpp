/*
 * Lays out one row with a text and three buttons, and hands each click on as a signal without
 * acting on it. The bar starts hidden; showWaiting fills in the text, shows the bar and lifts it.
 * Nothing here hides it again after that, so its user does so once the wait is over.
 */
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
    // The stretch of 1 gives the text the spare width, so the buttons keep to the right end.
    layout->addWidget(mWaitST, 1);
    mLinesPB = new QPushButton(BoardSequence::TypeLinesCaption(), this);
    mLinesPB->setObjectName(QStringLiteral("LinesPB"));
    mLinesPB->setAutoDefault(false);
    // Without focus of their own, the buttons leave the keyboard with the widget that had it when
    // they are clicked.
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

// With 20 characters shown, the text names the ellipsis and the last 16; exactly 16 are named
// whole, without an ellipsis.
QString BoardWaitBar::WaitingText(qsizetype line, const QString& shown)
{
    if (shown.isEmpty())
        return QCoreApplication::translate("BoardWaitBar", "Line %1 waits for the board to finish").arg(line);
    // A longer line is named by its end, where the board's cursor stands,
    // and marked as cut.
    const QString named =
        shown.size() > kShownCharacters ? u'\u2026' + shown.right(kShownCharacters) : shown;
    // The board's text goes in last, so a "%1" within it is not taken for a place still to fill.
    return QCoreApplication::translate("BoardWaitBar", "Line %1 waits; the board shows \u201c%2\u201d")
        .arg(line)
        .arg(named);
}

void BoardWaitBar::showWaiting(qsizetype line, const QString& shown)
{
    // A program that prints on and on calls this at every read: only a new
    // text is worth the bar's redrawing.
    const QString text = WaitingText(line, shown);
    // The same text still has to be shown when the bar was hidden in between, hence the test of
    // isVisible.
    if (isVisible() && mWaitST->text() == text)
        return;
    mWaitST->setText(text);
    mWaitST->setToolTip(
        shown.isEmpty()
            ? QCoreApplication::translate("BoardWaitBar",
                                          "The board still runs a command or a program. The send goes on once the "
                                          "board says OK or an error. ESC stops the program.")
            : QCoreApplication::translate(
                  "BoardWaitBar", "A program runs and shows this on its last row. If it waits there for an answer "
                                  "(INPUT), choose Type as Keys; if it has stopped, Type Lines. Else the send goes on "
                                  "once the board says OK or an error."));
    show();
    raise();
}
