#pragma once
// The terminal window in a test: the preferences in test-mode folders, a
// stand-in palette registered as the tool palette, the board simulator on a
// pseudo-terminal registered as a port, and one terminal window made anew
// for each test.

#include "app/windowdirectory.h"
#include "boardsettled.h"
#include "controls/textareaex.h"
#include "boardsim.h"
#include "connectionlost.h"
#include "prefs/preferclass.h"
#include "buildpaths.h"
#include "recordingmessageservice.h"
#include "services/appmodule.h"
#include "services/imageset.h"
#include "stubwindows.h"
#include "monitor/monwin.h"
#include "terminal/portlister.h"
#include "terminal/termwin.h"
#include "testenvironment.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

class TermWinBench {
public:
    static constexpr int kWaitMs = 5000;

    // Once per test program: clean folders, fonts and pictures, and the
    // terminal and monitor known to the window directory.
    static void SetUpProgram()
    {
        TestEnvironment::UseCleanStandardPaths();
        TestEnvironment::RegisterBoardFonts();
        ImageSet::SetFolder(BuildPaths::Resources());
        TermWin::Register();
        MonWin::Register();
    }

    explicit TermWinBench(const BoardSim::Options& options = {}) : board(options)
    {
        AppModule::InitLineEnds();
        AppModule::gTargetOS = 0;
        AppModule::gPref = &pref;
        QFile::remove(PreferClass::PreferFile());
        WindowDirectory::Register<ToolPalette>([this] { return palettePointer(); });
        palette.move(40, 60);
        palette.resize(200, 300);
        palette.show();
        started = board.start();
        if (started)
            PortLister::Register(board.portPath());
    }

    ~TermWinBench()
    {
        if (MonWin* monitor = MonWin::existing())
            monitor->close();
        delete TermWin::existing();
        QTest::qWait(1);
        if (started)
            PortLister::Unregister(board.portPath());
        WindowDirectory::Unregister(WindowName::toolwin);
        AppModule::gPref = nullptr;
        AppModule::InitLineEnds();
    }

    TermWin* terminal() { return TermWin::instance(); }

    // Connects to the simulated board through the window's own controls.
    bool connect()
    {
        TermWin* window = terminal();
        const int row = window->PortRows().indexOf(board.portPath());
        if (row < 0)
            return false;
        window->PortPM()->setCurrentIndex(row);
        window->ConnectPB()->click();
        return window->Connected();
    }

    // Connected to a board whose program is emptied, as most tests begin.
    bool connectToEmptyBoard() { return started && connect() && typeLine(u"NEW"_qs); }
    // The same with the board's screen cleared first, so that the terminal
    // knows the rows where lines are typed: a line typed where it does not
    // is read as typed, a guess that no send waits for while it says
    // nothing.
    bool connectToClearedBoard() { return connectToEmptyBoard() && typeLine(u"CLS"_qs); }

    // Types a line and Return at the terminal, and waits until the board has
    // taken it, as a user waits for the board's answer.
    bool typeLine(const QString& line)
    {
        QTest::keyClicks(terminal()->ResEF(), line);
        QTest::keyClick(terminal()->ResEF(), Qt::Key_Return);
        return settled();
    }

    // Until the user has been told that the connection was lost and the port
    // is closed (connectionlost.h).
    bool waitUntilLost() { return WaitUntilConnectionLost(terminal()->core(), messages, kWaitMs); }

    // Until the terminal has sent everything it holds and the board (or
    // another on a port of its own) has taken it all.
    bool settled() { return settled(board); }
    bool settled(const BoardSim& other) { return WaitUntilBoardSettled(terminal()->core(), other, kWaitMs); }

    // Until every send and held key has gone (however long the board paces
    // them) and the board has taken it all.
    bool allSent()
    {
        return QTest::qWaitFor([this] { return !terminal()->core().IsTyping(); }, 4 * kWaitMs) && settled();
    }

    // What the user was told, in order.
    QStringList told() const
    {
        QStringList told;
        for (const MessageRequest& message : messages.messages)
            told << message.message;
        return told;
    }

    // The text view as the core holds it, with its last batch handed on.
    QString textView()
    {
        terminal()->core().textView().flush();
        return terminal()->core().textView().text();
    }

    RecordingMessageService messages;
    PreferClass pref;
    StubPalette palette;
    BoardSim board;
    bool started = false;

private:
    StubPalette* palettePointer() { return &palette; }
};
