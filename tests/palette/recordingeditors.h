#pragma once
// A recording editor maker for the palette's tests: every editor the palette
// asks for is made as a small window that records its request and the
// programs put into it.

#include "app/editorfactory.h"
#include "app/programeditor.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class RecordingEditor : public QWidget, public ProgramEditor {
    Q_OBJECT
public:
    EditorRequest request;
    QStringList replaced;  // every ReplaceProgram text, in order
    OnlineAccess access;

    QWidget* editorWindow() override { return this; }
    void ReplaceProgram(const QString& displayText) override { replaced.append(displayText); }
    void AppendText(const QString&) override {}
    void ReceiveListing(const AcquiredListing& listing) override { ReplaceProgram(listing.text); }
    void ListingNotReceived() override {}
    OnlineAccess onlineAccess() const override { return access; }
    void SetOnlineAccess(const OnlineAccess& online) override { access = online; }
};

// Installs itself as the editor maker while it lives; the editors go with it.
class RecordingEditorMaker {
public:
    QList<QPointer<RecordingEditor>> made;

    RecordingEditorMaker()
    {
        EditorFactory::Set([this](const EditorRequest& request) {
            auto* editor = new RecordingEditor;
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
        for (const RecordingEditor* editor : made)
            list.append(editor ? editor->request.title : QString());
        return list;
    }
};
