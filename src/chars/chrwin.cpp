#include "chars/chrwin.h"

#include "app/windowdirectory.h"
#include "chars/ijcharpanel.h"
#include "services/localize.h"
#include "terminal/monwin.h"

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
    setFocusProxy(mIJCharPcc);
}

void ChrWin::ChrWinShow(WindowName opener)
{
    QWidget* beside = nullptr;
    if (opener == WindowName::TermWin) {
        mIJCharPcc->mTw = WindowDirectory::Get<Terminal>();
        beside = mIJCharPcc->mTw.window();
    } else if (opener == WindowName::MonWin) {
        mIJCharPcc->mMw = MonWin::existing();
        beside = mIJCharPcc->mMw;
    }
    if (beside) {
        const QRect frame = beside->frameGeometry();
        move(frame.x() + frame.width() + kBesideGap, y());
    }
    show();
    raise();
    activateWindow();
    mIJCharPcc->setFocus(Qt::OtherFocusReason);
}
