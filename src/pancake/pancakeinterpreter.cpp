/*
 * Carries out one command line by calling the matching method of the screen. Execute chooses
 * between three readers by the start of the line. Packet and ChrForm turn their line into numbers
 * with the same index layout and share Dispatch, which selects by command code; TextForm selects
 * by command word and calls the screen itself. No state is kept here between lines. Each reader
 * checks that an argument exists before reading it, and a line that falls short does nothing and
 * reports nothing.
 */
#include "pancake/pancakeinterpreter.h"

#include "pancake/pancakemodule.h"
#include "pancake/pancakenumbers.h"
#include "pancake/pancakescreen.h"

#include <QList>

#include <cmath>

namespace PanCakeInterpreter {
namespace {

constexpr uchar kLead = 0x80;
// Each data byte becomes two hex digits, so 32 bytes give the 64 digits of colour data and 8 bytes
// the 16 digits of one-colour data.
constexpr int kColourDataBytes = 32;
constexpr int kOneColourDataBytes = 8;

bool Same(QByteArrayView word, QByteArrayView expected)
{
    return word.compare(expected, Qt::CaseInsensitive) == 0;
}

// The arguments of a packet or CHR$ line: a[k] is byte or field k.
class Arguments {
public:
    explicit Arguments(QList<qint64> values) : mValues(std::move(values)) {}

    // Whether a[0] .. a[last] all exist.
    bool Has(qsizetype last) const { return last < mValues.size(); }
    // There is no range check here: call Has with the highest index, or test count, before
    // reading.
    qint64 operator[](qsizetype k) const { return mValues[k]; }
    qsizetype count() const { return mValues.size(); }

