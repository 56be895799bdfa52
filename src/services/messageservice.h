#pragma once
// Every message box, question, file dialog, the about box, the page setup
// and every beep go through the current MessageService. The program installs the widget one; tests install a
// recorder, so no test ever waits on a modal dialog.
//
// One dialog at a time: a notice (a message with its OK button alone) that
// comes while another dialog waits for the user, from a timer or the board
// meanwhile, is held and shown when that dialog has closed, so it never
// stands over a question that is still open.

#include <QColor>
#include <QPageLayout>
#include <QString>
#include <QStringList>

enum class MessageIcon { Note, Question, Caution, Stop };

// A message dialog with up to three buttons. An empty caption hides that button.
struct MessageRequest {
    MessageIcon icon = MessageIcon::Note;
    QString message;
    QString explanation;
    QString actionCaption = QStringLiteral("OK");  // the default button, unless destructive
    QString alternateCaption;
    QString cancelCaption;
    // The action replaces or deletes something: the cancel button is then
    // the default, so that Return, like Esc, keeps it.
    bool destructive = false;
};

enum class MessageAnswer { Action, Alternate, Cancel };

enum class SaveAnswer { Save, DontSave, Cancel };

// An open, save or folder dialog. filters are Qt name filters
// ("Text (*.txt *.bas)"); the first is selected.
struct FileDialogRequest {
    QString title;
    QString prompt;
    QString folder;         // empty: the user's documents folder
    QString suggestedName;  // save dialogs only
    QStringList filters;

    // The folder the dialog opens in: folder, or the user's documents folder
    // when it is empty.
    QString startFolder() const;
};

// What a file dialog returned: an empty path means the user cancelled.
struct FileChoice {
    QString path;
    QString filter;  // the filter the user chose, one of the request's
    bool isCancelled() const { return path.isEmpty(); }
};

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual MessageAnswer show(const MessageRequest& request) = 0;
    virtual FileChoice openFile(const FileDialogRequest& request) = 0;
    // The name as the user typed it; the dialog asks about no file there
    // (the file written, and the question before it is replaced, come
    // after it: savedfile.h).
    virtual FileChoice saveFile(const FileDialogRequest& request) = 0;
    virtual QString chooseFolder(const FileDialogRequest& request) = 0;
    // The program's about box, until the user closes it.
    virtual void showAbout() = 0;
    // The page setup dialog on layout (an invalid layout: the printer's own).
    // True when the user confirmed; layout then holds the choice.
    virtual bool pageSetup(QPageLayout& layout) = 0;
    // The colour dialog with a prompt, starting on initial: the colour the
    // user chose, an invalid colour when the dialog was cancelled.
    virtual QColor chooseColor(const QString& prompt, const QColor& initial) = 0;
    virtual void beep() = 0;
};

namespace AppModule {

// The service in use, through the one-dialog-at-a-time rule above; a save
// dialog's answer is the file as it will be written (savedfile.h). Until
// one is installed, a silent one answers every dialog with its default
// button, cancels every file dialog and the page setup, and shows no about
// box.
MessageService& Messages();
// Installs service (not owned; nullptr restores the silent one).
void SetMessageService(MessageService* service);

// Shorthands for the common dialogs.
void Message(const QString& message, const QString& explanation = QString());
// A question with Yes (true) and No; the caution icon warns of what Yes
// does, the question icon only asks.
bool AskYesNo(const QString& message, const QString& explanation = QString(),
              MessageIcon icon = MessageIcon::Caution);
// The same for a question whose Yes replaces or deletes something (a file,
// a slot): No is its default button, so Return and Esc both keep it.
bool AskBeforeOverwriting(const QString& message, const QString& explanation = QString());
SaveAnswer AskSave(const QString& message, const QString& explanation = QString());
void Beep();

// path with the first extension of the chosen name filter ("Url TYPE (*.url)")
// added when the user typed a name without one, so the file is known by its
// type when opened again. Dots and blanks at the end of the name are no
// ending and are dropped: "game." and "game " are written as game.txt,
// "game.txt." as game.txt.
QString WithChosenExtension(const QString& path, const QString& nameFilter);

} // namespace AppModule
