/*
 * Keeps one opener function in gB2PWindowOpener and sends both ways of opening through OpenWindow,
 * which does nothing while it is empty. NewB2P passes two empty strings; OpenB2P settles on a
 * path, reads the whole file and only then opens.
 */
#include "app/b2popener.h"

#include "prefs/preferclass.h"
#include "services/appmodule.h"
#include "services/filereader.h"
#include "services/filetypes.h"
#include "services/messageservice.h"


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

bool OpenB2P(const QString& file, QString* error)
{
    // Cleared first, so a cancelled dialog leaves it empty and a caller's old text cannot pass for
    // a reason.
    if (error)
        error->clear();
    QString path = file;
    if (path.isEmpty()) {
        FileDialogRequest request;
        request.title = QStringLiteral("Select a Souece code file...");
        // Without gPref the folder is left empty.
        request.folder = gPref ? gPref->mDATAFolder : QString();
        request.filters = FileTypes1::NameFilters(QStringLiteral("CFILE;AFILE"));
        path = Messages().openFile(request).path;
        if (path.isEmpty())
            return false;
    }
    const FileReader::WholeFile read = FileReader::ReadWhole(path);
    if (!read.isRead()) {
        if (error)
            *error = read.error;
        return false;
    }
    OpenWindow(QString::fromUtf8(read.bytes), path);
    // True tells that the file was read; with no opener set, no window follows.
    return true;
}

} // namespace AppModule
