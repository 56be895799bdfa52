#pragma once
// The message service of the running program: Qt's message boxes and file dialogs.

#include "services/messageservice.h"

class WidgetMessageService final : public MessageService {
public:
    MessageAnswer show(const MessageRequest& request) override;
    FileChoice openFile(const FileDialogRequest& request) override;
    FileChoice saveFile(const FileDialogRequest& request) override;
    QString chooseFolder(const FileDialogRequest& request) override;
    void beep() override;
};
