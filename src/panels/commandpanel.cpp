/*
 * Creates and places the controls for the derived panels and turns each press into something sent
 * or edited. Every button reports its index to CmdBB_Action, which picks one of three roads: a
 * stored user command, a renumbering of the editor's text, or the button's own caption. Both
 * sending roads first refuse text that cannot be typed, then warn about changed characters, and
 * only then build the pieces for the terminal. Terminal and editor are held as guarded pointers
 * and tested at the press, since either may be unset or already destroyed.
 */
#include "panels/commandpanel.h"

#include "app/commandpieces.h"
#include "app/terminallink.h"
#include "boardtext/rbtmodule.h"
#include "boardtext/typedcodes.h"
#include "controls/locklayout.h"
#include "panels/panelcommand.h"
#include "panels/usercommand.h"
#include "prefs/preferclass.h"
#include "services/appmodule.h"
#include "services/messageservice.h"
#include "syntax/renumbering.h"
#include "syntax/renumfield.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include <algorithm>

namespace {
constexpr int kFieldPixels = 11;
constexpr int kPopupPixels = 10;
constexpr LockEdges kLeftTop = LockEdge::Left | LockEdge::Top;

void SetPixelSize(QWidget* widget, int pixels)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

// One getter shared by all panels, created on first use. It starts empty, and SendCaption tests
// for that before calling it.
CommandPanel::MonitorStepsGetter& MonitorSteps()
{
    static CommandPanel::MonitorStepsGetter getter;
    return getter;
}

// A character the board has no code for is typed as the other roads type
// it, left out or replaced, and the user hears which.
void TellChangedCharacter(const QString& command, const QString& typed)
{
    if (const QString warning = RbtModule::ChangedCharacterInCommandWarning(command, typed); !warning.isEmpty())
        AppModule::Message(warning);
}

} // namespace

void CommandPanel::SetMonitorSteps(MonitorStepsGetter getter)
{
    MonitorSteps() = std::move(getter);
}

CommandPanel::CommandPanel(int boardType, bool breakFirst, QWidget* parent)
    : QWidget(parent), mBoardType(boardType), mBreakFirst(breakFirst)
{
    resize(kDesignSize);
    mLayout = new LockLayout(kDesignSize, this);
}

void CommandPanel::SetTw(TerminalLink* terminal)
{
    mTw = terminal;
}

TerminalLink* CommandPanel::Tw() const
{
    return mTw;
}

QPlainTextEdit* CommandPanel::EF() const
{
    return mEF;
}

void CommandPanel::SetEF(QPlainTextEdit* area)
{
    mEF = area;
}

// The caption is read again at each press, so later setText calls change what is sent. The index
// must be below kButtonCount, because the array access does not check it, and must be used once,
// or the earlier button is lost to CmdBB.
QPushButton* CommandPanel::AddButton(int index, const QString& caption, const QRect& rect, const QString& toolTip)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QStringLiteral("CmdBB%1").arg(index));
    button->setToolTip(toolTip);
    mLayout->Place(button, rect, kLeftTop);
    connect(button, &QPushButton::clicked, this, [this, index] { CmdBB_Action(index); });
    mCmdBB[size_t(index)] = button;
    return button;
}

QLineEdit* CommandPanel::AddRange(int index, const QString& text, const QRect& rect)
{
    QLineEdit* field = AddField("ListRangeST", QString(), rect);
    // Replaces the name all range fields would share, so index 3 is found as "ListRangeST3".
    field->setObjectName(QStringLiteral("ListRangeST%1").arg(index));
    field->setText(text);
    field->setAlignment(Qt::AlignRight);
    mListRangeST[size_t(index)] = field;
    return field;
}

QLineEdit* CommandPanel::AddField(const char* name, const QString& hint, const QRect& rect)
{
    auto* field = new QLineEdit(this);
    field->setObjectName(QLatin1String(name));
    field->setPlaceholderText(hint);
    SetPixelSize(field, kFieldPixels);
    mLayout->Place(field, rect, kLeftTop);
    return field;
}

QComboBox* CommandPanel::AddPopup(const char* name, const QStringList& rows, const QRect& rect)
{
    auto* popup = new QComboBox(this);
    popup->setObjectName(QLatin1String(name));
    popup->addItems(rows);
    // Undoes the automatic choice of row 0. The derived panels connect their handlers later, so
    // none of them hears this.
    popup->setCurrentIndex(-1);
    SetPixelSize(popup, kPopupPixels);
    mLayout->Place(popup, rect, kLeftTop);
    return popup;
}

