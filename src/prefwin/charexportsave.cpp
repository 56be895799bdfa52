/*
 * Receives the outcome of one character export and offers the data for saving. Start creates the
 * object and records it in gRunning; Abandon, ReceiveCharData and CharDataNotReceived each finish
 * the run through End, which clears that record, emits ended and schedules the deletion.
 */
#include "prefwin/charexportsave.h"

#include "services/atomicfile.h"
#include "services/filetypes.h"
#include "services/localize.h"
#include "services/messageservice.h"
#include "services/savedialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>

namespace {

QPointer<CharExportSave> gRunning;

} // namespace

CharExportSave* CharExportSave::Running() { return gRunning.data(); }

CharExportSave* CharExportSave::Start(const QString& folder)
{
    gRunning = new CharExportSave(folder);
    return gRunning.data();
}

// The application is the parent, so closing a window does not delete a running export.
CharExportSave::CharExportSave(const QString& folder) : QObject(QCoreApplication::instance()), mFolder(folder) {}

void CharExportSave::Abandon() { End(); }

void CharExportSave::ReceiveCharData(const QByteArray& lines)
{
    // The run ends before the dialog opens, so listeners to ended() do not wait while the user
    // picks a file.
    End();
    const FileChoice choice = AppModule::MySaveAsDialog(mFolder, Localize::kSelectAndSave(),
                                                        QStringLiteral("CharData.TXT"), Localize::kSave(),
                                                        FileTypes1::TXTBASIC());
    if (choice.isCancelled())
        return;
    QString error;
    if (!AtomicFile::Write(choice.path, lines, {}, &error))
        AppModule::Message(QCoreApplication::translate("PrefWin", "The character data could not be saved in %1.")
                               .arg(QDir::toNativeSeparators(choice.path)),
                           error);
}

void CharExportSave::CharDataNotReceived() { End(); }

void CharExportSave::End()
{
    // Clears the record only when it is this object's, so that of a newer export survives.
    if (gRunning == this)
        gRunning = nullptr;
    emit ended();
    deleteLater();
}
