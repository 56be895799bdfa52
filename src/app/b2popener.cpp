#include "app/b2popener.h"

#include "prefs/preferclass.h"
#include "services/filetypes.h"
#include "services/messageservice.h"

#include <QFile>
#include <QStandardPaths>

namespace AppModule {
namespace {

B2PWindowOpener gB2PWindowOpener;

const QString kHandAssemblerWarning = QStringLiteral(
    "ハンドアッセンブラに関して、未対応のコマンドがありますのでご注意ください。現在、対応版開発中です...");

void OpenWindow(const QString& source, const QString& file)
{
    if (gB2PWindowOpener)
        gB2PWindowOpener(source, file);
}

} // namespace

void SetB2PWindowOpener(B2PWindowOpener opener) { gB2PWindowOpener = std::move(opener); }

bool HasB2PWindowOpener() { return bool(gB2PWindowOpener); }

void NewB2P()
{
    OpenWindow(QString(), QString());
    Beep();
    Message(kHandAssemblerWarning);
}

bool OpenB2P(const QString& file)
{
    QString path = file;
    if (path.isEmpty()) {
        FileDialogRequest request;
        request.title = QStringLiteral("Select a Souece code file...");
        request.folder = gPref ? gPref->mDATAFolder : QString();
        if (request.folder.isEmpty())
            request.folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        request.filters = FileTypes1::NameFilters(QStringLiteral("CFILE;AFILE"));
        path = Messages().openFile(request).path;
        if (path.isEmpty())
            return false;
    }
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return false;
    OpenWindow(QString::fromUtf8(bytes), path);
    return true;
}

} // namespace AppModule
