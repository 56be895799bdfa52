#pragma once
// What the palette, the terminal and the utilities ask of a program editor
// (one window per program), whatever window class implements it.

#include "app/listingreceiver.h"
#include "app/onlineaccess.h"

class QWidget;

class ProgramEditor : public ListingReceiver {
public:
    // The editor's window, to show it or to hold it by QPointer across a wait.
    virtual QWidget* editorWindow() = 0;
    // Replaces the whole program with a text brought from elsewhere (display
    // text, LF line ends): the board's listing, the web emulator's program, a
    // conversion's result. It counts as a change (the saved copy stays), is
    // coloured when colouring is on, and the window comes to the front.
    virtual void ReplaceProgram(const QString& displayText) = 0;
    // Appends display text at the end of the program as if typed there (the
    // character chart): an ordinary change of the text.
    virtual void AppendText(const QString& displayText) = 0;
    // The editor's site, name and FTP account and its OnlineCB, which the
    // download window sets for a downloaded program and the upload window
    // reads and writes back. Every editor keeps them the same way; a window
    // that shows them hears of each change through OnlineAccessChanged.
    OnlineAccess onlineAccess() const { return mOnlineAccess; }
    void SetOnlineAccess(const OnlineAccess& access)
    {
        mOnlineAccess = access;
        OnlineAccessChanged();
    }

protected:
    virtual void OnlineAccessChanged() {}

private:
    OnlineAccess mOnlineAccess;
};
