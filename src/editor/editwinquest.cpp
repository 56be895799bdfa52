// The IchigonQuest side of an editor: the program in three panes (BASIC
// text, readable listing, hex records) and the pane shown, editing the
// listing by clicking its lines, the BASIC text made into records, the
// upload of the board's 512 bytes and the wait for the board's dump.

#include "editor/editwin.h"

#include "app/commandpieces.h"
#include "app/terminal.h"
#include "app/windowdirectory.h"
#include "boardtext/rbtmodule.h"
#include "controls/ijlistef.h"
#include "controls/linespacedlayout.h"
#include "controls/txbbb.h"
#include "panels/comquestfunkcc.h"
#include "panels/navicc.h"
#include "quest/questlineedit.h"
#include "quest/questrecord.h"
#include "quest/questtojam.h"
#include "quest/questtoquest.h"
#include "questwin/questpickerwindows.h"
#include "questwin/questreqwin.h"
#include "services/appmodule.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>

namespace {

constexpr int kBasic = 0;
constexpr int kJourney = 1;
constexpr int kHex = 2;
constexpr int kQuestBytePauseMs = 10;
// Where the pickers open: a little above and left of the click, the record
// pickers of a line command beside the line menu.
constexpr int kPickerOffset = 20;
constexpr int kRecordPickerBeside = 30;
const QString kEmptyProgram = QStringLiteral("FF00000000000000");

// Sets a pane's lines apart as the program text areas are.
void SpaceLines(QPlainTextEdit* pane, qreal spacing)
{
    const QString text = pane->toPlainText();
    auto* document = new QTextDocument(pane);
    auto* layout = new LineSpacedLayout(document);
    layout->setLineSpacing(spacing);
    document->setDocumentLayout(layout);
    document->setDefaultFont(pane->font());
    pane->setDocument(document);
    pane->setPlainText(text);
}

void SetPaneText(QPlainTextEdit* pane, const QString& text)
{
    if (pane->toPlainText() != text)
        pane->setPlainText(text);
}

} // namespace

void EditWin::OpenQuestPanes()
{
    SpaceLines(mQHexEF, kQuestHexSpacing);
    SpaceLines(mQPrgEF, kQuestListingSpacing);
    mQPrgEF->viewport()->installEventFilter(this);
    ComQuestFunkCC* panel = mNavi->CmdQtFnCC();
    panel->SetEw(this);
    panel->SetEF(ListEF);
    panel->QProgCB()->setChecked(mShowQuestProg);
    panel->QStepCB()->setChecked(mShowQuestStep);
    RefreshQuestListing();
    ChangeQuestDataType(kJourney);
}

QString EditWin::QuestHexText() const
{
    const QString hex = mQHexEF->toPlainText();
    return hex.isEmpty() ? kEmptyProgram : hex;
}

void EditWin::SetShowQuestProg(bool show)
{
    mShowQuestProg = show;
}

void EditWin::SetShowQuestStep(bool show)
{
    mShowQuestStep = show;
}

void EditWin::RefreshQuestListing()
{
    SetPaneText(mQPrgEF, QuestModule::ConvHextoQuest(QuestHexText(), mShowQuestProg, mShowQuestStep));
}

// Shows one form; converts nothing, so the form shows what it last received.
void EditWin::ChangeQuestDataType(int type)
{
    mQEditType = type;
    if (type == kBasic) {
        mQPrgEF->hide();
        mQHexEF->hide();
        const bool wrap = mWrapBB->isChecked();
        mListEFw[0]->setVisible(wrap);
        mListEFw[1]->setVisible(!wrap);
    } else if (type == kJourney || type == kHex) {
        for (IjListEF* area : mListEFw)
            area->hide();
        mQPrgEF->setVisible(type == kJourney);
        mQHexEF->setVisible(type == kHex);
    }
    if (type == kBasic) {
        mWrapBB->setEnabled(true);
        mBwBB->setEnabled(true);
    } else if (type == kJourney || type == kHex) {
        for (TxBBB* tool : {mWrapBB, mBwBB, mSyntaxBB})
            tool->setEnabled(false);
    }
    mNavi->CmdQtFnCC()->SetDataTypeControls(type);
    for (int index : {kBasic, kJourney, kHex})
        mNavi->CmdQtFnCC()->QDispBB(index)->setChecked(index == type);
}

// All three forms from the records: the hex pane, its listing and the BASIC
// text, recoloured and counted again.
void EditWin::TakeQuestProgram(const QString& hex, const QString& basic)
{
    SetPaneText(mQHexEF, hex);
    RefreshQuestListing();
    SetProgramText(basic);
    if (mSyntaxBB->isChecked()) {
        mSyntaxTimer->stop();
        ChangeSyntaxColor(true, -1, -1);
    }
    mSyntaxAnalizeTimer->start();
    mCheckDataTimer->start();
    QTextCursor top(mQPrgEF->document());
    mQPrgEF->setTextCursor(top);
}

