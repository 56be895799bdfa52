/*
 * Collects a program sent by the board and hands it to an editor, all inside one modal call.
 * StartWaitingData hooks the terminal's output to BoardSays, which feeds the collector, while a
 * timer tick reads the collector's state, moves the bar and decides between waiting, converting
 * and giving up. The conversion runs the event loop between steps, so the window can be cancelled
 * in the middle of it. mEnded is the shared stop mark: once End has set it, bytes are ignored and
 * the conversion delivers nothing.
 */
#include "questwin/questreqwin.h"

#include "app/terminal.h"
#include "quest/questtojam.h"
#include "services/appmodule.h"
#include "services/localize.h"
#include "services/messageservice.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr QSize kWindowSize(400, 140);
constexpr QRect kLabel1Rect(20, 10, 255, 20);
constexpr QRect kQuestPBRect(20, 30, 360, 20);
constexpr QRect kConvLVRect(20, 53, 255, 20);
constexpr QRect kConvPBRect(20, 74, 360, 20);
constexpr QRect kPushButton1Rect(300, 100, 80, 20);
constexpr int kConvertPauseMs = 10;

QPointer<QuestReqWin> sQuestReqWin;

QString tr(const char* text)
{
    return QCoreApplication::translate("QuestReqWin", text);
}

} // namespace

QuestReqWin* QuestReqWin::instance()
{
    // The QPointer turns null when the window is deleted, so the next call after a finished wait
    // makes a fresh one with mEnded false.
    if (!sQuestReqWin)
        sQuestReqWin = new QuestReqWin();
    return sQuestReqWin;
}

