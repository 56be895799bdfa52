#pragma once
// Stand-ins for the windows the transfer windows talk to: a program editor
// that keeps its online fields, and a palette that opens files into such
// editors, recording what it was given.

#include "app/programeditor.h"
#include "app/toolpalette.h"

#include <QFile>
#include <QList>
#include <QPointer>
#include <QWidget>

class StubEditor : public QWidget, public ProgramEditor {
    Q_OBJECT
public:
    QString file;
    QByteArray content;  // the file's bytes when it was opened
    OnlineAccess access;

    QWidget* editorWindow() override { return this; }
    void ReplaceProgram(const QString&) override {}
    void AppendText(const QString&) override {}
    void ReceiveListing(const AcquiredListing&) override {}
    void ListingNotReceived() override {}
    OnlineAccess onlineAccess() const override { return access; }
    void SetOnlineAccess(const OnlineAccess& online) override { access = online; }
};

class StubOpeningPalette : public QWidget, public ToolPalette {
    Q_OBJECT
public:
    QList<QPointer<StubEditor>> editors;

    ProgramEditor* DoFileOpen(const QString& path) override
    {
        auto* editor = new StubEditor;
        editor->file = path;
        QFile read(path);
        if (read.open(QIODevice::ReadOnly))
            editor->content = read.readAll();
        editors.append(editor);
        return editor;
    }
    ProgramEditor* DoFileNew(int) override { return nullptr; }
    void DoBasicCmd() override {}
    void DoPinAssign() override {}
    void DoData() override {}
    void DoHTML() override {}
    void SetRAVarBool(bool) override {}
    void SetTermBtnIcon(bool) override {}
    void MakeLinkMenu() override {}
};