QuestProgram::Conversion EditWin::QuestRecords()
{
    EnsureAnalysed();
    return QuestProgram::FromTokens(mAnalysis.tokens);
}

QString EditWin::ConvBASICtoHEX()
{
    return QuestProgram::HexText(QuestRecords().records);
}

// While the BASIC text is shown it is the program: the records and their
// listing follow it.
void EditWin::RefreshQuestPanesFromBasic()
{
    if (mTargetOS != kQuestBoardType || mQEditType != kBasic)
        return;
    SetPaneText(mQHexEF, ConvBASICtoHEX());
    RefreshQuestListing();
}

// A click on a command line of the listing offers the line commands; one on
// the empty line after the commands, or below it, appends a command. The
// line is the one the text layout has under the click.
bool EditWin::QPrgEF_MouseDown(const QPoint& point, Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return true;
    const int line = mQPrgEF->cursorForPosition(point).blockNumber();
    const int commands = QuestLineEdit::CommandLines(mQPrgEF->toPlainText());
    const QPoint at = mQPrgEF->viewport()->mapToGlobal(point) - QPoint(kPickerOffset, kPickerOffset);
    const QPointer<EditWin> self(this);
    const QString hex = QuestHexText();
    std::optional<QString> edited;
    if (line < 0 || line >= commands) {
        const QString record = QuestPickerWindows::PickRecord(at, mQPrgEF->toPlainText());
        if (!self || mClosed || !QuestLineEdit::IsRecord(record))
            return false;
        edited = QuestLineEdit::Append(hex, record);
    } else {
        const QTextBlock block = mQPrgEF->document()->findBlockByNumber(line);
        QTextCursor highlight(block);
        highlight.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        mQPrgEF->setTextCursor(highlight);
        const int command = QuestPickerWindows::PickLineCommand(at);
        if (!self || mClosed)
            return false;
        if (command < 0) {
            mQPrgEF->setTextCursor(QTextCursor(block));
            return false;
        }
        if (command == QuestLineEdit::kCopy) {
            QGuiApplication::clipboard()->setText(QuestModule::PlainDigits(mQPrgEF->toPlainText()));
            return true;
        }
        QString record;
        if (command == QuestLineEdit::kModify || command == QuestLineEdit::kInsert) {
            record = QuestPickerWindows::PickRecord(at + QPoint(kRecordPickerBeside, 0), mQPrgEF->toPlainText());
            if (!self || mClosed || !QuestLineEdit::IsRecord(record))
                return false;
        }
        edited = QuestLineEdit::Apply(hex, line, command, record);
    }
    if (edited)
        TakeQuestProgram(*edited, QuestModule::ConvHextoJam(*edited));
    return false;
}

// The board's 512 bytes, one at a time and unchanged (10 and 13 are program
// data, never line ends), with a pause after each, in the board's turn; with
// local echo the terminal shows each byte in its views. A board that cannot
// be reached, a connection lost on the way (which the terminal tells of),
// the stop button and closing the editor end the upload where it stands.
void EditWin::SendToQuest()
{
    const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>();
    if (!terminal)
        return;
    const QPointer<EditWin> self(this);
    if (!terminal->ConnectForTransfer() || !self || mClosed)
        return;
    const QuestProgram::Conversion conversion = QuestRecords();
    if (!QuestProgram::AcceptRecords(conversion) || !self || mClosed || !terminal)
        return;
    const QByteArray bytes = QuestProgram::ImageBytes(conversion.records);
    const QString title = windowTitle();
    const int transfer = StartTransfer(1);
    QList<SendPiece> pieces{TransferBeginsStep(transfer, int(bytes.size())),
                            CommandPieces::Step(
                                [title] {
                                    if (const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>())
                                        terminal->BeginUpload(title);
                                },
                                0)};
    for (qsizetype index = 0; index < bytes.size(); ++index) {
        SendPiece piece{bytes.mid(index, 1), RbtModule::HexToZenKana(uchar(bytes[index])), kQuestBytePauseMs};
        piece.route = SendRoute::Raw;
        piece.action = [self, index] {
            if (self)
                self->ShowSendProgress(index + 1);
        };
        pieces.append(piece);
    }
    const bool sent = terminal->SendPiecesFor(this, pieces, [self, transfer](bool) {
        if (self)
            self->EndQuestTransfer(transfer);
    });
    if (!sent)
        EndQuestTransfer(transfer);
}

void EditWin::EndQuestTransfer(int transfer)
{
    EndTransfer(transfer);
    if (IsSending())
        return;
    mSendProgST->setText(QStringLiteral("0%"));
    mSendProgST->hide();
}

// The board's dump comes into the three panes through the wait window,
// which returns when it has closed.
void EditWin::ImportQuest()
{
    const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>();
    if (!terminal)
        return;
    const QPointer<EditWin> self(this);
    if (!terminal->ConnectForTransfer() || !self || !terminal || mClosed)
        return;
    QuestReqWin::instance()->StartWaitingData(terminal.get(), this);
}
