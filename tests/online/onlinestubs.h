#pragma once
// A palette stand-in for the download window: it opens each file into a
// stub editor that records the file's path and its bytes when it was opened.

#include "app/toolpalette.h"
#include "support/stubprogrameditor.h"

#include <QFile>
#include <QList>
#include <QPointer>
#include <QWidget>

class StubOpeningPalette : public QWidget, public ToolPalette {
    Q_OBJECT
public:
    QList<QPointer<StubProgramEditor>> editors;

    ProgramEditor* DoFileOpen(const QString& path) override
    {
        auto* editor = new StubProgramEditor;
        editor->request.filePath = path;
        QFile read(path);
        editor->request.hasText = read.open(QIODevice::ReadOnly);
        if (editor->request.hasText)
            editor->request.text = QString::fromLatin1(read.readAll());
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
