/*
 * Sets up the shared state an editor test runs against and takes it down again. The constructor
 * publishes the preferences and registers the windows, Make builds editors through the factory and
 * remembers them, and CloseAll removes the survivors. Editors go first on the way out, because the
 * destructor then withdraws the terminal and the preferences pointer.
 */
#include "editorfixture.h"

#include "testenvironment.h"

#include "editor/programsaving.h"

#include <QApplication>
#include <QTest>

EditorFixture::EditorFixture() : pref(std::make_unique<PreferClass>())
{
    AppModule::gPref = pref.get();
    WindowDirectory::Register<Terminal>([this] { return &terminal; });
    EditWin::Register();
}

EditorFixture::~EditorFixture()
{
    CloseAll();
    WindowDirectory::Unregister(Terminal::kWindow);
    AppModule::gPref = nullptr;
}

EditWin* EditorFixture::Make(int boardType, const QString& text, const QString& file, qint64 number)
{
    EditorRequest request;
    request.boardType = boardType;
    request.number = number;
    request.title = file.isEmpty() ? ProgramSaving::NewTitle(int(number)) : ProgramSaving::FileTitle(file, int(number));
    request.filePath = file;
    request.hasText = !file.isEmpty();
    request.text = text;
    auto* editor = static_cast<EditWin*>(EditorFactory::Make(request)->editorWindow());
    mEditors << editor;
    return editor;
}

void EditorFixture::CloseAll()
{
    for (const QPointer<EditWin>& editor : std::as_const(mEditors)) {
        if (!editor)
            continue;
        // One answer per open editor, needed only if it prompts; leftovers are cleared below so
        // they cannot answer a later prompt.
        messages.answers.enqueue(MessageAnswer::Alternate);
        editor->close();
    }
    mEditors.clear();
    messages.answers.clear();
    QTest::qWait(1);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
