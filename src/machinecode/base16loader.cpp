#include "machinecode/base16loader.h"

#include "machinecode/b2pmodule.h"
#include "machinecode/boardmemory.h"
#include "machinecode/programlimits.h"

#include <QCoreApplication>
#include <QStringList>

namespace Base16Loader {
namespace {

// A value as the program writes it: one mark and then hex or binary digits,
// or a decimal number; read as far as it forms a number.
qint64 FieldValue(const QString& field, int form)
{
    switch (form) {
    case 2: return B2PModule::ReadNumber(QStringLiteral("&h") + field.mid(1));
    case 0: return B2PModule::ReadNumber(QStringLiteral("&b") + field.mid(1));
    default: return B2PModule::ReadNumber(field);
    }
}

// The statement of a line that carries the values: what stands before a
// comment or a further statement, so that a comment's commas (":'PUSH
// {R4,LR}", which a LET line of one word carries) are no values.
QString Values(const QString& line)
{
    qsizetype end = 0;
    while (end < line.size() && line[end] != QLatin1Char(':') && line[end] != QLatin1Char('\''))
        ++end;
    return line.left(end);
}

void AppendByte(QString& data, quint8 value)
{
    data += QChar(64 + (value >> 4));
    data += QChar(64 + (value & 15));
}

QString Hex(qint64 value)
{
    return QString::number(value, 16).toUpper();
}

Loader Refusal(const QString& text, const QString& lineEnd)
{
    return {text + lineEnd, true};
}

} // namespace

Loader Build(const Input& input, const QString& lineEnd)
{
    const bool let = input.address == 0;
    QString text = input.program;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString data;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = Values(line).split(QLatin1Char(','));
        for (qsizetype i = 1; i < fields.size(); ++i) {
            const qint64 value = FieldValue(fields[i], input.form);
            AppendByte(data, quint8(value));
            if (let)
                AppendByte(data, quint8(value >> 8));
        }
    }
    const qint64 start = let ? kArrayAddress : input.address;
    const qint64 length = data.size();
    const qint64 bytes = length / 2;
    // A loop over no bytes runs from the start to the address before it,
    // which the board refuses.
    if (bytes == 0)
        return Refusal(QCoreApplication::translate("Base16Loader", "There is no code to load: no loader is made."),
                       lineEnd);
    if (const QString outside = BoardMemory::Refusal(start, bytes); !outside.isEmpty())
        return Refusal(outside, lineEnd);
    const qint64 end = start + bytes - 1;

    QStringList lines;
    QString variables;  // the loader's own, which the code must not overwrite
    if (input.useRem && length <= kRemLimit) {
        lines << QStringLiteral("1 '") + data
              << QStringLiteral("2 FORI=0TO#") + Hex(bytes - 1) + QStringLiteral(":A=PEEK(#C04+I*2):POKE#") + Hex(start)
                     + QStringLiteral("+I,((A-64)<<4+PEEK(#C05+I*2)-64):NEXT");
        variables = QStringLiteral("AI");
    } else if (input.useRem) {
        return {QStringLiteral("Over 197...") + lineEnd + QStringLiteral("1 '") + data + lineEnd, true};
    } else if (length <= kStringLimit) {
        lines << QStringLiteral("1 A=\"") + data
              << QStringLiteral("2 FORI=#") + Hex(start) + QStringLiteral("TO#") + Hex(end)
                     + QStringLiteral(":POKEI,PEEK(A)&15<<4+PEEK(A+1)&15:A=A+2:NEXT");
        variables = QStringLiteral("AI");
    } else {
        const qint64 pieces = (length + kPieceLength - 1) / kPieceLength;
        const qint64 firstPieceAddress = kArrayAddress + 2 * (kArrayElements - pieces);
        const qint64 lastArrayAddress = kArrayAddress + 2 * kArrayElements - 1;
        if (pieces > kArrayElements)
            return Refusal(QCoreApplication::translate("Base16Loader",
                                                       "Over %1 bytes: too long for the array's strings.")
                               .arg(kArrayElements * kPieceLength / 2),
                           lineEnd);
        if (start <= lastArrayAddress && end >= firstPieceAddress)
            return Refusal(QCoreApplication::translate("Base16Loader",
                                                       "The code at #%1 to #%2 would overwrite the loader's "
                                                       "strings in [%3] to [101]: choose another address.")
                               .arg(Hex(start), Hex(end))
                               .arg(kArrayElements - pieces),
                           lineEnd);
        for (qint64 n = 1; n <= pieces; ++n) {
            lines << QString::number(n) + QStringLiteral(" [") + QString::number(kArrayElements - n)
                         + QStringLiteral("]=\"") + data.mid((n - 1) * kPieceLength, kPieceLength);
        }
        // The board works a FOR's end out again at every NEXT: the loop's end
        // must not move while it runs, so the string's address stays put and
        // the piece's bytes are counted from it.
        lines << QString::number(pieces + 1) + QStringLiteral(" FORZ=0TO") + QString::number(pieces - 1)
                     + QStringLiteral(":X=101-Z:W=#") + Hex(start) + QStringLiteral("+Z*83")
              << QString::number(pieces + 2)
                     + QStringLiteral(" FORY=0TOLEN([X])/2-1:POKEW+Y,PEEK([X]+Y*2)&15<<4+PEEK([X]+Y*2+1)&15:NEXT")
              << QString::number(pieces + 3) + QStringLiteral(" NEXT");
        variables = QStringLiteral("WXYZ");
    }
    Loader loader;
    for (const QString& line : std::as_const(lines))
        loader.text += line + lineEnd;
    QList<BoardMemory::Use> uses = BoardMemory::ProgramLines(
        ProgramLimits::StoredBytes(loader.text), QCoreApplication::translate("Base16Loader", "the loader's own lines"),
        QCoreApplication::translate("Base16Loader", "the loader's end mark (the line number 0 after its last line)"));
    for (const QChar letter : std::as_const(variables)) {
        const QString what = QCoreApplication::translate("Base16Loader", "the loader's variable %1").arg(letter);
        uses << BoardMemory::Variable(char(letter.unicode()), what);
    }
    if (const QString overwritten = BoardMemory::Overwrites(start, bytes, uses); !overwritten.isEmpty())
        return Refusal(overwritten, lineEnd);
    return loader;
}

QString ConvBASE16(const Input& input, const QString& lineEnd)
{
    return Build(input, lineEnd).text;
}

} // namespace Base16Loader
