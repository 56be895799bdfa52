// What the terminal sends from its own controls: the hex field, the UART
// buttons, the clipboard button, keys typed into either view, and programs
// and text dropped on the text view (a program the board would not store as
// typed refused). Files dropped elsewhere on the window open in editors, as
// on the palette.

#include "terminal/termwin.h"

#include "app/commandpieces.h"
#include "app/pacedpieces.h"
#include "app/toolpalette.h"
#include "app/windowdirectory.h"
#include "boardtext/ijpkmodule.h"
#include "boardtext/programfile.h"
#include "boardtext/rbtmodule.h"
#include "controls/readableclipboard.h"
#include "controls/textareaex.h"
#include "controls/txbbb.h"
#include "panels/navicc.h"
#include "prefs/preferclass.h"
#include "services/appmodule.h"
#include "services/filetypes.h"
#include "services/messageservice.h"
#include "terminal/boardwaitbar.h"
#include "terminal/hexfield.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QUrl>

namespace {

// The files among dropped items that can be opened as programs: not folders.
QStringList DroppedFiles(const QMimeData* data)
{
    QStringList files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile())
            files << url.toLocalFile();
    }
    return files;
}

bool IsProgramFile(const QString& path)
{
    return FileTypes1::TXTBASIC().matches(path) || FileTypes1::MEMTYPE().matches(path)
        || FileTypes1::LFILE().matches(path);
}

} // namespace

void TermWin::HexSndEF_TextChange(const QString& text)
{
    mHexSndBB->setEnabled(!text.isEmpty());
    if (HexField::Refused(text).isEmpty()) {
        mHexSndData = text;
        return;
    }
    const int caret = mHexSndEF->cursorPosition();
    const QString cleaned = HexField::Cleaned(text);
    {
        const QSignalBlocker blocker(mHexSndEF);
        mHexSndEF->setText(cleaned);
        mHexSndEF->setCursorPosition(qMin(caret, int(cleaned.size())));
    }
    AppModule::Beep();
    HexSndEF_TextChange(cleaned);
}

void TermWin::HexSndBB_Action()
{
    mCore.SendHexField(mHexSndData);
}

void TermWin::UARTBB_Action(int index)
{
    // The break and the command go as one, so no other send comes between.
    mCore.SendPieces(CommandPieces::BreakIn(TerminalCore::kHidePauseMs)
                     + CommandPieces::TypedOnEmptyLines(QStringLiteral("UART") + mUARTBB[size_t(index)]->text() + u'\n',
                                                        TerminalCore::kPlainPauseMs, mNavi->TargetOS()));
}

void TermWin::ClipSndBB_Action()
{
    const QString text = ReadableClipboard::Text();
    if (!text.isEmpty())
        DoSend(text);
}

bool TermWin::eventFilter(QObject* watched, QEvent* event)
{
    const bool view = watched == mResEF || watched == mHexEF;
    if (view && event->type() == QEvent::KeyPress)
        return ViewKeyDown(static_cast<QKeyEvent*>(event));
    if (view && event->type() == QEvent::InputMethod)
        return ViewInputMethod(static_cast<QInputMethodEvent*>(event));
    if (watched == mResEF->viewport())
        return ResEF_DragEvent(event);
    return QWidget::eventFilter(watched, event);
}

void TermWin::ShowBoardWait(bool waiting)
{
    if (!waiting) {
        mBoardWaitBar->hide();
        return;
    }
    QString shown;
    for (const char byte : mCore.sendPath().shownLine())
        shown += RbtModule::HexToZenKana(uchar(byte));
    mBoardWaitBar->showWaiting(mCore.sequences().waitingLine(), shown);
}

bool TermWin::ViewKeyDown(QKeyEvent* key)
{
    // The clipboard keys stay the view's: Copy, Cut and Paste (which sends).
    if (ReadableClipboard::IsClipboardKey(key))
        return false;
    return mCore.TermKeyDown(key->key(), key->modifiers(), key->text());
}

bool TermWin::ViewInputMethod(QInputMethodEvent* input)
{
    // Text composed with an input method is typed like text from the keyboard.
    if (input->commitString().isEmpty())
        return false;
    mCore.TermKeyDown(0, Qt::NoModifier, input->commitString());
    return true;
}

bool TermWin::ResEF_DragEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (drag->mimeData()->hasUrls() || drag->mimeData()->hasText())
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        ResEF_DropObject(drop->mimeData());
        drop->acceptProposedAction();
        return true;
    }
    default:
        return false;
    }
}

void TermWin::ResEF_DropObject(const QMimeData* data)
{
    if (data->hasUrls()) {
        // Each program goes after the break, character by character, queued
        // whole so no other send comes between.
        QList<SendPiece> pieces;
        const bool basIsText = AppModule::gPref && AppModule::gPref->mBASisText;
        for (const QString& file : DroppedFiles(data)) {
            if (!FileTypes1::TXTBASIC().matches(file))
                continue;
            const IJPKModule::ProgramLoad load = IJPKModule::LoadIJPK(file, 0, basIsText);
            if (!load.isRead()) {
                if (!load.error.isEmpty())
                    AppModule::Message(load.error);
                continue;
            }
            // The program as an editor opened on the file holds it, typed as
            // the editor's Send types it; a line the board would not store as
            // typed is refused as every typed send refuses it. Nothing of the
            // drop goes then.
            const QString program = IJPKModule::U16toU8(load.text, true);
            if (!TerminalCore::AcceptsLines(program))
                return;
            pieces += CommandPieces::BreakIn(TerminalCore::kHidePauseMs);
            pieces += CommandPieces::TypedBytesOnEmptyLines(PacedPieces::ProgramBytes(program),
                                                            TerminalCore::kPlainPauseMs, mNavi->TargetOS());
        }
        if (!pieces.isEmpty())
            mCore.SendPieces(pieces);
        return;
    }
    // Dropped text is typed line by line, each on an empty line of the board.
    if (data->hasText() && TerminalCore::AcceptsLines(data->text()))
        mCore.SendPieces(CommandPieces::TypedOnEmptyLines(data->text(), TerminalCore::kPlainPauseMs,
                                                          mNavi->TargetOS()));
}

void TermWin::dragEnterEvent(QDragEnterEvent* event)
{
    for (const QString& file : DroppedFiles(event->mimeData())) {
        if (IsProgramFile(file)) {
            event->acceptProposedAction();
            return;
        }
    }
}

void TermWin::dropEvent(QDropEvent* event)
{
    if (!WindowDirectory::Has<ToolPalette>())
        return;
    const QStringList files = DroppedFiles(event->mimeData());
    event->acceptProposedAction();
    for (const QString& file : files) {
        if (const WindowLink<ToolPalette> palette = WindowDirectory::Get<ToolPalette>())
            palette->DoFileOpen(file);
    }
}
