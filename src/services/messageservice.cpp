#include "services/messageservice.h"

#include "services/localize.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

class SilentMessageService final : public MessageService {
public:
    MessageAnswer show(const MessageRequest&) override { return MessageAnswer::Action; }
    FileChoice openFile(const FileDialogRequest&) override { return {}; }
    FileChoice saveFile(const FileDialogRequest&) override { return {}; }
    QString chooseFolder(const FileDialogRequest&) override { return {}; }
    void showAbout() override {}
    bool pageSetup(QPageLayout&) override { return false; }
    QColor chooseColor(const QString&, const QColor&) override { return {}; }
    void beep() override {}
};

SilentMessageService gSilent;
MessageService* gService = &gSilent;

} // namespace

QString FileDialogRequest::startFolder() const
{
    return folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : folder;
}

namespace AppModule {

MessageService& Messages() { return *gService; }

void SetMessageService(MessageService* service) { gService = service ? service : &gSilent; }

void Message(const QString& message, const QString& explanation)
{
    MessageRequest request;
    request.message = message;
    request.explanation = explanation;
    Messages().show(request);
}

bool AskYesNo(const QString& message, const QString& explanation)
{
    MessageRequest request;
    request.icon = MessageIcon::Caution;
    request.message = message;
    request.explanation = explanation;
    request.actionCaption = QCoreApplication::translate("AppModule", "Yes");
    request.cancelCaption = QCoreApplication::translate("AppModule", "No");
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
    return SaveAnswer::Cancel;
}

void Beep() { Messages().beep(); }

QString WithChosenExtension(const QString& path, const QString& nameFilter)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    static const QRegularExpression firstExtension(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = firstExtension.match(nameFilter);
    return match.hasMatch() ? path + u'.' + match.captured(1) : path;
}

} // namespace AppModule
