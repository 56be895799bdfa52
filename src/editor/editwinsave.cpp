// Saving the program in the form the save-type menu names: to the editor's
// own file when its ending suits the form, otherwise to a file the user
// chooses. Only a save that wrote the program in one of its own forms (text
// or memory image) marks it saved; a cancelled or failed save, and an
// export, leave it changed. Closing saves the program itself, never an
// export alone. An IchigonQuest program whose records do not fit the
// board's image is not saved in a form that holds them. A Memory save keeps
// every line the board holds (the memory image opened, or last saved) that
// still stands as it was shown, byte for byte, machine code and all, and
// types the others. A program the chosen form would not give back line for
// line (the character of code 10 or 13 written as a line end, or ending a
// typed line of the memory image, as 0 does there), a line of machine
// code the board holds that was changed, a line the board holds that the
// memory image would not keep where it stood (its number given twice or out
// of order), one holding code 10 or 13 that a text form would cut, or a
// line without a number that the memory image leaves out, is saved only
// when the user, asked, goes on; so is a Memory save into the editor's own
// file that holds no stack, which replaces that file whole. Each such
// question keeps the file on Return and Esc.
// With OnlineCB
// ticked, a new program's text and memory saves go to the editor's own
// upload file without asking, and every written file is handed to the
// upload window. A program whose file is a download no save has kept yet
// is saved unchanged too: the save keeps it (see DownloadFolder).

#include "editor/editwin.h"

#include "app/onlineupload.h"
#include "app/onlineuploadfile.h"
#include "boardtext/programsave.h"
#include "controls/txbbb.h"
#include "editor/programsaving.h"
#include "editor/questprogramfile.h"
#include "menus/mainmenumodel.h"
#include "menus/winmodule.h"
#include "online/downloadfile.h"
#include "panels/comquestfunkcc.h"
#include "panels/navicc.h"
#include "prefs/preferclass.h"
#include "quest/questlineedit.h"
#include "quest/questprogram.h"
#include "quest/questtoquest.h"
#include "services/localize.h"
#include "services/messageservice.h"
#include "services/savedialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QStringList>

#include <algorithm>

namespace {

FileChoice AskForFile(const ProgramSaving::Target& target)
{
    return AppModule::MySaveAsDialog(AppModule::gPref->mDATAFolder, Localize::kSelectAndSave(),
                                     target.suggestedName, Localize::kSave(), target.filter);
}

IJPKModule::ProgramFilePrefs FilePrefs()
{
    IJPKModule::ProgramFilePrefs prefs;
    prefs.basIsText = AppModule::gPref->mBASisText;
    prefs.dataFolder = AppModule::gPref->mDATAFolder;
    prefs.pictureForm = int(AppModule::gPref->mChrBW);
    return prefs;
}

} // namespace

void EditWin::SaveBB_Action()
{
    DoSave();
}

bool EditWin::DoSave()
{
    return SaveWithType(mSaveTypePU->currentIndex());
}

bool EditWin::SaveProgram()
{
    return SaveWithType(ProgramSaving::ProgramFormFor(mSaveTypePU->currentIndex(), mProgramSaveType));
}

bool EditWin::SaveWithType(int saveType)
{
    if (!QuestRecordsFitFor(saveType) || !LinesKeptOrAccepted(saveType))
        return false;
    if (mDocument.mFile.isEmpty() && onlineAccess().online) {
        // Without a place of its own to go, the upload asks the user as usual.
        const QString upload = OnlineUploadFile::UploadFile(mWinCount, saveType, mTargetOS);
        if (!upload.isEmpty())
            SetFile(upload);
    }
    const std::optional<ProgramSaving::Target> target = ProgramSaving::SaveTarget(
        saveType, mDocument.mFile, windowTitle(), mTargetOS, AppModule::gPref->mBASisText);
    if (!target)
        return false;
    QString file = target->file;
    if (target->asks()) {
        const FileChoice choice = AskForFile(*target);
        if (choice.isCancelled())
            return false;
        file = choice.path;
    } else if (!ReplacingAccepted(file, saveType)) {
        return false;
    }
    return SaveTo(file, saveType);
}

bool EditWin::DoSaveAs()
{
    const int saveType = mSaveTypePU->currentIndex();
    const std::optional<ProgramSaving::Target> target =
        ProgramSaving::SaveAsTarget(saveType, mDocument.mFile, int(mWinCount));
    if (!target)
        return DoSave();
    if (!QuestRecordsFitFor(saveType) || !LinesKeptOrAccepted(saveType))
        return false;
    const FileChoice choice = AskForFile(*target);
    if (choice.isCancelled())
        return false;
    return SaveTo(choice.path, saveType);
}

// The Journey and HEX forms hold the records themselves, which the board
// takes only as its 512-byte image, as a send does; the BASIC form and the
// memory image hold the text as typed.
bool EditWin::QuestRecordsFitFor(int saveType)
{
    if (mTargetOS != kQuestBoardType || saveType == ProgramSaving::kMemoryRow
        || !QuestProgramFile::HoldsRecords(mQEditType))
        return true;
    return QuestProgram::CheckFits(QuestLineEdit::Commands(QuestHexText()).size());
}

