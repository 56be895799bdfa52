/*
 * Decides whether a command line may be copied as a print statement, and gives the reason when it
 * may not. Refusal tells the text form from the CHR$ form by how the line begins and passes its
 * pieces to the matching check; an empty string means no objection. ForClipboard builds the
 * statement, then adds a limit on its length. Lines of neither form, or with too few parts to
 * judge, are not refused by the form checks.
 */
#include "pancake/pancakecopycheck.h"

#include "boardtext/programimage.h"
#include "pancake/pancakenumbers.h"

#include <QCoreApplication>
#include <QStringList>

namespace PanCakeCopyCheck {
namespace {

struct DataCommand {
    qsizetype firstItem;  // the first data item of the CHR$ form
    qsizetype pieces;     // its data bytes
};

// Codes 2, 3 and 18 are those PanCakeBuild writes for Stamp, Stamp1 and SpriteUser (#12). Items
// count from 0 with "CHR$(#80" as the first, so three arguments after the code put the data at 6,
// and two put it at 5.
std::optional<DataCommand> DataOfCode(qint64 code)
{
    switch (code) {
    case 2:
        return DataCommand{6, 32};
    case 3:
        return DataCommand{6, 8};
    case 18:
        return DataCommand{5, 32};
    default:
        return std::nullopt;
    }
}

QString ShortData(qsizetype have, qsizetype need)
{
    return QCoreApplication::translate("PanEditWin", "The stamp data has %1 of its %2 digits; fill it in before copying.")
        .arg(have)
        .arg(need);
}

qsizetype HexDigits(QStringView text)
{
    qsizetype count = 0;
    for (const QChar c : text) {
        const char16_t u = c.toUpper().unicode();
        if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F'))
            ++count;
    }
    return count;
}

QString TextFormRefusal(const QStringList& words)
{
    if (words.size() < 2)
        return QString();
    const QString command = words[1].toUpper();
    qsizetype need = 0;
    if (command == QLatin1String("STAMP"))
        need = 64;
    else if (command == QLatin1String("STAMP1"))
        need = 16;
    else if (command == QLatin1String("SPRITE") && words.size() > 2 && words[2].toUpper() == QLatin1String("USER"))
        need = 64;
    if (need == 0)
        return QString();
    // In all three commands the data is the sixth word: "PC STAMP x y t data" and "PC SPRITE USER
    // FD t data". Only its length is compared, and a space inside the data ends the word early.
    const qsizetype have = words.size() > 5 ? words[5].size() : 0;
    return have == need ? QString() : ShortData(have, need);
}

QString ChrFormRefusal(const QStringList& items)
{
    if (items.size() < 3)
        return QString();
    const qint64 length = PanCakeNumbers::Whole(PanCakeNumbers::Field(items[1].toLatin1()));
    // The digits have to be counted separately, because a builder given short data still writes
    // every piece, some as a bare "#", and the item count alone would match.
    if (const auto data = DataOfCode(PanCakeNumbers::Whole(PanCakeNumbers::Field(items[2].toLatin1())))) {
        qsizetype digits = 0;
        // mid(1) drops the "#", and the closing bracket of the last item is no hex digit, so
        // "#0F)" counts 2. The cap of 2 stops a long piece from making up for a short one.
        for (qsizetype k = data->firstItem; k < data->firstItem + data->pieces && k < items.size(); ++k)
            digits += std::min<qsizetype>(2, HexDigits(QStringView(items[k]).mid(1)));
        if (digits < 2 * data->pieces)
            return ShortData(digits, 2 * data->pieces);
    }
    // Each item stands for one byte, the one inside "CHR$(#80" included: "CHR$(#80,3,#D)" has 3.
    if (length != items.size()) {
        return QCoreApplication::translate("PanEditWin",
                                           "The command's length says %1 bytes, but it holds %2; build it again "
                                           "before copying.")
            .arg(length)
            .arg(items.size());
    }
    return QString();
}

} // namespace

QString Refusal(const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '));
    // split() returns at least one entry even for an empty line, so words[0] exists.
    const QString first = words[0].toUpper();
    if (first == QLatin1String("PC") || first == QLatin1String("PANCAKE"))
        return TextFormRefusal(words);
    if (line.left(5).toUpper() == QLatin1String("CHR$("))
        return ChrFormRefusal(line.split(QLatin1Char(',')));
    return QString();
}

Copy ForClipboard(const QString& line, bool packetForm)
{
    Copy copy;
    // The size limit below applies to the whole statement: the packet form adds one character to
    // the line, the text form three.
    copy.statement = packetForm ? QStringLiteral("?") + line : QStringLiteral("?\"") + line + QLatin1Char('"');
    copy.refusal = Refusal(line);
    // An objection to the command itself comes first; the length is looked at only when there is
    // none.
    if (copy.refusal.isEmpty() && copy.statement.size() > IJPKModule::kLongestTypedLine) {
        copy.refusal = QCoreApplication::translate("PanEditWin",
                                                   "The print statement would have %1 characters, more than the %2 "
                                                   "the board takes in a line; shorten the command (its MML text) "
                                                   "before copying.")
                           .arg(copy.statement.size())
                           .arg(IJPKModule::kLongestTypedLine);
    }
    return copy;
}

} // namespace PanCakeCopyCheck
