#pragma once
// A recording editor maker for the palette's tests: every editor the palette
// asks for is made as a small window that records its request and the
// programs put into it.

#include "app/editorfactory.h"
#include "support/stubprogrameditor.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

// Installs itself as the editor maker while it lives; the editors go with it.
class RecordingEditorMaker {
public:
    QList<QPointer<StubProgramEditor>> made;

    RecordingEditorMaker()
    {
        EditorFactory::Set([this](const EditorRequest& request) {
            auto* editor = new StubProgramEditor;
            editor->request = request;
            editor->setWindowTitle(request.title);
            editor->show();
            made.append(editor);
            return editor;
        });
    }
    ~RecordingEditorMaker()
    {
        EditorFactory::Set({});
        qDeleteAll(made);
    }
    RecordingEditorMaker(const RecordingEditorMaker&) = delete;
    RecordingEditorMaker& operator=(const RecordingEditorMaker&) = delete;

    QStringList titles() const
    {
        QStringList list;
        for (const StubProgramEditor* editor : made)
            list.append(editor ? editor->request.title : QString());
        return list;
    }
};
