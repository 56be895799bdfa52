#pragma once
// Small stand-ins for the windows the application's menu items open, which
// record what the application asked of them.

#include "app/preferencewindow.h"
#include "app/screenmonitor.h"
#include "faketerminal.h"
#include "app/toolpalette.h"
#include "menus/menucommandtarget.h"

#include <QMainWindow>
#include <QStringList>
#include <QWidget>

// The tool palette's operations, recorded.
class StubPalette : public QWidget, public ToolPalette {
    Q_OBJECT
public:
    QStringList calls;
    ProgramEditor* DoFileNew(int boardType) override
    {
        calls.append(QStringLiteral("DoFileNew %1").arg(boardType));
        return nullptr;
    }
    ProgramEditor* DoFileOpen(const QString& path) override
    {
        calls.append(QStringLiteral("DoFileOpen ") + path);
        return nullptr;
    }
    void DoBasicCmd() override { calls.append(QStringLiteral("DoBasicCmd")); }
    void DoPinAssign() override { calls.append(QStringLiteral("DoPinAssign")); }
    void DoHTML() override { calls.append(QStringLiteral("DoHTML")); }
    void DoData() override { calls.append(QStringLiteral("DoData")); }
    void SetRAVarBool(bool on) override { calls.append(QStringLiteral("SetRAVarBool %1").arg(on)); }
    void SetTermBtnIcon(bool connected) override { calls.append(QStringLiteral("SetTermBtnIcon %1").arg(connected)); }
    void MakeLinkMenu() override { calls.append(QStringLiteral("MakeLinkMenu")); }
};

// The screen monitor, counting its refreshes.
class StubMonitor : public QWidget, public ScreenMonitor {
    Q_OBJECT
public:
    int refreshes = 0;
    void monitorRefresh() override { ++refreshes; }
};

// The preferences window, recording the pages asked for.
class StubPreferences : public QWidget, public PreferenceWindow {
    Q_OBJECT
public:
    QList<int> pages;
    void NeedSetting(int page) override { pages.append(page); }
};

// A window answering menu items through its own handlers.
class StubMenuWindow : public QMainWindow, public MenuCommandTarget {
    Q_OBJECT
public:
    MenuHandlers handlers;
    const MenuHandlers& menuHandlers() const override { return handlers; }
};

// A control answering menu items through its own handlers.
class StubMenuControl : public QWidget, public MenuCommandTarget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    MenuHandlers handlers;
    const MenuHandlers& menuHandlers() const override { return handlers; }
};
