/*
 * Sends dialogs through one wrapper to the installed service and builds the common questions on
 * top. The helpers fill a MessageRequest and pass it to Messages(), whose wrapper counts open
 * dialogs, calls gService and then shows the notices held meanwhile. The wrapper reads gService at
 * each call, so a newly installed service takes over with the next dialog. Pointer, count and
 * queue have no lock and belong to the thread that shows dialogs.
 */
#include "services/messageservice.h"

#include "services/localize.h"
#include "services/savedfile.h"

#include <QCoreApplication>
#include <QList>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

class SilentMessageService final : public MessageService {
public:
    // AskYesNo thus gets true and AskSave gets Save, while AskBeforeOverwriting, which is
    // destructive and has a cancel caption, gets false.
    MessageAnswer show(const MessageRequest& request) override
    {
        return request.destructive && !request.cancelCaption.isEmpty() ? MessageAnswer::Cancel : MessageAnswer::Action;
    }
    // An empty path reads as cancelled, as does the invalid colour below.
    FileChoice openFile(const FileDialogRequest&) override { return {}; }
    FileChoice saveFile(const FileDialogRequest&) override { return {}; }
    QString chooseFolder(const FileDialogRequest&) override { return {}; }
    void showAbout() override {}
    bool pageSetup(QPageLayout&) override { return false; }
    QColor chooseColor(const QString&, const QColor&) override { return {}; }
    void beep() override {}
};

SilentMessageService gSilent;
// Never null, so the wrapper calls through it unchecked. An installed service must outlive its use
// here.
MessageService* gService = &gSilent;

// Hands every dialog to the installed service, one at a time: a notice that
// comes while a dialog is open waits, and the held notices are shown, in
// the order they came, once the outermost dialog has closed.
class OneDialogAtATime final : public MessageService {
    // Runs dialog as the open one (defined first: the others use its
    // deduced type).
    template <class Dialog>
    auto whileOpen(Dialog dialog)
    {
        // A count, not a flag: a dialog runs an event loop, from which another dialog can open
        // before this one returns.
        ++mOpen;
        const auto answer = dialog();
        --mOpen;
        // Say a question opens (1), a second one over it (2), and a notice is held. Closing the
        // second leaves 1 and the notice waits; closing the first gives 0 and it is shown.
        if (mOpen == 0) {
            // Shown as dialogs of their own: a notice held meanwhile waits
            // behind them.
            while (!mHeld.isEmpty()) {
                // Taken out before it is shown, because the queue can grow while it is up.
                const MessageRequest notice = mHeld.takeFirst();
                // Counted directly, not through whileOpen, so notices arriving now join the queue
                // and this same loop shows them without recursion.
                ++mOpen;
                gService->show(notice);
                --mOpen;
            }
        }
        return answer;
    }

public:
    MessageAnswer show(const MessageRequest& request) override
    {
        // A request with a second button needs its answer now, so it opens at once, even over
        // another dialog.
        if (mOpen > 0 && request.alternateCaption.isEmpty() && request.cancelCaption.isEmpty()) {
            mHeld.append(request);
            // The only answer a single button can give, returned before the user has seen the
            // notice.
            return MessageAnswer::Action;
        }
        return whileOpen([&] { return gService->show(request); });
    }
    FileChoice openFile(const FileDialogRequest& request) override
    {
        return whileOpen([&] { return gService->openFile(request); });
    }
    // Every save dialog of the program comes here: the file it names is
    // the one written (savedfile.h).
    FileChoice saveFile(const FileDialogRequest& request) override
    {
        // Only the dialog itself counts as open, not the work AskForSavedFile does around it.
        return AppModule::AskForSavedFile(request, [this](const FileDialogRequest& asked) {
            return whileOpen([&] { return gService->saveFile(asked); });
        });
    }
    QString chooseFolder(const FileDialogRequest& request) override
    {
        return whileOpen([&] { return gService->chooseFolder(request); });
    }
    void showAbout() override
    {
        whileOpen([] {
            gService->showAbout();
            // whileOpen stores the dialog's result, so the lambda has to return some value.
            return true;
        });
    }
    bool pageSetup(QPageLayout& layout) override
    {
        return whileOpen([&] { return gService->pageSetup(layout); });
    }
    QColor chooseColor(const QString& prompt, const QColor& initial) override
    {
        return whileOpen([&] { return gService->chooseColor(prompt, initial); });
    }
    // Opens nothing, so it sounds at once even while a dialog is up.
    void beep() override { gService->beep(); }

private:
    int mOpen = 0;
    QList<MessageRequest> mHeld;
};

