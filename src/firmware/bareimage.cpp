/*
 * Turns one image file into a firmware preset on disk, stopping at the first step that fails. Make
 * first checks the folder, the name and the support images, then asks about an existing preset,
 * and only after that touches the disk. It copies the files and writes the description last, so
 * under a new name a failed copy leaves no description pointing at a half-filled folder. Result
 * carries the outcome, with error text already translated for the user.
 */
#include "firmware/bareimage.h"

#include "services/atomicfile.h"
#include "services/messageservice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace BareImage {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("BareImage", text); }

// The four backslashes after %PATH in the source become two in the written text, which is the form
// EspCommand's path placeholder has. The image names must agree with SupportImages, since Make
// checks that list while the command names these.
QString Template()
{
    return QStringLiteral(
        "[\n"
        "    {\n"
        "        \"name\": \"<--ReplaceName-->\",\n"
        "        \"version\": \"<--ReplaceVersion-->\",\n"
        "        \"path\": \"<--ReplacePath-->\",\n"
        "        \"commands\": [\n"
        "\t\t\t\"--chip %chip --port %port --baud %baud --before default_reset --after hard_reset write_flash -z "
        "--flash_mode dio --flash_freq 80m --flash_size detect 0xe000 %PATH\\\\boot_app0.bin 0x1000 "
        "%PATH\\\\bootloader_qio_80m.bin 0x10000 %PATH\\\\<--ReplaceFileName--> 0x8000 %PATH\\\\partitions.bin\"\n"
        "        ]\n"
        "    }\n"
        "]\n");
}

// Text without the marker is left as it is.
void ReplaceFirst(QString& text, const QString& marker, const QString& by)
{
    const qsizetype at = text.indexOf(marker);
    if (at >= 0)
        text.replace(at, marker.size(), by);
}

// A name the preset's command can carry as one plain word.
bool IsPlainName(const QString& name)
{
    // The percent sign is refused because EspCommand fills %port, %baud and %chip inside words,
    // and the quotes and backslash because Description puts the name into JSON unescaped.
    static const QRegularExpression plain(QStringLiteral("^[^\\s\"'\\\\&|;<>()$`*?!{}\\[\\]#~%/]+$"));
    return !name.startsWith(u'.') && plain.match(name).hasMatch();
}

bool CopyReplacing(const QString& from, const QString& to)
{
    // QFile::copy never overwrites, so an existing target has to go first.
    if (QFileInfo::exists(to) && !QFile::remove(to))
        return false;
    return QFile::copy(from, to);
}

} // namespace

QStringList SupportImages()
{
    return {QStringLiteral("boot_app0.bin"), QStringLiteral("bootloader_qio_80m.bin"), QStringLiteral("partitions.bin")};
}

QString VersionText(const QDateTime& modified)
{
    // Case matters in the format: MM is the month and mm the minutes, and HH counts 24 hours.
    return QStringLiteral("Ver") + modified.toString(QStringLiteral("yyMMdd_HHmmss"));
}

QString Description(const QString& baseName, const QString& version, const QString& fileName)
{
    QString text = Template();
    // Nothing is escaped here, so the arguments must hold no quote, backslash or marker. For
    // blink.bin the name becomes "blink Ver240305_090702" and the path "blink".
    text.replace(QStringLiteral("<--ReplaceName-->"), baseName + u' ' + version);
    ReplaceFirst(text, QStringLiteral("<--ReplaceVersion-->"), version);
    ReplaceFirst(text, QStringLiteral("<--ReplacePath-->"), baseName);
    ReplaceFirst(text, QStringLiteral("<--ReplaceFileName-->"), fileName);
    return text;
}

Result Make(const QString& image, const QString& firmFolder, const QString& supportFolder)
{
    Result result;
    const QFileInfo info(image);
    const QString fileName = info.fileName();
    // Cuts four characters without looking at them, so callers must pass a name with an extension
    // such as ".bin": "blink.bin" has 9 characters and keeps 5, "blink".
    const QString baseName = fileName.left(fileName.size() - 4);
    if (firmFolder.isEmpty() || !QFileInfo(firmFolder).isDir()) {
        result.error = Tr("there is no firmware folder to put it in; choose one with Select.");
        return result;
    }
    if (!IsPlainName(fileName) || baseName.isEmpty()) {
        result.error = Tr("its name holds characters a command line cannot carry as a plain word; "
                          "rename it with letters, digits, \"-\", \"_\" and \".\" only.");
        return result;
    }
    const QDir support(supportFolder);
    QStringList missing;
    // An empty folder is tested on its own because QDir takes an empty path as the current
    // directory. Every missing image is gathered, so one message names them all.
    for (const QString& name : SupportImages())
        if (supportFolder.isEmpty() || !QFileInfo(support.filePath(name)).isFile())
            missing.append(name);
    if (!missing.isEmpty()) {
        result.error = Tr("an esp32 image is written with %1; put them in %2 and drop the image again.")
                           .arg(missing.join(QStringLiteral(", ")), QDir::toNativeSeparators(supportFolder));
        return result;
    }
    const QDir firm(firmFolder);
    const QString folder = firm.filePath(baseName);
    const QString description = firm.filePath(baseName + QStringLiteral(".json"));
    // Either the folder or the description alone counts as an existing preset. Declining leaves
    // both fields of the result empty, so ok() is true and callers must look at description to
    // know whether something was made.
    if ((QFileInfo::exists(folder) || QFileInfo::exists(description))
        && !AppModule::AskBeforeOverwriting(
            Tr("A firmware named \"%1\" is already in the firmware folder.").arg(baseName),
            Tr("Replace its images and its description?")))
        return result;
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        result.error = Tr("the folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder));
        return result;
    }
    // Takes along every file directly in the support folder, beyond the three required ones;
    // subfolders are left out.
    const QFileInfoList supportFiles = support.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& file : supportFiles) {
        if (!CopyReplacing(file.filePath(), QDir(folder).filePath(file.fileName()))) {
            result.error = Tr("%1 cannot be copied into %2.").arg(file.fileName(), QDir::toNativeSeparators(folder));
            return result;
        }
    }
    if (!CopyReplacing(image, QDir(folder).filePath(fileName))) {
        result.error = Tr("the image cannot be copied into %1.").arg(QDir::toNativeSeparators(folder));
        return result;
    }
    // The version comes from the image's modification time, not from the time of the import.
    const QString text = Description(baseName, VersionText(info.lastModified()), fileName);
    QString writeError;
    if (!AtomicFile::Write(description, text.toUtf8(), {}, &writeError)) {
        result.error = Tr("its description cannot be written: %1").arg(writeError);
        return result;
    }
    result.description = description;
    return result;
}

} // namespace BareImage
