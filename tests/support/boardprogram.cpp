/*
 * Holds a program as a map from line number to text and turns it into the board's memory image and
 * back. The map's order is the order of the records, so sizes, offsets and the image come from
 * walks over it. setLine() keeps the records within the image's size, which image() relies on when
 * it fills up the rest.
 */
#include "boardprogram.h"

namespace {

constexpr int kRecordOverhead = 4;  // number (2), length (1), terminator (1)
constexpr int kTextInRecord = 3;    // after the number and the length
constexpr char kEmptyByte = char(0xFF);

} // namespace

int BoardProgram::recordBytes(const QByteArray& text)
{
    // The pad makes "A" and "AB" both take 6 bytes.
    return kRecordOverhead + int(text.size() + text.size() % 2);
}

bool BoardProgram::setLine(int number, const QByteArray& text)
{
    const auto old = mLines.constFind(number);
    const int oldBytes = old == mLines.constEnd() ? 0 : recordBytes(*old);
    if (text.isEmpty()) {
        mLines.remove(number);
        return true;
    }
    // The old line's bytes are given back first, so a line can be replaced in a full program;
    // exactly 1024 bytes still fit.
    if (usedBytes() - oldBytes + recordBytes(text) > kMemoryBytes)
        return false;
    mLines.insert(number, text);
    return true;
}

int BoardProgram::usedBytes() const
{
    int bytes = 0;
    for (const QByteArray& text : mLines)
        bytes += recordBytes(text);
    return bytes;
}

int BoardProgram::textOffset(int number) const
{
    int offset = 0;
    for (auto line = mLines.constBegin(); line != mLines.constEnd() && line.key() < number; ++line)
        offset += recordBytes(line.value());
    return offset + kTextInRecord;
}

QByteArray BoardProgram::image() const
{
    if (mLines.isEmpty())
        return QByteArray(kMemoryBytes, kEmptyByte);
    QByteArray image;
    for (auto line = mLines.constBegin(); line != mLines.constEnd(); ++line) {
        const QByteArray& text = line.value();
        image.append(char(line.key() & 0xFF));
        image.append(char(line.key() >> 8));
        image.append(char(text.size() + text.size() % 2));
        image.append(text);
        if (text.size() % 2)
            image.append(char(0));
        image.append(char(0));
    }
    image.append(QByteArray(kMemoryBytes - image.size(), char(0)));
    return image;
}

QByteArray BoardProgram::loadedBytes(const QByteArray& file)
{
    QByteArray read = file.left(kMemoryBytes);
    // An image of FF throughout is chopped to nothing here and then filled with zeros, so read()
    // meets a number 0 at once.
    while (!read.isEmpty() && read.back() != '\0')
        read.chop(1);
    return read.leftJustified(kMemoryBytes, '\0');
}

BoardProgram::ImageState BoardProgram::read(const QByteArray& slot, BoardProgram* program)
{
    program->clear();
    const QByteArray image = loadedBytes(slot);
    BoardProgram loaded;
    int previous = 0;
    qsizetype at = 0;
    while (at + 3 <= image.size()) {
        const int number = quint8(image[at]) | quint8(image[at + 1]) << 8;
        const int padded = quint8(image[at + 2]);
        if (number == 0)
            break;
        // The last check keeps a length byte from running past the image.
        if (number <= previous || number > kLargestLineNumber || at + padded + kRecordOverhead > image.size())
            return ImageState::Broken;
        QByteArray text = image.mid(at + 3, padded);
        // Only one 0 goes: "A" is stored as length 2, A, 0.
        if (text.endsWith('\0'))
            text.chop(1);  // the pad of an odd length
        loaded.mLines.insert(number, text);
        previous = number;
        at += padded + kRecordOverhead;
    }
    *program = loaded;
    return ImageState::Program;
}