QLabel* CommandPanel::AddLabel(const char* name, bool bold, const QRect& rect)
{
    auto* label = new QLabel(QStringLiteral("-"), this);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPixelSize(kFieldPixels);
    font.setBold(bold);
    label->setFont(font);
    mLayout->Place(label, rect, kLeftTop);
    return label;
}

// An explicit hide outlasts the showing of the parent, so a parked control does not appear along
// with the panel.
void CommandPanel::Park(QWidget* control)
{
    control->hide();
    control->setFocusPolicy(Qt::NoFocus);
}

// When a row was chosen, this emits currentIndexChanged with -1, so a connected handler has to
// ignore negative indexes or it would act on an empty row.
void CommandPanel::ClearChoice(QComboBox* popup)
{
    popup->setCurrentIndex(-1);
}

// Indexes 15 to 19 become user commands 0 to 4. The renumber button without an editor falls
// through to the last line and sends its caption like any other button.
void CommandPanel::CmdBB_Action(int index)
{
    if (index >= kFirstUser && index <= kLastUser) {
        SendUserCommand(index - kFirstUser);
        return;
    }
    if (index == kRenumButton && mEF) {
        Renumber();
        return;
    }
    SendCaption(CmdBB(index)->text(), index == kRunButton);
}

void CommandPanel::Renumber()
{
    // A step that is no number, or below 1, renumbers by 1.
    const int step = std::max(RegModule::RenumFieldValue(mStepEF->text()), 1);
    const RegModule::RenumResult result = RegModule::RegRenum(mEF->toPlainText(), step);
    if (result.refused) {
        // A refusal leaves the editor's text as it is. The reason is still shown, because the
        // message below is handled for every outcome.
        AppModule::Beep();
    } else if (result.text != mEF->toPlainText()) {
        // One edit over the whole text, so a single undo brings the old
        // numbers back.
        QTextCursor cursor(mEF->document());
        cursor.select(QTextCursor::Document);
        cursor.insertText(result.text);
    }
    if (!result.message.isEmpty())
        AppModule::Message(result.message);
}

// The number counts from 0. Without preferences or a terminal the press ends here, with no
// message.
void CommandPanel::SendUserCommand(int number)
{
    if (!AppModule::gPref || !mTw)
        return;
    const QString command = AppModule::gPref->mUserCmd.at(size_t(number));
    // A negative result means that nothing was found. Code 0 counts as a find, hence the
    // comparison with >= 0.
    if (const int code = UserCommand::FirstUntypableCode(command); code >= 0) {
        AppModule::Message(RbtModule::UntypableCommandRefusal(command, code));
        return;
    }
    TellChangedCharacter(command, UserCommand::Text(command));
    const QByteArray bytes = UserCommand::Bytes(command);
    if (bytes.isEmpty())
        return;
    // Keys alone (an arrow) go where the board's cursor is; command lines
    // each on an empty line.
    mTw->SendPieces(UserCommand::TypesCommandLine(command)
                        ? CommandPieces::TypedBytesOnEmptyLines(bytes, PanelCommand::kTypePauseMs, mBoardType)
                        : CommandPieces::TypedBytes(bytes, PanelCommand::kTypePauseMs));
}

void CommandPanel::SendCaption(const QString& caption, bool runs)
{
    // The caption, which the user may have typed into, is typed as a command
    // line: one the board's line editor would change is not typed at all.
    if (const int code = TypedCodes::FirstUntypable(RbtModule::MakeSendData(caption)); code >= 0) {
        AppModule::Message(RbtModule::UntypableCommandRefusal(caption, code));
        return;
    }
    TellChangedCharacter(caption, caption);
    // With no getter set, default steps are used, so sending does not depend on a monitor ever
    // having been opened.
    const PanelCommand::MonitorSteps monitor = MonitorSteps() ? MonitorSteps()(runs) : PanelCommand::MonitorSteps();
    const QList<SendPiece> pieces = PanelCommand::Caption(caption, mBreakFirst, mBoardType, monitor);
    // The test of mTw comes first, so SendPieces is not called on a null terminal. With no
    // terminal, or when SendPieces returns false, the same pieces go to RunActions instead.
    if (!mTw || !mTw->SendPieces(pieces))
        CommandPieces::RunActions(pieces);
}
