#include "recordingmessageservice.h"

RecordingMessageService::RecordingMessageService() { AppModule::SetMessageService(this); }

RecordingMessageService::~RecordingMessageService() { AppModule::SetMessageService(nullptr); }

MessageAnswer RecordingMessageService::show(const MessageRequest& request)
{
    messages.append(request);
    return answers.isEmpty() ? MessageAnswer::Action : answers.dequeue();
}

FileChoice RecordingMessageService::openFile(const FileDialogRequest& request)
{
    fileDialogs.append(request);
    return openChoices.isEmpty() ? FileChoice{} : openChoices.dequeue();
}

FileChoice RecordingMessageService::saveFile(const FileDialogRequest& request)
{
    fileDialogs.append(request);
    return saveChoices.isEmpty() ? FileChoice{} : saveChoices.dequeue();
}

QString RecordingMessageService::chooseFolder(const FileDialogRequest& request)
{
    fileDialogs.append(request);
    return folderChoices.isEmpty() ? QString() : folderChoices.dequeue();
}

void RecordingMessageService::showAbout() { ++abouts; }

bool RecordingMessageService::pageSetup(QPageLayout& layout)
{
    pageSetups.append(layout);
    if (pageSetupChoices.isEmpty())
        return false;
    layout = pageSetupChoices.dequeue();
    return true;
}

QColor RecordingMessageService::chooseColor(const QString& prompt, const QColor& initial)
{
    colourDialogs.append({prompt, initial});
    return colourChoices.isEmpty() ? QColor() : colourChoices.dequeue();
}

void RecordingMessageService::beep() { ++beeps; }
