#pragma once
// Small stand-ins for the windows the application's menu items open, which
// record what the application asked of them.

#include "menus/menucommandtarget.h"

#include <QMainWindow>
#include <QStringList>
#include <QWidget>

// The tool palette's operations, recorded.
class StubPalette : public QWidget {
    Q_OBJECT
public:
    QStringList calls;
    Q_INVOKABLE void DoFileNew(int boardType) { calls.append(QStringLiteral("DoFileNew %1").arg(boardType)); }
    Q_INVOKABLE void DoFileOpen(const QString& path) { calls.append(QStringLiteral("DoFileOpen ") + path); }
    Q_INVOKABLE void DoBasicCmd() { calls.append(QStringLiteral("DoBasicCmd")); }
    Q_INVOKABLE void DoPinAssign() { calls.append(QStringLiteral("DoPinAssign")); }
    Q_INVOKABLE void DoHTML() { calls.append(QStringLiteral("DoHTML")); }
    Q_INVOKABLE void DoData() { calls.append(QStringLiteral("DoData")); }
};

// The terminal's monitor switch.
class StubTerminal : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool mTermMonitor MEMBER mTermMonitor)
public:
    bool mTermMonitor = false;
};

// The screen monitor's panel, counting its refreshes.
class StubMonitorPanel : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    int refreshes = 0;
public slots:
    void monitorRefresh() { ++refreshes; }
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
