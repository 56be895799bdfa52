// The editor's menu items: its twelve handlers, the eleven items it enables
// from its state, Undo, the history window, the number conversions of the
// selection and the find window.

#include "editor/editwin.h"

#include "app/pagesetuptext.h"
#include "boardtext/numbernotation.h"
#include "controls/ijlistef.h"
#include "editor/edithistwin.h"
#include "editor/editormenurules.h"
#include "editor/findwin.h"
#include "microbit/microbitmodule.h"
#include "microbit/microbitwin.h"
#include "prefs/preferclass.h"
#include "services/messageservice.h"
#include "syntax/numberselection.h"

#include <QPrintDialog>
#include <QPrinter>

void EditWin::AddMenuHandlers()
{
    const auto add = [this](const char* name, bool (EditWin::*action)()) {
        mMenuHandlers.add(QString::fromLatin1(name), [this, action](int) { return (this->*action)(); });
    };
    add("FileClose", &EditWin::_FileClose_Action);
    add("FileSave", &EditWin::_FileSave_Action);
    add("FileSaveAs", &EditWin::_FileSaveAs_Action);
    add("FilePrint", &EditWin::_FilePrint_Action);
    add("EditUndo", &EditWin::_EditUndo_Action);
    add("EditHistology", &EditWin::_EditHistology_Action);
    add("EdittoBIN", &EditWin::_EdittoBIN_Action);
    add("EdittoDEC", &EditWin::_EdittoDEC_Action);
    add("EdittoHEX", &EditWin::_EdittoHEX_Action);
    add("EdittoMIXD", &EditWin::_EdittoMIXD_Action);
    add("EdittoMIXH", &EditWin::_EdittoMIXH_Action);
    mMenuHandlers.add(QStringLiteral("EditFind"), [this](int index) { return _EditFind_Action(index); });
    mMenuHandlers.setEnabler([this](MenuEnabling& enabling) { Event_EnableMenuItems(enabling); });
}

// The eleven items follow the editor's state alone. Save follows the text
// as it stands, so a change the change check has not reached yet (a
// shortcut a moment after typing) counts already; the editor holds a
// download's folder for as long as no save has kept it.
void EditWin::Event_EnableMenuItems(MenuEnabling& enabling) const
{
    const QString text = ProgramText();
    const QTextCursor selection = ListEF->textCursor();
    EditorMenuRules::State state;
    state.dirty = mDocument.Differs(text);
    state.undoable = mDocument.CanUndo(text);
    state.historyCount = int(mDocument.mPastData.size());
    state.selectionLength = selection.selectionEnd() - selection.selectionStart();
    state.unkeptDownload = mDownloadFolder != nullptr;
    for (const EditorMenuRules::ItemState& item : EditorMenuRules::States(state))
        enabling.set(item.name, item.enabled);
}

bool EditWin::_FileClose_Action()
{
    close();
    return true;
}

bool EditWin::_FileSave_Action()
{
    FinishChangeCheck();
    DoSave();
    return true;
}

bool EditWin::_FileSaveAs_Action()
{
    DoSaveAs();
    return true;
}

bool EditWin::_FilePrint_Action()
{
    QPrinter printer(QPrinter::HighResolution);
    const QString& pageSetup = AppModule::gPref->mPageSetup;
    if (!pageSetup.isEmpty())
        printer.setPageLayout(PageSetupText::ToLayout(pageSetup, printer.pageLayout()));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        PrintTo(printer);
    return true;
}

bool EditWin::_EditUndo_Action()
{
    if (const std::optional<QString> restored = mDocument.Undo(ProgramText())) {
        SetProgramText(*restored);
        ChangeSyntaxColor(true, -1, -1);
    }
    return true;
}

bool EditWin::_EditHistology_Action()
{
    EditHistWin::instance()->ShowHistWin(this);
    return true;
}

// The numbers of the selection in another notation; board characters and
// everything else in the selection stay as they are. The user is told of
// the numbers that stay as written.
bool EditWin::ConvertNumbers(int mode)
{
    QTextCursor cursor = ListEF->textCursor();
    const QString program = ProgramText();
    const RegModule::SelectedNumbers converted =
        RegModule::ConvertSelectedNumbers(program, cursor.selectionStart(), cursor.selectionEnd(), mode, mMaxMem);
    const QStringView selected = QStringView(program).sliced(cursor.selectionStart(),
                                                             cursor.selectionEnd() - cursor.selectionStart());
    if (!converted.text.isEmpty() && converted.text != selected) {
        cursor.insertText(converted.text);
        ListEF->setTextCursor(cursor);
        ChangeSyntaxColor(false, -1, -1);
    }
    if (!converted.message.isEmpty())
        AppModule::Message(converted.message);
    return true;
}

bool EditWin::_EdittoBIN_Action() { return ConvertNumbers(IJPKModule::kToBinary); }

bool EditWin::_EdittoDEC_Action() { return ConvertNumbers(IJPKModule::kToDecimal); }

bool EditWin::_EdittoHEX_Action() { return ConvertNumbers(IJPKModule::kToHex); }

bool EditWin::_EdittoMIXD_Action() { return ConvertNumbers(IJPKModule::kToShorterDecimal); }

bool EditWin::_EdittoMIXH_Action() { return ConvertNumbers(IJPKModule::kToShorterHex); }

// The program as micro:bit JavaScript, on the clipboard and in the micro:bit
// window; the lists are made again only when the text changed since.
void EditWin::ListEFw_CopyAsMicroBitJS(IjListEF* area)
{
    Q_UNUSED(area)
    EnsureAnalysed();
    microbitWin::ShowConversion(MicroBitModule::Convert(mAnalysis.variables, mAnalysis.tokens));
}

bool EditWin::_EditFind_Action(int index)
{
    Q_UNUSED(index)
    if (!mFW) {
        mFW = new FindWin();
        mFW->SetEditWin(mTargetOS, this);
    }
    mFW->show();
    mFW->raise();
    mFW->activateWindow();
    return true;
}
