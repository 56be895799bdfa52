/*
 * Turns the esptool.py calls of a bash script into argument texts with placeholders. LoadFlashCmd
 * takes the script from flash.sh or, when that is absent, has Make build one from the file names;
 * ReadCommands then parses the text whichever way it came. The template's call line and the lines
 * Make adds therefore have to keep the shape ReadCommands looks for: the same opening words,
 * offsets starting with "0x" and an empty line at the end.
 */
#include "firmware/flashscript.h"

#include "firmware/firmtext.h"
#include "services/filereader.h"

#include <QDir>
#include <QFileInfo>

namespace FlashScript {

namespace {

// Far beyond any flash script.
constexpr qint64 kMaxScriptBytes = 1024 * 1024;
// Ends in two backslashes, which survive because it is inserted after a line's own backslashes are
// stripped.
const QString kPathPlaceholder = QStringLiteral("%PATH\\\\");

QString Template()
{
    return QStringLiteral(
        "#!/bin/bash\n"
        "\n"
        "machine=\"\"\n"
        "port=\"\"\n"
        "\n"
        "unameOut=\"$(uname -s)\"\n"
        "case \"${unameOut}\" in\n"
        "    Linux*)     machine=Linux;;\n"
        "    Darwin*)    machine=MacOS;;\n"
        "    CYGWIN*)    machine=Win;;\n"
        "    MINGW*)     machine=Win;;\n"
        "    *)          machine=UNKNOWN\n"
        "esac\n"
        "\n"
        "# echo ${machine}\n"
        "\n"
        "if [ \"${machine}\" == \"Linux\" ]; then\n"
        "    echo \"linux\"\n"
        "    port=\"ttyUSB0\"\n"
        "fi\n"
        "\n"
        "if [ \"${machine}\" == \"MacOS\" ]; then\n"
        "    echo \"MacOS\"\n"
        "    port=\"tty.SLAB_USBtoUART\"\n"
        "fi\n"
        "\n"
        "esptool.py --chip esp32 --port /dev/${port} --baud 921600 --before default_reset --after no_reset write_flash -z \\\n"
        "--flash_mode dio --flash_freq 80m --flash_size detect ");
}

// Takes out the continuation marks too, so a line holding nothing but a backslash comes out empty
// and ends a call.
QString WithoutBackslashes(QString text)
{
    text.remove(u'\\');
    return text;
}

} // namespace

QStringList ReadCommands(const QString& script)
{
    const QStringList lines = FirmText::Lines(script);
    QStringList commands;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!FirmText::StartsWith(lines.at(i), QStringLiteral("esptool.py --chip esp32 ")))
            continue;
        // The first 10 characters are "esptool.py", so the text starts with the blank before
        // --chip.
        QString text = (WithoutBackslashes(lines.at(i)) + u' ').mid(10);
        // Shares i with the outer loop: the lines of one call are used up here, and running past
        // the last line counts as the empty line that ends it.
        for (++i;; ++i) {
            const QString line = i < lines.size() ? WithoutBackslashes(lines.at(i)) : QString();
            if (line.isEmpty())
                break;
            if (!FirmText::StartsWith(line, QStringLiteral("0x"))) {
                text += line + u' ';
                continue;
            }
            // "0x10000 app_0x10000.bin" becomes "0x10000 %PATH\\app_0x10000.bin "; value() yields
            // an empty string when a field is absent.
            const QStringList fields = line.split(u' ');
            text += fields.value(0) + u' ' + kPathPlaceholder + fields.value(1) + u' ';
        }
        text = FirmText::ReplaceAll(text, QStringLiteral("/dev/${port}"), QStringLiteral("%port"));
        // A rate other than these three stays in the text as written.
        for (const char* rate : {"921600", "750000", "1500000"})
            text = FirmText::ReplaceAll(text, QStringLiteral("--baud ") + QLatin1String(rate), QStringLiteral("--baud %baud"));
        commands.append(text);
    }
    return commands;
}

QString OffsetDigits(const QString& fileName)
{
    const QString marker = QStringLiteral("_0x");
    const qsizetype first = FirmText::IndexOf(fileName, marker);
    if (first < 0)
        return QString();
    QString rest = fileName.mid(first + marker.size());
    const qsizetype second = FirmText::IndexOf(rest, marker);
    if (second >= 0)
        rest.truncate(second);
    const qsizetype dot = rest.indexOf(u'.');
    if (dot >= 0)
        rest.truncate(dot);
    return rest;
}

QString Make(const QStringList& fileNames)
{
    QString list;
    for (const QString& name : fileNames) {
        if (!FirmText::Contains(name, QStringLiteral("_0x")))
            continue;
        // Opens by continuing the line before, which is why the template ends without a line end.
        list += QStringLiteral(" \\\n0x") + OffsetDigits(name) + u' ' + name;
    }
    if (list.isEmpty())
        return QString();
    QString script = Template() + list + QStringLiteral("\n\n");
    script.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return script;
}

void LoadFlashCmd(FirmClass& record, const QString& descriptionFolder)
{
    QString path = record.mPath;
    // Pairs of backslashes become the separator; a single one is left alone.
    path.replace(QStringLiteral("\\\\"), QStringLiteral("/"));
    const QFileInfo imageFolder(QDir(descriptionFolder).filePath(path));
    if (!imageFolder.isDir())
        return;
    const QString scriptPath = QDir(imageFolder.filePath()).filePath(QStringLiteral("flash.sh"));
    QString script;
    if (QFileInfo::exists(scriptPath)) {
        const FileReader::WholeFile file = FileReader::ReadWhole(scriptPath, kMaxScriptBytes);
        // A flash.sh that exists but cannot be read adds nothing; the made script is no substitute
        // for it.
        if (!file.isRead())
            return;
        script = QString::fromUtf8(file.bytes);
    } else {
        QStringList names;
        const QFileInfoList entries = QDir(imageFolder.filePath())
                                          .entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
        for (const QFileInfo& entry : entries)
            names.append(entry.fileName());
        script = Make(names);
    }
    record.mCommand.append(ReadCommands(script));
}

} // namespace FlashScript
