#include "editor/editwin.h"

#include "app/editorfactory.h"
#include "app/terminal.h"
#include "app/windowdirectory.h"
#include "controls/ijlistef.h"
#include "controls/txbbb.h"
#include "editor/editorkeys.h"
#include "editor/findwin.h"
#include "editor/programsaving.h"
#include "menus/mainmenumodel.h"
#include "menus/windowfront.h"
#include "menus/winmodule.h"
#include "online/downloadfolder.h"
#include "prefs/preferclass.h"
#include "services/appmodule.h"
#include "services/localize.h"
#include "services/messageservice.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QTimer>

EditWin::EditWin(int boardType, QWidget* parent)
    : QWidget(parent), mTargetOS(boardType), mDocument(boardType), mKeys(std::make_unique<EditorKeys>())
{
    // The navigation panel made with the controls opens for this board.
    AppModule::gTargetOS = boardType;
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Untitiled"));
    createControls();
    createSidePanel();
    createConnections();
    AddMenuHandlers();
    Open();
    // A new editor uploads where the last upload went, with that account;
    // the account's password stays in the secret store, from which the
    // upload window takes it when an upload starts.
    OnlineAccess access;
    access.mDwnURL = AppModule::gPref->mLastDwnURL;
    access.mFtpURL = AppModule::gPref->mLastFtpURL;
    access.mFtpUsr = AppModule::gPref->mLastFtpUsr;
    SetOnlineAccess(access);
}

EditWin::~EditWin() = default;

void EditWin::Register()
{
    EditorFactory::Set([](const EditorRequest& request) -> ProgramEditor* { return Make(request); });
}

EditWin* EditWin::Make(const EditorRequest& request)
{
    auto* editor = new EditWin(request.boardType);
    editor->show();
    editor->mWinCount = request.number;
    editor->setWindowTitle(request.title);
    if (!request.filePath.isEmpty())
        editor->SetFile(request.filePath);
    if (request.hasText) {
        // An opened program ends with a line end, as a typed one does.
        editor->SetProgramText(request.text.isEmpty() ? QString() : request.text + u'\n');
        editor->mDocument.Opened(request.filePath, editor->ProgramText());
        if (request.memorySaveType && !request.filePath.isEmpty())
            editor->TakeHeldLines(0);
    }
    if (editor->mTargetOS == kQuestBoardType) {
        // The panes are made from the program's records, whatever the file
        // held; the editor shows the form the file was saved from.
        editor->TakeQuestProgram(editor->ConvBASICtoHEX(), editor->ProgramText());
        editor->ChangeQuestDataType(request.questView);
    }
    if (request.hasText)
        editor->CheckDataTimer_Action();
    if (request.memorySaveType)
        editor->SaveTypePU()->setCurrentIndex(ProgramSaving::kMemoryRow);
    if (request.blackBackground) {
        editor->BwBB()->setChecked(true);
        editor->SetEditorBackColor(true);
    }
    if (request.syntaxColor) {
        editor->SyntaxBB()->setChecked(true);
        editor->ChangeSyntaxColor(true, -1, -1);
    }
    return editor;
}

void EditWin::ReplaceProgram(const QString& displayText)
{
    SetProgramText(displayText);
    if (AppModule::gPref->mEditorSyntaxColor == 1)
        ChangeSyntaxColor(true, -1, -1);
    show();
    raise();
    activateWindow();
}

void EditWin::closeEvent(QCloseEvent* event)
{
    if (Event_CancelClose()) {
        event->ignore();
        return;
    }
    Event_Close();
    event->accept();
}

// Whether the window stays open: an unsaved program asks first, also when the
// application quits, and stays when the user cancels or its save did not
// happen. Save writes the program itself, whatever export the save-type
// menu shows. The question comes with this editor in front and names it, so
// one that was minimised or behind others is never discarded unseen.
bool EditWin::Event_CancelClose()
{
    CheckDirty();
    if (!mDocument.mDirty)
        return false;
    WindowFront::Show(this);
    const QString question = windowTitle() + u'\n' + Localize::kSaveChangeBeforeClosing();
    switch (AppModule::AskSave(question, Localize::kDontSaveWillLost())) {
    case SaveAnswer::Save: return !SaveProgram();
    case SaveAnswer::DontSave: return false;
    case SaveAnswer::Cancel: return true;
    }
    return true;
}

void EditWin::Event_Close()
{
    mClosed = true;
    if (mFW)
        mFW->close();
    mSyntaxTimer->stop();
    mCheckDataTimer->stop();
    mSyntaxAnalizeTimer->stop();
    if (IsSending())
        StopSendBB_Action();
    WinModule::CloseIJEditorWin(this);
    MainMenuBar().NotifyStateChanged();
}

void EditWin::OnlineAccessChanged() { mOnlineCB->setChecked(onlineAccess().online); }

void EditWin::OnlineCB_Action(bool checked)
{
    OnlineAccess access = onlineAccess();
    access.online = checked;
    SetOnlineAccess(access);
}
