/*
 * Forwards key pad input to the terminal and mode keys to the monitor, looking up the window
 * afresh on each call, so no pointer is kept to a window that may close. When the lookup yields
 * nothing, the key is dropped.
 */
#include "editor/editorkeys.h"

#include "app/terminal.h"
#include "app/windowdirectory.h"
#include "monitor/moncc.h"
#include "monitor/monwin.h"

void EditorKeys::DoSendHexAsc(const QByteArray& raw, const QString& display)
{
    if (const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>())
        terminal->TypeKeys(raw, display);
}

void EditorKeys::DoSendHex(const QByteArray& raw)
{
    if (const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>())
        terminal->TypeKeys(raw, QString());  // an empty echo: the hex view alone shows it
}

bool EditorKeys::DoSendPlain(const QString& text)
{
    const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>();
    // False also when there is no terminal to send to.
    return terminal && terminal->DoSendPlain(text);
}

void EditorKeys::MonitorDoINS()
{
    if (MonWin* monitor = MonWin::existing())
        monitor->mcc()->DoINS();
}

void EditorKeys::MonitorDoESC()
{
    if (MonWin* monitor = MonWin::existing())
        monitor->mcc()->DoESC();
}
