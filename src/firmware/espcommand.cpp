/*
 * Builds the calls for a preset's commands and converts calls to and from editable text. Compose
 * takes each command text through the character check, the chip check, splitting, placeholder
 * filling and EsptoolArgs::Check, and stops at the first refusal. ResolveImage serves that check
 * by turning a file word into a real path. Render and Parse are a pair built on CommandWords, with
 * one line for each call; Parse repeats none of Compose's checks.
 */
#include "firmware/espcommand.h"

#include "firmware/commandwords.h"
#include "firmware/esptool.h"
#include "firmware/esptoolargs.h"
#include "firmware/firmtext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace EspCommand {

namespace {

// The value is %PATH followed by two backslashes, since each pair in the source is one character.
const QString kPathPlaceholder = QStringLiteral("%PATH\\\\");

QString Tr(const char* text) { return QCoreApplication::translate("EspCommand", text); }

// A character a shell would act on, or a quote: never in a preset's text.
QChar ShellCharacter(const QString& text)
{
    static const QString shell = QStringLiteral(";|&$`<>(){}*?!~'\"\\");
    // The placeholder's own backslashes would be refused below, so it is taken out before the
    // search. Tabs pass because Compose splits on white space.
    const QString withoutPlaceholders = FirmText::ReplaceAll(text, kPathPlaceholder, QString());
    for (QChar c : withoutPlaceholders)
        if (shell.contains(c) || (c.unicode() < 0x20 && c != u'\t'))
            return c;
    return QChar();
}

// The image file a word names, inside the preset's folder.
QString ResolveImage(const QString& word, const FirmClass& record, QString* path)
{
    QString rest = word;
    if (FirmText::StartsWith(word, kPathPlaceholder))
        rest = word.mid(kPathPlaceholder.size());
    else if (word.contains(u'%'))
        return Tr("the file \"%1\" holds a placeholder that is not at its start.").arg(word);
    // The record's path separates folders with doubled backslashes, which become slashes before
    // the parts are joined.
    QString folder = record.mPath;
    folder.replace(QStringLiteral("\\\\"), QStringLiteral("/"));
    const QString root = QFileInfo(record.mFirmFolder).canonicalFilePath();
    const QString named = QDir::cleanPath(record.mFirmFolder + u'/' + folder + u'/' + rest);
    // The canonical path has links and ".." resolved and is empty when nothing exists there, so
    // the test below compares real locations. The cleaned path is kept for the messages.
    const QString found = QFileInfo(named).canonicalFilePath();
    if (root.isEmpty() || found.isEmpty() || !QFileInfo(found).isFile())
        return Tr("the image %1 is missing.").arg(QDir::toNativeSeparators(named));
    // The added slash keeps a neighbour out: with root /fw, the file /fw2/a.bin would otherwise
    // pass.
    if (!found.startsWith(root + u'/'))
        return Tr("the image %1 lies outside the firmware's folder %2.")
            .arg(QDir::toNativeSeparators(named), QDir::toNativeSeparators(record.mFirmFolder));
    *path = found;
    return QString();
}

} // namespace

EspCommandResult Compose(const EspCommandInput& input)
{
    EspCommandResult result;
    const FirmClass& record = input.record;
    const ToolCall invocation = EspTool::Invocation(input.tool);
    for (const QString& text : record.mCommand) {
        // Runs on the preset's own text before any filling, so the device path, rate and chip from
        // the input are not held to this rule.
        if (const QChar c = ShellCharacter(text); !c.isNull()) {
            result.error = Tr("\"%1\": its command holds the shell character %2, which no firmware command needs.")
                               .arg(record.mName, c);
            return result;
        }
        // A %chip placeholder marks a command as an esp32 image's, so with chip "esp8266" the
        // preset is refused here.
        if (FirmText::Contains(text, QStringLiteral("%chip")) && input.chip != QLatin1String("esp32")) {
            result.error = Tr("\"%1\" is a bare esp32 image: its boot loader and partition table are esp32's, "
                              "so it is not written to an %2.").arg(record.mName, input.chip);
            return result;
        }
        // Splitting comes before filling, so a device path holding a blank stays one argument.
        QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        for (QString& word : words) {
            word = FirmText::ReplaceAll(word, QStringLiteral("%port"), input.device);
            word = FirmText::ReplaceAll(word, QStringLiteral("%baud"), input.baud);
            word = FirmText::ReplaceAll(word, QStringLiteral("%chip"), input.chip);
        }
        const EsptoolArgs::Checked checked = EsptoolArgs::Check(
            words, [&record](const QString& word, QString* path) { return ResolveImage(word, record, path); });
        if (!checked.ok()) {
            result.error = QStringLiteral("\"%1\": ").arg(record.mName) + checked.error;
            return result;
        }
        // The tool's own leading arguments must come before the preset's words.
        result.calls.append({invocation.program, invocation.arguments + checked.words});
    }
    return result;
}

QString Render(const QList<ToolCall>& calls)
{
    QStringList lines;
    for (const ToolCall& call : calls)
        lines.append(CommandWords::Render(QStringList{call.program} + call.arguments));
    return lines.join(u'\n');
}

EspCommandResult Parse(const QString& text)
{
    EspCommandResult result;
    // Lines are cut before words, so a quoted part cannot run over a line end, and one bad line
    // discards the calls of all.
    for (const QString& line : text.split(u'\n')) {
        const CommandWords::SplitResult split = CommandWords::Split(line);
        if (!split.ok()) {
            result.error = split.error;
            result.calls.clear();
            return result;
        }
        // Skipping blank lines also guarantees that first() below has a word to return.
        if (split.words.isEmpty())
            continue;
        result.calls.append({split.words.first(), split.words.mid(1)});
    }
    return result;
}

} // namespace EspCommand
