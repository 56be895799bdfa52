/*
 * Opening a chart takes two steps: a ChrWinShow overload stores the target in the panel's matching
 * link, then ShowBeside places the window, shows it and gives the panel the keyboard. A call sets
 * at most one link and leaves the others as they were. Closing deletes the window, which clears
 * the guarded pointer to the shared chart, so the next instance() builds another.
 */
#include "chars/chrwin.h"

#include "app/webemulatorfactory.h"
#include "app/windowdirectory.h"
#include "chars/ijcharpanel.h"
#include "monitor/monwin.h"
#include "services/localize.h"

#include <QPointer>

namespace {
QPointer<ChrWin> sChrWin;
}

ChrWin* ChrWin::instance()
{
    if (!sChrWin) {
        auto* window = new ChrWin();
        sChrWin = window;
        window->show();
    }
    return sChrWin;
}

void ChrWin::Register()
{
    WindowDirectory::Register<CharChart>(&ChrWin::instance);
    WebEmulatorFactory::SetChartOpener([](WebEmulator* bridge) -> QWidget* { return OpenFor(bridge); });
}

ChrWin* ChrWin::OpenFor(WebEmulator* bridge)
{
    // Not stored in sChrWin, so this window stays apart from the shared chart; it deletes itself
    // on closing.
    auto* window = new ChrWin();
    window->ChrWinShow(bridge);
    return window;
}

// A floating window above the program's windows, without title-bar buttons
// and not resizable.
ChrWin::ChrWin(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Localize::kCharSend());
    setFixedSize(kContentSize);
    mIJCharPcc = new IJCharPanel(this);
    mIJCharPcc->setObjectName(QStringLiteral("IJCharPcc"));
    mIJCharPcc->setGeometry(QRect(QPoint(0, 0), kContentSize));
    mIJCharPcc->mCw = this;
    // Focus given to the window goes on to the panel, which is where keys are handled.
    setFocusProxy(mIJCharPcc);
}

void ChrWin::ChrWinShow(WindowName opener)
{
    // Stays null for any other opener, and the chart then appears without being moved.
    QWidget* beside = nullptr;
    if (opener == WindowName::TermWin) {
        mIJCharPcc->mTw = WindowDirectory::Get<Terminal>();
        beside = mIJCharPcc->mTw.window();
    } else if (opener == WindowName::MonWin) {
        mIJCharPcc->mMw = MonWin::existing();
        beside = mIJCharPcc->mMw;
    }
    ShowBeside(beside);
}

void ChrWin::ChrWinShow(ProgramEditor* editor)
{
    QWidget* window = editor ? editor->editorWindow() : nullptr;
    mIJCharPcc->mIw = WindowLink<ProgramEditor>(window, editor);
    ShowBeside(window);
}

void ChrWin::ChrWinShow(WebEmulator* bridge)
{
    QWidget* window = bridge ? bridge->emulatorWindow() : nullptr;
    mIJCharPcc->mIJw = WindowLink<WebEmulator>(window, bridge);
    ShowBeside(window);
}

void ChrWin::ShowBeside(const QWidget* beside)
{
    if (beside) {
        // frameGeometry includes the window borders: a frame at x 100 and 500 wide puts the chart
        // at 610.
        const QRect frame = beside->frameGeometry();
        move(frame.x() + frame.width() + kBesideGap, y());
    }
    show();
    raise();
    activateWindow();
    mIJCharPcc->setFocus(Qt::OtherFocusReason);
}