    // The hex text of a[first] .. a[first + count - 1], two digits a byte.
    QByteArray Data(qsizetype first, qsizetype count) const
    {
        QByteArray data;
        // A value of 0..255 gives exactly two digits. A CHR$ field can hold more, and 256 would
        // add the three digits 100.
        for (qsizetype k = first; k < first + count; ++k)
            data += pancakemodule::toHexStr(mValues[k]).toLatin1();
        return data;
    }

private:
    QList<qint64> mValues;
};

// The dispatch table shared by packets and CHR$ lines.
void Dispatch(PanCakeScreen& screen, qint64 code, const Arguments& a)
{
    // Index 0 is the lead, 1 the length and 2 the code, so the first argument is a[3] and Has(3)
    // asks for one argument. Arguments beyond those a command needs are ignored, except for code
    // 20, which goes by the exact count.
    switch (code) {
    case 0:
        if (a.Has(3))
            screen.DoClear(a[3]);
        break;
    case 1:
        if (a.Has(7))
            screen.DrawLine(a[3], a[4], a[5], a[6], a[7]);
        break;
    case 2:
        // The data fills a[6] to a[37], so the last index needed is 5 + 32 = 37 and the shortest
        // packet has 38 bytes.
        if (a.Has(5 + kColourDataBytes))
            screen.DrawStamp(a[3], a[4], a[5], a.Data(6, kColourDataBytes));
        break;
    case 3:
        if (a.Has(5 + kOneColourDataBytes))
            screen.DrawStamp1(a[3], a[4], a[5], a.Data(6, kOneColourDataBytes));
        break;
    case 4:
        if (a.Has(3))
            screen.DrawImage(a[3]);
        break;
    case 5:
        if (a.Has(3))
            screen.SetVideo(a[3]);
        break;
    case 6:
        if (a.Has(3))
            screen.SpriteStart(a[3]);
        break;
    case 7:
        if (a.Has(4))
            screen.SpriteCreate(a[3], a[4]);
        break;
    case 8:
        if (a.Has(5))
            screen.SpriteMove(a[3], a[4], a[5]);
        break;
    case 13:
        screen.Reset();
        break;
    case 14:
        if (a.Has(6))
            screen.DrawCircle(a[3], a[4], a[5], a[6]);
        break;
    case 15:
        // Only the low eight bits are passed on: 256 becomes 0 and 257 becomes 1.
        if (a.Has(3))
            screen.SetOut(quint8(a[3] & 0xFF));
        break;
    case 16:
        if (a.Has(4))
            screen.SpriteFlip(a[3], a[4]);
        break;
    case 17:
        if (a.Has(4))
            screen.SpriteRotate(a[3], a[4]);
        break;
    case 18:
        // There is one argument fewer before the data than for a stamp, so it runs from a[5] to
        // a[36].
        if (a.Has(4 + kColourDataBytes))
            screen.SpriteUser(a[3], a[4], a.Data(5, kColourDataBytes));
        break;
    case 19:
        if (a.Has(3))
            screen.SetBps(a[3]);
        break;
    case 20:
        // The count includes lead, length and code: 6 means three arguments, with zeros standing
        // in for the last two, and 8 means all five. A count of 7 draws nothing.
        if (a.count() == 6)
            screen.DrawStamps(a[3], a[4], a[5], 0, 0);
        else if (a.count() == 8)
            screen.DrawStamps(a[3], a[4], a[5], a[6], a[7]);
        break;
    default:
        break;
    }
}

void Packet(PanCakeScreen& screen, const QByteArray& line)
{
    // The size test protects the reads of bytes 1 and 2. As the length is a single byte, a packet
    // longer than 255 bytes can't match and is ignored.
    if (line.size() < 3 || uchar(line[1]) != line.size())
        return;
    QList<qint64> values;
    values.reserve(line.size());
    // The cast to uchar keeps bytes from 0x80 up positive where char is signed; 0xFF must arrive
    // as 255, not -1.
    for (const char byte : line)
        values.append(uchar(byte));
    Dispatch(screen, values[2], Arguments(values));
}

void ChrForm(PanCakeScreen& screen, const QList<QByteArray>& fields)
{
    if (fields.size() < 3)
        return;
    const double code = PanCakeNumbers::Field(fields[2]);
    // A code with a fraction is ignored rather than cut, so 14.5 does not draw a circle. The other
    // fields do go through Whole.
    if (code != std::trunc(code))
        return;
    // Field 0 holds the text "CHR$(" with the lead, so a 0 takes its place. This keeps field k at
    // index k, as Dispatch expects.
    QList<qint64> values{0};
    for (qsizetype k = 1; k < fields.size(); ++k)
        values.append(PanCakeNumbers::Whole(PanCakeNumbers::Field(fields[k])));
    Dispatch(screen, PanCakeNumbers::Whole(code), Arguments(values));
}

void TextForm(PanCakeScreen& screen, const QList<QByteArray>& words)
{
    // Word 0 is the PC or PANCAKE prefix, word 1 the command, and arguments start at word 2. Two
    // spaces in a row produce an empty word, which counts and shifts the ones after it.
    if (words.size() < 2)
        return;
    const auto has = [&](qsizetype last) { return last < words.size(); };
    const auto w = [&](qsizetype k) { return PanCakeNumbers::HexWord(words[k]); };
    const QByteArray& command = words[1];
    if (Same(command, "CLEAR")) {
        if (has(2))
            screen.DoClear(w(2));
    } else if (Same(command, "LINE")) {
        if (has(6))
            screen.DrawLine(w(2), w(3), w(4), w(5), w(6));
    } else if (Same(command, "CIRCLE")) {
        if (has(5))
            screen.DrawCircle(w(2), w(3), w(4), w(5));
    } else if (Same(command, "STAMP")) {
        // Word 5 is passed on as text, since it is already the hex data that Dispatch has to build
        // from bytes.
        if (has(5))
            screen.DrawStamp(w(2), w(3), w(4), words[5]);
    } else if (Same(command, "STAMP1")) {
        if (has(5))
            screen.DrawStamp1(w(2), w(3), w(4), words[5]);
    } else if (Same(command, "STAMPS")) {
        // The prefix and the command count too: 5 words carry three arguments, 7 words carry all
        // five.
        if (words.size() == 5)
            screen.DrawStamps(w(2), w(3), w(4), 0, 0);
        else if (words.size() == 7)
            screen.DrawStamps(w(2), w(3), w(4), w(5), w(6));
    } else if (Same(command, "IMAGE")) {
        if (has(2))
            screen.DrawImage(w(2));
    } else if (Same(command, "VIDEO")) {
        if (has(2))
            screen.SetVideo(w(2));
    } else if (Same(command, "SPRITE")) {
        if (!has(2))
            return;
        const QByteArray& what = words[2];
        // A known word with too few arguments falls through the remaining comparisons, matches
        // none and does nothing.
        if (Same(what, "START") && has(3))
            screen.SpriteStart(w(3));
        else if (Same(what, "CREATE") && has(4))
            screen.SpriteCreate(w(3), w(4));
        else if (Same(what, "MOVE") && has(5))
            screen.SpriteMove(w(3), w(4), w(5));
        else if (Same(what, "FLIP") && has(4))
            screen.SpriteFlip(w(3), w(4));
        else if (Same(what, "ROTATE") && has(4))
            screen.SpriteRotate(w(3), w(4));
        else if (Same(what, "USER") && has(5))
            screen.SpriteUser(w(3), w(4), words[5]);
    } else if (Same(command, "RESET")) {
        screen.Reset();
    } else if (Same(command, "OUT")) {
        if (has(2))
            screen.SetOut(quint8(w(2) & 0xFF));
    } else if (Same(command, "BPS")) {
        if (has(2))
            screen.SetBps(w(2));
    }
}

} // namespace

void Execute(PanCakeScreen& screen, const QByteArray& line)
{
    // The first byte is read next, so an empty line has to leave here.
    if (line.isEmpty())
        return;
    if (uchar(line[0]) == kLead) {
        Packet(screen, line);
        return;
    }
    const QList<QByteArray> words = line.split(' ');
    // split returns at least one element even when there is no separator, so words[0] exists, as
    // does fields[0] below.
    if (Same(words[0], "PC") || Same(words[0], "PANCAKE")) {
        TextForm(screen, words);
        return;
    }
    const QList<QByteArray> fields = line.split(',');
    // The whole first field is compared, so a space inside it, or another number, makes the line
    // an unknown one.
    if (Same(fields[0], "CHR$(#80") || Same(fields[0], "CHR$(128"))
        ChrForm(screen, fields);
}

} // namespace PanCakeInterpreter
