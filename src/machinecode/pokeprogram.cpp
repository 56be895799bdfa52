/*
 * Writes machine code out as BASIC text. Poke and Let share one scheme: each pass of the outer
 * loop writes a line's number and place, the inner loop adds up to perLine items through Item, and
 * a CR LF follows only while data is left. Words turns bytes into the word list that Let takes,
 * and OverwrittenLines measures a finished program's text to compare it with the range its code is
 * poked into. Nothing is kept between calls.
 */
#include "machinecode/pokeprogram.h"

#include "machinecode/boardmemory.h"
#include "machinecode/programlimits.h"

#include <QCoreApplication>

namespace PokeProgram {
namespace {

const QString kCRLF = QStringLiteral("\r\n");

// Only the binary form is padded to bits digits: 5 with 8 bits gives `00000101, while hexadecimal
// 5 gives #5. An unknown form gives an empty item.
QString Item(quint32 value, int form, int bits)
{
    switch (form) {
    case B2PModule::kBin: return QLatin1Char('`') + QString::number(value, 2).rightJustified(bits, QLatin1Char('0'));
    case B2PModule::kDec: return QString::number(value);
    case B2PModule::kHex: return QLatin1Char('#') + QString::number(value, 16).toUpper();
    default: return QString();
    }
}

} // namespace

// options.perLine must be at least 1, here and in Let, since k moves on only in the inner loop.
QString Poke(const QByteArray& bytes, const B2PModule::Options& options)
{
    QString text;
    qint64 line = options.lineNumber;
    qint64 address = options.address;
    qsizetype k = 0;
    while (k < bytes.size()) {
        text += QString::number(line) + QStringLiteral(" POKE#") + QString::number(address, 16).toUpper()
                + QLatin1Char(',');
        for (qint64 item = 0; item < options.perLine && k < bytes.size(); ++item, ++k) {
            if (item > 0)
                text += QLatin1Char(',');
            // The cast keeps a byte of 0x80 or more from being sign-extended where char is signed:
            // 0xFF gives 255, not 4294967295.
            text += Item(quint8(bytes[k]), options.form, 8);
        }
        // Counts bytes: with 8 per line, #700 is followed by #708.
        address += options.perLine;
        line += options.step;
        if (k < bytes.size())
            text += kCRLF;
    }
    return text;
}

LetProgram Let(const QList<quint16>& words, const QStringList& comments, const B2PModule::Options& options)
{
    if (words.size() > kArrayElements) {
        return {QString(), QCoreApplication::translate("PokeProgram",
                                                       "%1 words do not fit the array of %2 elements: "
                                                       "choose a POKE address instead of 0.")
                               .arg(words.size())
                               .arg(kArrayElements)};
    }
    QString text;
    qint64 line = options.lineNumber;
    qint64 index = 0;
    qsizetype k = 0;
    while (k < words.size()) {
        text += QString::number(line) + QStringLiteral(" LET[") + QString::number(index) + QStringLiteral("],");
        const qsizetype first = k;
        for (qint64 item = 0; item < options.perLine && k < words.size(); ++item, ++k) {
            if (item > 0)
                text += QLatin1Char(',');
            text += Item(words[k], options.form, 16);
        }
        // k has already moved past the word here, so first picks its comment; the list may be
        // shorter than words.
        if (options.perLine == 1 && first < comments.size())
            text += QStringLiteral(":'") + comments[first];
        if (k < words.size())
            text += kCRLF;
        // Counts array elements, one for each word, where Poke counts bytes.
        index += options.perLine;
        line += options.step;
    }
    return {text, QString()};
}

QList<quint16> Words(const QByteArray& bytes)
{
    QList<quint16> words;
    for (qsizetype i = 0; i < bytes.size(); i += 2) {
        const quint8 low = quint8(bytes[i]);
        const quint8 high = i + 1 < bytes.size() ? quint8(bytes[i + 1]) : 0;
        // The bytes 01 20 70 give 0x2001 and 0x0070.
        words.append(quint16(low | (high << 8)));
    }
    return words;
}

QString OverwrittenLines(const QString& program, qint64 address, qint64 count)
{
    return BoardMemory::Overwrites(
        address, count,
        BoardMemory::ProgramLines(ProgramLimits::StoredBytes(program),
                                  QCoreApplication::translate("PokeProgram", "the BASIC program's own lines"),
                                  QCoreApplication::translate("PokeProgram",
                                                              "the BASIC program's end mark (the line number 0 "
                                                              "after its last line)")));
}

} // namespace PokeProgram