QuestReqWin::QuestReqWin()
{
    setWindowTitle(QStringLiteral("Quest Request"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    resize(kWindowSize);
    createControls();
    createConnections();
}

void QuestReqWin::createControls()
{
    mLabel1 = new QLabel(Localize::kWaitQuestRequest(), this);
    mLabel1->setObjectName(QStringLiteral("Label1"));
    mLabel1->setGeometry(kLabel1Rect);
    mQuestPB = new QProgressBar(this);
    mQuestPB->setObjectName(QStringLiteral("QuestPB"));
    mQuestPB->setGeometry(kQuestPBRect);
    // A range of 0 to 0 shows a busy bar, since no progress is known before the first bytes.
    mQuestPB->setRange(0, 0);
    mConvLV = new QLabel(Localize::kConvert(), this);
    mConvLV->setObjectName(QStringLiteral("ConvLV"));
    mConvLV->setGeometry(kConvLVRect);
    mConvLV->hide();
    mConvPB = new QProgressBar(this);
    mConvPB->setObjectName(QStringLiteral("ConvPB"));
    mConvPB->setGeometry(kConvPBRect);
    mConvPB->setRange(0, 0);
    mConvPB->hide();
    mPushButton1 = new QPushButton(tr("Cancel"), this);
    mPushButton1->setObjectName(QStringLiteral("PushButton1"));
    mPushButton1->setGeometry(kPushButton1Rect);
    // Otherwise Enter in the dialog could press Cancel.
    mPushButton1->setAutoDefault(false);
    mQuestRequestTimer = new QTimer(this);
    mQuestRequestTimer->setInterval(kTickMs);
}

void QuestReqWin::createConnections()
{
    connect(mQuestRequestTimer, &QTimer::timeout, this, &QuestReqWin::QuestRequestTimer_Action);
    connect(mPushButton1, &QPushButton::clicked, this, &QuestReqWin::PushButton1_Action);
}

void QuestReqWin::SetWaitLimits(int firstByteWaitMs, int pauseWaitMs)
{
    // This replaces the whole collector, and with it any bytes already taken, so call it before
    // StartWaitingData.
    mCollector = QuestDumpCollector(firstByteWaitMs, pauseWaitMs);
}

void QuestReqWin::StartWaitingData(Terminal* terminal, QuestEditor* editor)
{
    mEw = WindowLink<QuestEditor>(editor ? editor->editorWindow() : nullptr, editor);
    // The terminal's views start empty, so that they show the dump alone.
    if (terminal) {
        terminal->ClearViews();
        terminal->WatchBoardOutput(this, [this](const QByteArray& bytes) { BoardSays(bytes); });
    }
    mWaited.start();
    mSinceLast.start();
    mQuestRequestTimer->start();
    exec();
    End();
    // The window has no parent to delete it, so it deletes itself once control is back in an event
    // loop; callers must not keep the pointer.
    deleteLater();
}

void QuestReqWin::BoardSays(const QByteArray& bytes)
{
    // Output that follows a complete program, such as a prompt, must not be added to it.
    if (mEnded || mCollector.Complete())
        return;
    mCollector.Take(bytes);
    mSinceLast.restart();
}

void QuestReqWin::QuestRequestTimer_Action()
{
    // The editor was closed during the wait, so nobody is left to take the program.
    if (!mEw) {
        End();
        done(Rejected);
        return;
    }
    // Progress counts hex digits, two per byte: 100 bytes move the bar to 200. Setting the maximum
    // ends the busy display, and the value is capped so that surplus bytes can't pass the end.
    const qsizetype digits = 2 * mCollector.ByteCount();
    if (digits > 0) {
        mQuestPB->setMaximum(QuestModule::kImageDigits);
        mQuestPB->setValue(int(std::min<qsizetype>(digits, QuestModule::kImageDigits)));
    }
    if (mCollector.Complete()) {
        // The timer has to stop first: ConvHexTo lets events run, and another tick would find the
        // collector still complete and start a second conversion.
        mQuestRequestTimer->stop();
        mQuestPB->setValue(mQuestPB->maximum());
        mConvLV->show();
        mConvPB->show();
        ConvHexTo();
    } else if (mCollector.Expired(mWaited.elapsed(), mSinceLast.elapsed())) {
        End();
        SayExpired();
        done(Rejected);
    }
}

void QuestReqWin::ConvHexTo()
{
    const QString hex = mCollector.PaneHex();
    // Events handled in DoEvents may delete this window, so self is tested before any member is
    // read, both in the callback and after the conversion.
    const QPointer<QuestReqWin> self(this);
    const QString basic = QuestModule::ConvHextoJam(hex, [this, self](qsizetype maximum, qsizetype value) {
        if (!self || mEnded)
            return false;
        mConvPB->setMaximum(int(maximum));
        mConvPB->setValue(int(value));
        AppModule::DoEvents(kConvertPauseMs);
        return self && !mEnded;
    });
    if (!self || mEnded)
        return;
    // The editor may have closed while the conversion ran, so the link is asked again here.
    if (QuestEditor* editor = mEw.get())
        editor->TakeQuestProgram(hex, basic);
    End();
    done(Accepted);
}

void QuestReqWin::SayExpired()
{
    if (mCollector.ByteCount() == 0)
        AppModule::Message(tr("No IchigonQuest program came from the board."),
                           tr("Make the board send its program, then import again."));
    else
        AppModule::Message(tr("The IchigonQuest program did not come whole."),
                           tr("%1 of its bytes came, then the board stopped.").arg(mCollector.ByteCount()));
}

// Several ways of closing pass through here more than once, which does no harm, as repeating it
// changes nothing.
void QuestReqWin::End()
{
    mEnded = true;
    mQuestRequestTimer->stop();
}

void QuestReqWin::PushButton1_Action()
{
    End();
    done(Rejected);
}

// Escape reaches the dialog here without going through the Cancel button, so the wait is ended
// here too.
void QuestReqWin::reject()
{
    End();
    QDialog::reject();
}

void QuestReqWin::closeEvent(QCloseEvent* event)
{
    End();
    QDialog::closeEvent(event);
}
