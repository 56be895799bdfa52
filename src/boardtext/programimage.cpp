#include "boardtext/programimage.h"

#include <QCoreApplication>

namespace IJPKModule {
namespace {

constexpr char kLF = '\n';
constexpr char kSpace = ' ';
constexpr quint8 kEmptyByte = 0xFF;
constexpr int kRecordOverhead = 4;  // number (2), length (1), terminator (1)
constexpr int kLargestLineNumber = 65535;

const char* const kNotALineNumber =
    QT_TRANSLATE_NOOP("ProgramImage", "Line %1: \"%2\" is not a line number from 1 to 65535.");
const char* const kEmptyProgramMark =
    QT_TRANSLATE_NOOP("ProgramImage", "Line %1: a program cannot begin with line %2, which marks an empty program.");
const char* const kLineTooLong = QT_TRANSLATE_NOOP("ProgramImage", "Line %1 is longer than the board takes (%2 bytes).");
const char* const kDoesNotFit =
    QT_TRANSLATE_NOOP("ProgramImage", "Line %1 does not fit in the board's %2 bytes of program memory.");

QString Refusal(const char* text, qsizetype lineIndex, const QString& detail)
{
    return QCoreApplication::translate("ProgramImage", text).arg(lineIndex + 1).arg(detail);
}

// The line number of a number field, or -1 when it is not a plain decimal
// number the board accepts.
int LineNumber(QByteArrayView field)
{
    int number = 0;
    for (const char ch : field) {
        if (ch < '0' || ch > '9')
            return -1;
        number = number * 10 + (ch - '0');
        if (number > kLargestLineNumber)
            return -1;  // leading zeros stay allowed, overflow does not
    }
    return number >= 1 && number <= kLargestLineNumber ? number : -1;
}

} // namespace

ProgramImage ConvertBasicToMem(const QByteArray& text)
{
    if (text.isEmpty())
        return {QByteArray(kProgramImageSize, char(kEmptyByte)), {}};
    QByteArray image;
    const QList<QByteArray> lines = text.split(kLF);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        const qsizetype space = line.indexOf(kSpace);
        if (space <= 0 || space == line.size() - 1)
            continue;  // no number or no text: not a program line
        const QByteArrayView field(line.constData(), space);
        const int number = LineNumber(field);
        if (number < 0)
            return {{}, Refusal(kNotALineNumber, i, QString::fromLatin1(field.toByteArray()))};
        if (image.isEmpty() && number == kLargestLineNumber)
            return {{}, Refusal(kEmptyProgramMark, i, QString::number(number))};
        const QByteArray lineText = line.mid(space + 1);
        if (lineText.size() > kLongestLineText)
            return {{}, Refusal(kLineTooLong, i, QString::number(kLongestLineText))};
        const int padded = int(lineText.size() + lineText.size() % 2);
        if (image.size() + padded + kRecordOverhead > kProgramImageSize)
            return {{}, Refusal(kDoesNotFit, i, QString::number(kProgramImageSize))};
        image.append(char(number & 0xFF));
        image.append(char(number >> 8));
        image.append(char(padded));
        image.append(lineText);
        image.append(char(0));
        if (lineText.size() % 2)
            image.append(char(0));
    }
    image.append(QByteArray(kProgramImageSize - image.size(), char(0)));
    return {image, {}};
}

QByteArray ConvertMemToBasic(const QByteArray& data, qint64 slot)
{
    if (slot < 0 || slot >= data.size() / kProgramImageSize + 1)
        return {};
    const qint64 end = qint64(data.size()) - slot * kProgramImageSize;
    const qint64 start = std::max<qint64>(0, end - kProgramImageSize);
    if (end <= 0)
        return {};
    const QByteArrayView image(data.constData() + start, end - start);
    if (image.size() >= 2 && quint8(image[0]) == kEmptyByte && quint8(image[1]) == kEmptyByte)
        return {};
    QByteArray text;
    qsizetype at = 0;
    while (at + 3 <= image.size()) {
        const int number = quint8(image[at]) | quint8(image[at + 1]) << 8;
        const int padded = quint8(image[at + 2]);
        if (number == 0 || padded == 0)
            break;
        const qsizetype textStart = at + 3;
        const qsizetype lastPadded = at + 2 + padded;
        const bool padByte = lastPadded < image.size() && image[lastPadded] == 0;
        const qsizetype length = std::min<qsizetype>(padByte ? padded - 1 : padded, image.size() - textStart);
        text.append(QByteArray::number(number));
        text.append(kSpace);
        text.append(image.sliced(textStart, length).toByteArray());
        text.append(kLF);
        if (textStart + padded > image.size())
            break;  // the record ran past the image: nothing follows it
        at += padded + kRecordOverhead;
    }
    return text;
}

} // namespace IJPKModule