OneDialogAtATime gOneAtATime;

} // namespace

QString FileDialogRequest::startFolder() const
{
    return folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : folder;
}

namespace AppModule {

MessageService& Messages() { return gOneAtATime; }

void SetMessageService(MessageService* service) { gService = service ? service : &gSilent; }

void Message(const QString& message, const QString& explanation)
{
    MessageRequest request;
    request.message = message;
    request.explanation = explanation;
    Messages().show(request);
}

namespace {

// Yes is the action and No the cancel button; the cancel caption also keeps the wrapper from
// holding the question as a notice.
MessageRequest YesNoQuestion(const QString& message, const QString& explanation, MessageIcon icon)
{
    MessageRequest request;
    request.icon = icon;
    request.message = message;
    request.explanation = explanation;
    request.actionCaption = QCoreApplication::translate("AppModule", "Yes");
    request.cancelCaption = QCoreApplication::translate("AppModule", "No");
    return request;
}

} // namespace

bool AskYesNo(const QString& message, const QString& explanation, MessageIcon icon)
{
    return Messages().show(YesNoQuestion(message, explanation, icon)) == MessageAnswer::Action;
}

bool AskBeforeOverwriting(const QString& message, const QString& explanation)
{
    MessageRequest request = YesNoQuestion(message, explanation, MessageIcon::Caution);
    request.destructive = true;
    return Messages().show(request) == MessageAnswer::Action;
}

SaveAnswer AskSave(const QString& message, const QString& explanation)
{
    MessageRequest request;
    request.icon = MessageIcon::Caution;
    request.message = message;
    request.explanation = explanation;
    request.actionCaption = Localize::kSave();
    request.alternateCaption = Localize::kDontSave();
    request.cancelCaption = Localize::kCancel();
    switch (Messages().show(request)) {
    case MessageAnswer::Action: return SaveAnswer::Save;
    case MessageAnswer::Alternate: return SaveAnswer::DontSave;
    case MessageAnswer::Cancel: break;
    }
    // Any answer other than the two above cancels, so nothing is saved or discarded by default.
    return SaveAnswer::Cancel;
}

void Beep() { Messages().beep(); }

// With "Text (*.txt *.bas)", "/a/notes" becomes "/a/notes.txt", while "/a/notes.bas." only loses
// its last dot.
QString WithChosenExtension(const QString& path, const QString& nameFilter)
{
    if (path.isEmpty())
        return path;
    // Dots and blanks that end a name stand for no ending: "game." and
    // "game " are the name game, as the file systems of Windows take them.
    const QString name = QFileInfo(path).fileName();
    qsizetype end = name.size();
    while (end > 0 && (name[end - 1] == u'.' || name[end - 1] == u' '))
        --end;
    const QString stem = name.left(end);
    // A name of dots and blanks alone, or a path ending in a slash, has nothing to extend.
    if (stem.isEmpty())
        return path;
    // The name is the tail of the path, so cutting its length leaves the folder with its slash:
    // "/a/notes." is 9 long, the name 6, leaving "/a/".
    const QString inFolder = path.left(path.size() - name.size()) + stem;
    // Whatever follows the last dot counts as an ending, so "v1.2" gets no other.
    if (!QFileInfo(stem).suffix().isEmpty())
        return stem == name ? path : inFolder;
    // Takes the first pattern as listed, letter case included; "All (*)" has none, and the path
    // stays as typed.
    static const QRegularExpression firstExtension(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = firstExtension.match(nameFilter);
    return match.hasMatch() ? inFolder + u'.' + match.captured(1) : path;
}

} // namespace AppModule