// The text types write the codes 10 and 13 as the bytes of a line end (the
// ASCII types also where the editor shows their characters), and the
// memory image ends a typed line at them and at a 0, writes a line of
// machine code the board holds as the editor shows it once it changed,
// keeps one line of each number in the order of the numbers, and leaves
// out a line without a number: the user hears of the line before the save,
// and may stop it. An IchigonQuest form that holds the records keeps the
// program in them.
bool EditWin::LinesKeptOrAccepted(int saveType)
{
    if (mTargetOS == kQuestBoardType && QuestProgramFile::HoldsRecords(mQEditType))
        return true;
    const QStringList questions = ProgramSaving::LinesChangedQuestions(saveType, ProgramText(), mDocument.mHeld);
    // Asked in turn: a No stops the save there.
    return std::ranges::all_of(questions, [](const QString& question) {
        return AppModule::AskBeforeOverwriting(question);
    });
}

// No dialog asked about the editor's own file: a save that would replace
// all of it where the user may think one slot is written, a Memory save
// into a file that holds no stack, asks first.
bool EditWin::ReplacingAccepted(const QString& file, int saveType)
{
    const QString question = ProgramSaving::ReplacedFileQuestion(saveType, file);
    return question.isEmpty() || AppModule::AskBeforeOverwriting(question);
}

// Writes the program to file; a text or memory save binds the editor to the
// file it wrote and marks the program saved. A written file of an online
// editor then goes to the upload window, which returns when it has closed.
bool EditWin::SaveTo(const QString& file, int saveType)
{
    const QString written = Write(file, saveType);
    OnlineUpload::HandOff(*this, written, !written.isEmpty());
    return !written.isEmpty();
}

QString EditWin::Write(const QString& file, int saveType)
{
    const QString text = ProgramText();
    // A memory image holds numbered lines only: no line naming the form.
    QuestProgramFile::Written body{text, false};
    if (saveType != ProgramSaving::kMemoryRow && mTargetOS == kQuestBoardType) {
        const bool readable = mNavi->CmdQtFnCC()->QSaveReadableCB()->isChecked();
        // The readable listing numbers its lines in plain digits; the
        // characters its PRINTs show stay the board's own.
        const QString listing =
            readable ? QuestModule::ConvHextoQuest(QuestHexText(), mShowQuestProg, mShowQuestStep,
                                                   QuestModule::LineDigits::Plain)
                     : mQPrgEF->toPlainText();
        body = QuestProgramFile::SaveText({mQEditType, text, listing, QuestHexText()},
                                          saveType >= ProgramSaving::kFirstExportRow, readable);
    }
    const QString written = IJPKModule::SaveIJPK(file, body.text, ProgramSaving::FileTypeName(saveType), saveType,
                                                 true, mTargetOS, body.readable, mProgNum, FilePrefs(),
                                                 mDocument.mHeld);
    if (written.isEmpty())
        return written;
    // What the user saved is theirs, wherever it lies: a download's folder
    // it went into stays, changed or not.
    DownloadFile::KeepFolderOf(written);
    if (saveType >= ProgramSaving::kFirstExportRow)
        return written;
    const bool renamed = written != mDocument.mFile;
    // Bound again also to the same file, whose folder, kept now, needs no
    // hold any more.
    SetFile(written);
    if (renamed)
        Retitle(written);
    mDocument.Saved(text);
    // The slot now holds those of the lines held that the save kept.
    if (saveType == ProgramSaving::kMemoryRow)
        mDocument.mHeld = mDocument.mHeld.KeptIn(text);
    MainMenuBar().NotifyStateChanged();
    return written;
}

void EditWin::SetFile(const QString& file)
{
    // The new folder is held before the old one is let go, which settles
    // the old one when nobody else holds it.
    std::unique_ptr<DownloadFolder> folder = DownloadFile::HoldFolderOf(file);
    mDocument.mFile = file;
    mDownloadFolder = std::move(folder);
}

void EditWin::Retitle(const QString& file)
{
    setWindowTitle(ProgramSaving::FileTitle(file, int(mWinCount)));
    WinModule::ChangeIJEditorTitle(this);
}

void EditWin::SaveTypePU_Open()
{
    const QStringList rows = ProgramSaving::SaveTypeRows(mTargetOS);
    for (qsizetype row = mSaveTypePU->count(); row < rows.size(); ++row)
        mSaveTypePU->addItem(rows.at(row));
    mSaveAsNumSaveTypePU = int(rows.indexOf(QStringLiteral("HTML")));
    mSaveTypePU->setCurrentIndex(IJPKModule::kSaveAsciiLF);
}

void EditWin::SaveTypePU_Change()
{
    const int row = mSaveTypePU->currentIndex();
    mSaveBB->setText(row < mSaveAsNumSaveTypePU ? Localize::kSaveSS() : Localize::kExportSS());
    mProgramSaveType = ProgramSaving::ProgramFormFor(row, mProgramSaveType);
    if (row == ProgramSaving::kMemoryRow) {
        MakeStackMemPopup(QString());
        SelectStackRow(mProgNum);
        mStackPM->show();
    } else {
        mStackPM->hide();
    }
}
