/*
 * Runs each picker in a modal dialog chosen by its kind. While a dialog is open, mOpen maps its
 * picker to it, so a picker started from another finds its opener's window and opens beside it.
 * Run blocks until its dialog closes, so nested calls unwind from the last window to the first.
 */
#include "questwin/questpickerwindows.h"

#include "prefs/preferclass.h"
#include "quest/qdrawwin.h"
#include "quest/qmodifywin.h"
#include "quest/qnumwin.h"
#include "quest/qspelitemwin.h"
#include "questwin/questdrawdialog.h"
#include "questwin/questlistdialog.h"
#include "questwin/questnumdialog.h"

#include <memory>

namespace {

// The casts are unchecked, so PickerKind must agree with the picker's real class; a List, like a
// kind the switch doesn't name, is cast to QuestListPicker.
std::unique_ptr<QDialog> MakeDialog(QuestPicker& picker)
{
    switch (picker.PickerKind()) {
    case QuestPicker::Kind::Number: return std::make_unique<QuestNumDialog>(static_cast<QNumWin&>(picker));
    case QuestPicker::Kind::Dots: return std::make_unique<QuestDrawDialog>(static_cast<QDrawWin&>(picker));
    case QuestPicker::Kind::List: break;
    }
    return std::make_unique<QuestListDialog>(static_cast<QuestListPicker&>(picker));
}

} // namespace

QuestPickerWindows::QuestPickerWindows(const QPoint& topLeft) : mTopLeft(topLeft) {}

void QuestPickerWindows::Run(QuestPicker& picker, QuestPicker* parent)
{
    if (picker.IsClosed())
        return;
    const std::unique_ptr<QDialog> dialog = MakeDialog(picker);
    QDialog* opener = parent ? mOpen.value(parent) : nullptr;
    // right() is the last column inside the frame: an opener at x 100 and 200 wide ends at 299, so
    // the next opens at 300.
    dialog->move(opener ? QPoint(opener->frameGeometry().right() + 1, opener->frameGeometry().top()) : mTopLeft);
    QDialog* shown = dialog.get();
    picker.SetCloseHandler([shown] { shown->done(QDialog::Accepted); });
    mOpen.insert(&picker, shown);
    shown->exec();
    mOpen.remove(&picker);
    // The handler holds a bare pointer to the dialog, which dies on return while the picker lives
    // on with the caller.
    picker.SetCloseHandler({});
}

bool QuestPickerWindows::MicroDake() const
{
    return AppModule::gPref && AppModule::gPref->mQuestMicro == 1;
}

QString QuestPickerWindows::PickRecord(const QPoint& topLeft, const QString& listing)
{
    QuestPickerWindows windows(topLeft);
    return QSpelItemWin(windows).DoCmd(listing);
}

int QuestPickerWindows::PickLineCommand(const QPoint& topLeft)
{
    QuestPickerWindows windows(topLeft);
    return QModifyWin(windows).DoCmd();
}
