// The terminal's connection and its port settings: the port list and its
// rescan, the connect toggle with what it remembers, the baud rate, the send
// line end, local echo, the display switch and the tabs; a port that goes
// away, and lending the port to the firmware writers.

#include "terminal/termwin.h"

#include "app/toolpalette.h"
#include "app/windowdirectory.h"
#include "controls/textareaex.h"
#include "prefs/preferclass.h"
#include "services/appmodule.h"
#include "services/localize.h"
#include "services/messageservice.h"
#include "terminal/portlister.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("TermWin", text);
}

} // namespace

void TermWin::MakeSerialPortPopupMenu()
{
    const PortLister::Remembered remembered =
        AppModule::gPref ? AppModule::gPref->mPortName : PortLister::Remembered();
    const QList<PortEntry> ports = PortLister::Ports(remembered);
    const QSignalBlocker blocker(mPortPM);
    mPortPM->clear();
    for (const PortEntry& port : ports)
        mPortPM->addItem(port.name);
    mPortPM->setCurrentIndex(PortLister::PreselectedRow(ports, remembered));
}

void TermWin::BaudPM_Open()
{
    if (!AppModule::gPref)
        return;
    const int row = mBaudPM->findText(AppModule::gPref->mLastBaudRate);
    if (row >= 0)
        mBaudPM->setCurrentIndex(row);
}

bool TermWin::Connected() const
{
    return mCore.MySerial().isOpen();
}

void TermWin::DoConnect(const QString& portName)
{
    if (Connected()) {
        RbPortClose();
        return;
    }
    const QString name = portName.isEmpty() ? mPortPM->currentText().trimmed() : portName;
    if (!RbPortOpen(name))
        return;
    MemoPortInfo(name);
    // A typed port is a row from now on, as it will be after a rescan.
    if (mPortPM->findText(name) < 0)
        MakeSerialPortPopupMenu();
}

void TermWin::DoDisconnect()
{
    if (Connected())
        DoConnect();
}

bool TermWin::RbPortOpen(const QString& portName)
{
    if (Connected())
        return true;
    const QString location = PortLister::LocationOf(portName);
    if (location.isEmpty() || !AppModule::gPref) {
        AppModule::Beep();
        return false;
    }
    const SerialSettings settings =
        SerialSettings::FromPreferences(*AppModule::gPref, location, mBaudPM->currentText());
    if (!mCore.MySerial().open(settings)) {
        AppModule::Beep();
        return false;
    }
    return true;
}

void TermWin::RbPortClose()
{
    mCore.MySerial().close();
    ShowConnection();
}

void TermWin::MemoPortInfo(const QString& portName)
{
    if (!AppModule::gPref)
        return;
    PortLister::Remember(AppModule::gPref->mPortName, portName);
    AppModule::gPref->mLastBaudRate = mBaudPM->currentText();
    AppModule::gPref->WriteData();
}

void TermWin::ShowConnection()
{
    const bool connected = Connected();
    mConnectPB->setText(connected ? Localize::kDisconnect() : Localize::kConnect());
    if (WindowDirectory::Has<ToolPalette>()) {
        if (const WindowLink<ToolPalette> palette = WindowDirectory::Get<ToolPalette>())
            palette->SetTermBtnIcon(connected);
    }
}

void TermWin::ConnectionLost(const QString& reason)
{
    ShowConnection();
    AppModule::Message(Tr("The connection to the board was lost."), reason);
}

// A port that takes none of the bytes sent (flow control held, a device
// that stopped reading) is shown in the title; what was sent waits in order
// and goes when the port takes it again, or is dropped by a disconnect.
void TermWin::ShowStuck(bool stuck)
{
    setWindowTitle(stuck ? Tr("%1 (the port takes nothing: sent bytes wait)").arg(Localize::kTerminalCenter())
                         : Localize::kTerminalCenter());
}

bool TermWin::ConnectForTransfer()
{
    if (mCore.sendPath().canDeliver())
        return true;
    DoConnect();
    if (!Connected()) {
        AppModule::Message(Localize::kNotConnectedP());
        return false;
    }
    // The board takes a moment after the port opens; the window lives on
    // until the program ends, but the port may go meanwhile.
    const QPointer<TermWin> self(this);
    AppModule::DoEvents(kWakeMs);
    if (!self || !self->Connected()) {
        AppModule::Message(Localize::kNotConnectedP());
        return false;
    }
    return true;
}

QStringList TermWin::PortRows() const
{
    QStringList rows;
    for (int row = 0; row < mPortPM->count(); ++row)
        rows << mPortPM->itemText(row);
    return rows;
}

int TermWin::SelectedPortRow() const
{
    return mPortPM->currentIndex();
}

QString TermWin::ReleasePort()
{
    if (!Connected())
        return {};
    const QString location = mCore.MySerial().location();
    QString name = mPortPM->currentText();
    for (const PortEntry& port : PortLister::Ports()) {
        if (port.location == location)
            name = port.name;
    }
    DoConnect();
    return name;
}

bool TermWin::TakePortBack(const QString& portName)
{
    if (portName.isEmpty() || Connected())
        return Connected();
    if (RbPortOpen(portName)) {
        MemoPortInfo(portName);
        return true;
    }
    AppModule::Message(Tr("The port %1 could not be opened again.").arg(portName),
                       mCore.MySerial().errorString());
    return false;
}

void TermWin::PortPM_Change()
{
    mConnectPB->setText(Connected() ? Localize::kDisconnect() : Localize::kConnect());
}

void TermWin::ConnectPB_Action()
{
    DoConnect();
}

void TermWin::EOLCodePM_Change(int row)
{
    static const QByteArray kLineEnds[] = {QByteArrayLiteral("\r\n"), QByteArrayLiteral("\r"),
                                           QByteArrayLiteral("\n")};
    if (row < 0 || row > 2)
        return;
    mReturnCode = kLineEnds[row];
    AppModule::gRTR = mReturnCode;
}

void TermWin::EchoCh_Action(bool on)
{
    if (AppModule::gPref)
        AppModule::gPref->mEchoBack = on;
    mCore.setLocalEcho(on);
}

void TermWin::TTCh_Action(bool on)
{
    mCore.receiver().setDisplayOn(on);
}

void TermWin::TabPanel1_Change(int tab)
{
    if (tab == 0)
        mResEF->setFocus();
    else
        mHexEF->setFocus();
}
