/*
 * Stands in for the program's dialogs: each call is recorded, and answered from a queue the test
 * filled beforehand. An empty queue gives a default answer. The object registers itself with
 * AppModule while it lives, so it must outlast the code that shows dialogs.
 */
#include "recordingmessageservice.h"

RecordingMessageService::RecordingMessageService() { AppModule::SetMessageService(this); }

RecordingMessageService::~RecordingMessageService() { AppModule::SetMessageService(nullptr); }

#include <algorithm>

MessageAnswer RecordingMessageService::show(const MessageRequest& request)
{
    messages.append(request);
    // Answers are taken in the order the dialogs opened.
    const MessageAnswer answer = answers.isEmpty() ? MessageAnswer::Action : answers.dequeue();
    // If whileShown opens a second message, mOpen reaches 2 and deepestNesting keeps that. The
    // answer was dequeued before the hook, or the inner dialog would take the outer one's.
    deepestNesting = std::max(deepestNesting, ++mOpen);
    if (whileShown)
        whileShown(request);
    --mOpen;
    return answer;
}

FileChoice RecordingMessageService::openFile(const FileDialogRequest& request)
{
    fileDialogs.append(request);
    return openChoices.isEmpty() ? FileChoice{} : openChoices.dequeue();
}

FileChoice RecordingMessageService::saveFile(const FileDialogRequest& request)
{
    fileDialogs.append(request);
    const FileChoice choice = saveChoices.isEmpty() ? FileChoice{} : saveChoices.dequeue();
    deepestNesting = std::max(deepestNesting, ++mOpen);
    if (whileFileDialogShown)
        whileFileDialogShown(request);
    --mOpen;
    return choice;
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
    // With no choice queued, false is returned and the caller's layout stays as it was.
    if (pageSetupChoices.isEmpty())
        return false;
    layout = pageSetupChoices.dequeue();
    return true;
}

QColor RecordingMessageService::chooseColor(const QString& prompt, const QColor& initial)
{
    colourDialogs.append({prompt, initial});
    // The default QColor is invalid, which tells it from a chosen colour.
    return colourChoices.isEmpty() ? QColor() : colourChoices.dequeue();
}

void RecordingMessageService::beep() { ++beeps; }
