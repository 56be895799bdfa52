#pragma once
// The message service of the running program: Qt's message boxes, file and
// page setup dialogs, and the program's about box.

#include "services/messageservice.h"

#include <functional>
#include <memory>

class QDialog;

class WidgetMessageService final : public MessageService {
public:
    // Makes a new about box for each showing.
    using AboutBoxMaker = std::function<std::unique_ptr<QDialog>()>;
    explicit WidgetMessageService(AboutBoxMaker aboutBox);

    MessageAnswer show(const MessageRequest& request) override;
    FileChoice openFile(const FileDialogRequest& request) override;
    FileChoice saveFile(const FileDialogRequest& request) override;
    QString chooseFolder(const FileDialogRequest& request) override;
    void showAbout() override;
    bool pageSetup(QPageLayout& layout) override;
    QColor chooseColor(const QString& prompt, const QColor& initial) override;
    void beep() override;

private:
    AboutBoxMaker mAboutBox;
};
