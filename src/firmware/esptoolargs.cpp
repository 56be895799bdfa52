/*
 * Walks the words of one esptool call from left to right: global options with their values, the
 * command, then its options and positional words. The positional words are judged last, by the
 * shape the command asks for. The first fault ends the check with a message for the user;
 * otherwise the words come back as given, except that image files are replaced by resolved paths.
 */
#include "firmware/esptoolargs.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

namespace EsptoolArgs {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("EsptoolArgs", text); }

// Options whose value is the next word (unless written --option=value).
bool TakesValue(const QString& option, bool global)
{
    // An option in neither list counts as a switch, so the word after it is read as a word of its
    // own, possibly as the command.
    static const QSet<QString> globals{QStringLiteral("--chip"), QStringLiteral("-c"), QStringLiteral("--port"),
                                       QStringLiteral("-p"), QStringLiteral("--baud"), QStringLiteral("-b"),
                                       QStringLiteral("--before"), QStringLiteral("--after"),
                                       QStringLiteral("--connect-attempts"), QStringLiteral("--connect_attempts")};
    static const QSet<QString> flash{QStringLiteral("--flash_mode"), QStringLiteral("--flash-mode"),
                                     QStringLiteral("-fm"), QStringLiteral("--flash_freq"),
                                     QStringLiteral("--flash-freq"), QStringLiteral("-ff"),
                                     QStringLiteral("--flash_size"), QStringLiteral("--flash-size"),
                                     QStringLiteral("-fs"), QStringLiteral("--spi-connection"),
                                     QStringLiteral("--spi_connection"), QStringLiteral("-sc")};
    return global ? globals.contains(option) : flash.contains(option);
}

enum class Positionals { None, OffsetFilePairs, OffsetAndSize };

// The commands a firmware description may run, and what follows them.
bool CommandShape(const QString& command, Positionals* shape)
{
    QString name = command;
    // Both spellings are taken: write-flash is compared as write_flash.
    name.replace(u'-', u'_');
    if (name == QLatin1String("write_flash") || name == QLatin1String("verify_flash"))
        *shape = Positionals::OffsetFilePairs;
    else if (name == QLatin1String("erase_region"))
        *shape = Positionals::OffsetAndSize;
    else if (name == QLatin1String("erase_flash") || name == QLatin1String("read_mac")
             || name == QLatin1String("chip_id") || name == QLatin1String("flash_id") || name == QLatin1String("run"))
        *shape = Positionals::None;
    else
        return false;
    return true;
}

QString CheckPort(const QString& option, const QString& value)
{
    if ((option == QLatin1String("--port") || option == QLatin1String("-p")) && !value.startsWith(u'/'))
        return value.isEmpty() ? Tr("no serial port is chosen.") : Tr("the port \"%1\" is not a device path.").arg(value);
    if ((option == QLatin1String("--baud") || option == QLatin1String("-b"))
        && !QRegularExpression(QStringLiteral("^[0-9]{1,8}$")).match(value).hasMatch())
        return Tr("the rate \"%1\" is not a whole number.").arg(value);
    // Empty means no objection; options other than the port and the rate get here unexamined.
    return QString();
}

} // namespace

qint64 Offset(const QString& word)
{
    static const QRegularExpression hex(QStringLiteral("^0[xX]([0-9a-fA-F]{1,8})$"));
    static const QRegularExpression decimal(QStringLiteral("^[0-9]{1,9}$"));
    // The patterns limit the digits, so neither conversion can overflow, and -1 stays when neither
    // matches. "0x1000" gives 4096, while "0x1000000" is the limit itself, 16777216, and gives -1.
    qint64 value = -1;
    if (const QRegularExpressionMatch match = hex.match(word); match.hasMatch())
        value = match.captured(1).toLongLong(nullptr, 16);
    else if (decimal.match(word).hasMatch())
        value = word.toLongLong();
    return value >= 0 && value < kMaxFlashBytes ? value : -1;
}

Checked Check(const QStringList& words, const FileResolver& resolveFile)
{
    Checked result;
    result.words = words;
    qsizetype i = 0;
    // Global options, up to the command.
    for (; i < words.size() && words.at(i).startsWith(u'-'); ++i) {
        const QString word = words.at(i);
        const qsizetype equals = word.indexOf(u'=');
        const QString option = equals < 0 ? word : word.left(equals);
        if (!TakesValue(option, true))
            continue;
        // value() gives an empty string past the end, so this read may come before the bounds
        // check.
        QString value = equals < 0 ? words.value(i + 1) : word.mid(equals + 1);
        // A separate value is stepped over: in "--baud 115200 write_flash" i goes from 0 to 1 here
        // and to 2 by the loop, which stops at the command. With "=" the value is in the same word
        // and i stays.
        if (equals < 0 && ++i >= words.size()) {
            result.error = Tr("the option %1 has no value.").arg(option);
            return result;
        }
        if (result.error = CheckPort(option, value); !result.ok())
            return result;
    }
    Positionals shape = Positionals::None;
    if (i >= words.size()) {
        result.error = Tr("there is no esptool command.");
        return result;
    }
    if (!CommandShape(words.at(i), &shape)) {
        result.error = Tr("esptool's command \"%1\" is not one a firmware description may run.").arg(words.at(i));
        return result;
    }
    // Indexes are kept rather than words, so that a file can be replaced at its own place in the
    // result.
    QList<qsizetype> positionals;
    for (++i; i < words.size(); ++i) {
        const QString& word = words.at(i);
        if (!word.startsWith(u'-')) {
            positionals.append(i);
            continue;
        }
        // i moves only for a listed option written without "="; its value is thus kept out of the
        // positional words.
        if (!word.contains(u'=') && TakesValue(word, false) && ++i >= words.size()) {
            result.error = Tr("the option %1 has no value.").arg(word);
            return result;
        }
    }
    if (shape == Positionals::None && !positionals.isEmpty()) {
        result.error = Tr("\"%1\" does not belong after the command.").arg(words.at(positionals.first()));
        return result;
    }
    if (shape == Positionals::OffsetAndSize) {
        // The sum is tested as well, since both numbers may fit while the region does not:
        // 0xF00000 plus 0x100000 ends exactly at 16 MB and passes, plus 0x200000 it is refused.
        if (positionals.size() != 2 || Offset(words.at(positionals[0])) < 0 || Offset(words.at(positionals[1])) < 0
            || Offset(words.at(positionals[0])) + Offset(words.at(positionals[1])) > kMaxFlashBytes) {
            result.error = Tr("erasing a region takes an offset and a size within the flash.");
            return result;
        }
        return result;
    }
    if (shape == Positionals::OffsetFilePairs) {
        if (positionals.isEmpty() || positionals.size() % 2 != 0) {
            result.error = Tr("the images are not given as pairs of a flash offset and a file.");
            return result;
        }
        // In "0x1000 a.bin 0x10000 b.bin" the offsets are positionals 0 and 2 and the files 1 and
        // 3; the even count checked above keeps p + 1 in range.
        for (qsizetype p = 0; p < positionals.size(); p += 2) {
            const QString& offset = words.at(positionals[p]);
            if (Offset(offset) < 0) {
                result.error = Tr("\"%1\" is not a flash offset within %2 MB.").arg(offset).arg(kMaxFlashBytes >> 20);
                return result;
            }
            QString path;
            // A refusal may come after earlier files were already replaced, so the words of a
            // refused result are not for running.
            if (result.error = resolveFile(words.at(positionals[p + 1]), &path); !result.ok())
                return result;
            result.words[positionals[p + 1]] = path;
        }
    }
    return result;
}

} // namespace EsptoolArgs
