#pragma once
// A message service for tests: records every dialog and answers from queues
// the test fills, so no test ever blocks on a modal dialog.

#include "services/messageservice.h"

#include <QList>
#include <QQueue>

#include <functional>

class RecordingMessageService final : public MessageService {
public:
    RecordingMessageService();   // installs itself
    ~RecordingMessageService() override;  // restores the silent service

    MessageAnswer show(const MessageRequest& request) override;
    FileChoice openFile(const FileDialogRequest& request) override;
    FileChoice saveFile(const FileDialogRequest& request) override;
    QString chooseFolder(const FileDialogRequest& request) override;
    void showAbout() override;
    bool pageSetup(QPageLayout& layout) override;
    QColor chooseColor(const QString& prompt, const QColor& initial) override;
    void beep() override;

    // Answers, taken in order; when a queue is empty the default answer is
    // the action button, and file dialogs are cancelled.
    QQueue<MessageAnswer> answers;
    QQueue<FileChoice> openChoices;
    QQueue<FileChoice> saveChoices;
    QQueue<QString> folderChoices;
    QQueue<QPageLayout> pageSetupChoices;  // an empty queue cancels
    QQueue<QColor> colourChoices;          // an empty queue cancels

    // Runs while a dialog is open, before it is answered: what the user's
    // time at a modal dialog lets the event loop do meanwhile.
    std::function<void(const MessageRequest&)> whileShown;
    std::function<void(const FileDialogRequest&)> whileFileDialogShown;

    QList<MessageRequest> messages;
    // The most dialogs ever open at once (two: one stood over another).
    int deepestNesting = 0;
    QList<FileDialogRequest> fileDialogs;
    QList<QPageLayout> pageSetups;  // the layout each page setup was opened on
    struct ColourDialog {
        QString prompt;
        QColor initial;
    };
    QList<ColourDialog> colourDialogs;
    int abouts = 0;
    int beeps = 0;

private:
    int mOpen = 0;
};
