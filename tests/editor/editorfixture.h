#pragma once
// What every editor window test stands on: test-mode folders, the board
// fonts, a preferences object, recorded dialogs, a terminal stand-in in the
// window directory, a temporary folder, and editors made as the palette
// makes them, closed again after each test.

#include "faketerminal.h"
#include "recordingmessageservice.h"

#include "app/editorfactory.h"
#include "app/windowdirectory.h"
#include "editor/editwin.h"
#include "prefs/preferclass.h"

#include <QList>
#include <QPointer>
#include <QTemporaryDir>

#include <memory>

class EditorFixture {
public:
    EditorFixture();
    ~EditorFixture();

    // An editor as the palette makes it: number, title, and for an opened
    // file its path and program.
    EditWin* Make(int boardType, const QString& text = QString(), const QString& file = QString(),
                  qint64 number = 1);
    // A file in the temporary folder.
    QString Path(const QString& name) const { return mDir.filePath(name); }
    // Closes every editor still open, answering "Don't Save" where asked.
    void CloseAll();

    std::unique_ptr<PreferClass> pref;
    RecordingMessageService messages;
    FakeTerminal terminal;

private:
    QTemporaryDir mDir;
    QList<QPointer<EditWin>> mEditors;
};
