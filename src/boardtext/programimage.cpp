#include "boardtext/programimage.h"

#include "boardtext/boardnumber.h"
#include "services/localize.h"

#include <QSet>

#include <algorithm>
#include <map>

namespace IJPKModule {
namespace {

constexpr char kLF = '\n';
constexpr char kSpace = ' ';
constexpr char kCR = '\r';
constexpr quint8 kEmptyByte = 0xFF;
constexpr int kRecordOverhead = 4;  // number (2), length (1), terminator (1)

// A refusal naming the line by its place in the text, counted from 1.
QString Refusal(const QString& text, qsizetype lineIndex) { return text.arg(lineIndex + 1); }

// One line of program text as the board reads it when it is typed.
struct TypedLine {
    // Deleted: a number alone, which deletes the line of that number;
    // OutOfRange: a number outside 1 to kLargestLineNumber, the board keeps
    // no such line; NotALineNumber: a word where the number should stand;
    // Command: no number and no word before a blank, which the board runs
    // and stores nothing of, though the line holds more than blanks.
    enum Kind { Skipped, Program, Deleted, OutOfRange, NotALineNumber, Command } kind = Skipped;
    int number = 0;  // Program and Deleted
    QByteArrayView text;   // Program: the line's text
    QByteArrayView field;  // NotALineNumber: what stands where the number should
};

TypedLine ReadTypedLine(QByteArrayView line)
{
    // The board's line is a C string: a typed line ends at its first code 0.
    if (const qsizetype zero = line.indexOf('\0'); zero >= 0)
        line.truncate(zero);
    // Serial bytes read as Latin-1 are the board's codes, one unit each.
    const QString units = QString::fromLatin1(line);
    const std::optional<TypedLineNumber> number = ReadTypedLineNumber(units);
    if (!number) {
        // No number: a command (nothing, where it holds only blanks) when it
        // begins with a blank, has none, or ends at its first; otherwise
        // what stands before the first blank is named.
        const qsizetype space = line.indexOf(kSpace);
        if (space <= 0 || space == line.size() - 1) {
            const bool blank = std::all_of(line.begin(), line.end(), [](char c) { return c == kSpace || c == kCR; });
            return {blank ? TypedLine::Skipped : TypedLine::Command, 0, {}, {}};
        }
        return {TypedLine::NotALineNumber, 0, {}, line.first(space)};
    }
    const QByteArrayView text = line.sliced(number->textStart);
    const bool inRange = number->line >= 1 && number->line <= kLargestLineNumber;
    if (text.isEmpty() || (text.size() == 1 && text.front() == kCR)) {
        // A number alone, also where lines end in CR LF.
        if (!inRange)
            return {};
        return {TypedLine::Deleted, int(number->line), {}, {}};
    }
    if (!inRange) {
        const QByteArrayView written = line.sliced(number->numberStart, number->numberEnd - number->numberStart);
        return {TypedLine::OutOfRange, 0, {}, written};
    }
    return {TypedLine::Program, int(number->line), text, {}};
}

int RecordSize(qsizetype textSize) { return int(textSize + textSize % 2) + kRecordOverhead; }

// The program the board holds while lines go into it, as its line editor
// keeps it: a line replaces the line of its number, a number alone deletes
// it; used() counts the bytes of the records. Each line keeps the place of
// the line it came from.
class StoredProgram {
public:
    struct Line {
        QByteArrayView text;
        qsizetype place = 0;
    };
    void set(int number, QByteArrayView text, qsizetype place)
    {
        const auto [held, added] = mLines.try_emplace(number, Line{text, place});
        if (!added) {
            mUsed -= RecordSize(held->second.text.size());
            held->second = {text, place};
        }
        mUsed += RecordSize(text.size());
    }
    void erase(int number)
    {
        if (const auto held = mLines.find(number); held != mLines.end()) {
            mUsed -= RecordSize(held->second.text.size());
            mLines.erase(held);
        }
    }
    // Sets or deletes the line a typed line names; false for one it stores
    // nothing for.
    bool type(const TypedLine& typed, qsizetype place = 0)
    {
        if (typed.kind == TypedLine::Program)
            set(typed.number, typed.text, place);
        else if (typed.kind == TypedLine::Deleted)
            erase(typed.number);
        else
            return false;
        return true;
    }
    qsizetype used() const { return mUsed; }
    const std::map<int, Line>& lines() const { return mLines; }

private:
    std::map<int, Line> mLines;  // line number to its line
    qsizetype mUsed = 0;
};

void AppendRecord(QByteArray& image, int number, QByteArrayView text)
{
    image.append(char(number & 0xFF));
    image.append(char(number >> 8));
    image.append(char(text.size() + text.size() % 2));
    image.append(text);
    image.append(char(0));
    if (text.size() % 2)
        image.append(char(0));
}

// Calls visit(index, line) for every LF-separated line of text, in order.
template <typename Visit>
void ForEachLine(QByteArrayView text, Visit visit)
{
    qsizetype index = 0;
    for (qsizetype start = 0; start <= text.size(); ++index) {
        qsizetype end = text.indexOf(kLF, start);
        if (end < 0)
            end = text.size();
        if (!visit(index, text.sliced(start, end - start)))
            return;
        start = end + 1;
    }
}

// The bytes of slot `slot`: the 1024 that end slot * 1024 bytes before the
// end of data, fewer where the slot begins before the start of data.
QByteArrayView SlotImage(const QByteArray& data, qint64 slot)
{
    if (slot < 0 || slot >= data.size() / kProgramImageSize + 1)
        return {};
    const qint64 end = qint64(data.size()) - slot * kProgramImageSize;
    if (end <= 0)
        return {};
    const qint64 start = std::max<qint64>(0, end - kProgramImageSize);
    return QByteArrayView(data.constData() + start, end - start);
}

bool StartsEmpty(QByteArrayView image)
{
    return image.size() >= 2 && quint8(image[0]) == kEmptyByte && quint8(image[1]) == kEmptyByte;
}

// An erased slot, every byte 0xFF: the board's LOAD takes it for the empty
// program (it drops the bytes other than 0 at the end of what it reads).
bool IsErased(QByteArrayView image)
{
    return std::all_of(image.begin(), image.end(), [](char byte) { return quint8(byte) == kEmptyByte; });
}

// The byte at `at` of a slot as the board's LOAD reads it: the bytes the
// slot holds, then zeros (LOAD fills the rest of its 1024 bytes, and the two
// after them, with 0).
quint8 LoadedByte(QByteArrayView image, qsizetype at) { return at < image.size() ? quint8(image[at]) : 0; }

// The line number of the record at `at`, as the board reads it: a signed
// 16-bit word, so that one from 0x8000 on is below every line.
int LoadedLineNumber(QByteArrayView image, qsizetype at)
{
    return qint16(quint16(LoadedByte(image, at) | LoadedByte(image, at + 1) << 8));
}

// Whether the record at `at`, which follows line `previous` (0 for the
// first), is one the board's LOAD takes and its SAVE writes, by the rules
// given at CheckMemImage in the header.
bool RecordHolds(QByteArrayView image, qsizetype at, int previous)
{
    if (LoadedLineNumber(image, at) <= previous || at + 3 > image.size())
        return false;
    const int padded = quint8(image[at + 2]);
    const qsizetype terminator = at + 3 + padded;
    return padded >= 2 && padded % 2 == 0 && terminator < image.size() && image[terminator] == 0;
}

} // namespace

ProgramImage ConvertBasicToMem(const QByteArray& text)
{
    if (text.isEmpty())
        return ConvertLinesToMem({});
    QList<ImageLine> lines;
    ForEachLine(text, [&lines](qsizetype index, QByteArrayView line) {
        lines.append({line.toByteArray(), std::nullopt, index + 1});
        return true;
    });
    return ConvertLinesToMem(lines);
}

ProgramImage ConvertLinesToMem(const QList<ImageLine>& lines)
{
    if (lines.isEmpty())
        return {QByteArray(kProgramImageSize, char(kEmptyByte)), {}};
    StoredProgram program;
    for (const ImageLine& line : lines) {
        const qsizetype index = line.place - 1;
        const TypedLine typed = line.held ? TypedLine{TypedLine::Program, line.held->number, line.held->text, {}}
                                          : ReadTypedLine(line.typed);
        if (typed.kind == TypedLine::NotALineNumber || typed.kind == TypedLine::OutOfRange)
            return {{}, Refusal(Localize::kImageNotALineNumber(), index).arg(QString::fromLatin1(typed.field))};
        if (typed.kind == TypedLine::Program && typed.text.size() > kLongestLineText)
            return {{}, Refusal(Localize::kImageLineTooLong(), index).arg(kLongestLineText)};
        // The board is out of memory at the line that outgrows it, counted
        // as it replaces or deletes a line of the same number.
        program.type(typed, line.place);
        if (program.used() > kProgramImageSize)
            return {{}, Refusal(Localize::kImageDoesNotFit(), index).arg(kProgramImageSize)};
    }
    ProgramImage built;
    built.image.reserve(kProgramImageSize);
    for (const auto& [number, stored] : program.lines()) {
        AppendRecord(built.image, number, stored.text);
        built.places.append(stored.place);
    }
    built.image.append(QByteArray(kProgramImageSize - built.image.size(), char(0)));
    return built;
}

std::optional<LineRecord> TypedRecord(const QByteArray& typed)
{
    const TypedLine line = ReadTypedLine(typed);
    if (line.kind != TypedLine::Program)
        return std::nullopt;
    return LineRecord{line.number, line.text.toByteArray()};
}

bool TypedLineIsCommand(QByteArrayView typed)
{
    return ReadTypedLine(typed).kind == TypedLine::Command;
}

qsizetype TypedProgramBytes(const QByteArray& typed)
{
    StoredProgram program;
    ForEachLine(typed, [&program](qsizetype, QByteArrayView line) {
        program.type(ReadTypedLine(line));
        return true;
    });
    return program.used();
}

namespace {

// Each record of a slot as ConvertMemToBasic reads it: its number and text.
template <typename Take>
void ForEachRecord(const QByteArray& data, qint64 slot, Take take)
{
    const QByteArrayView image = SlotImage(data, slot);
    if (StartsEmpty(image))
        return;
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
        take(number, image.sliced(textStart, length));
        if (textStart + padded > image.size())
            break;  // the record ran past the image: nothing follows it
        at += padded + kRecordOverhead;
    }
}

} // namespace

QList<LineRecord> ImageRecords(const QByteArray& data, qint64 slot)
{
    QList<LineRecord> records;
    ForEachRecord(data, slot, [&records](int number, QByteArrayView lineText) {
        records.append({number, lineText.toByteArray()});
    });
    return records;
}

QByteArray ConvertMemToBasic(const QByteArray& data, qint64 slot)
{
    QByteArray text;
    ForEachRecord(data, slot, [&text](int number, QByteArrayView lineText) {
        text.append(QByteArray::number(number));
        text.append(kSpace);
        text.append(lineText);
        text.append(kLF);
    });
    return text;
}

int FirstLineHoldingLineEnd(const QByteArray& data, qint64 slot)
{
    int found = -1;
    ForEachRecord(data, slot, [&found](int number, QByteArrayView lineText) {
        if (found < 0 && (lineText.contains(kLF) || lineText.contains('\r')))
            found = number;
    });
    return found;
}

ImageCheck CheckMemImage(const QByteArray& data, qint64 slot)
{
    const QByteArrayView image = SlotImage(data, slot);
    if (image.isEmpty())
        return {};
    // Bytes 0xFF 0xFF before anything else are line number -1 to LOAD,
    // below every line: it loads nothing, unless every byte is erased.
    if (IsErased(image))
        return {ImageShape::Empty, 0};
    // As the board's LOAD walks the records: each K + 4 bytes after the one
    // before, up to a line number 0 (a record ending at the 1024th byte is
    // followed by the zeros LOAD puts after the slot).
    int lastLine = 0;
    qsizetype at = 0;
    while (LoadedLineNumber(image, at) != 0) {
        if (!RecordHolds(image, at, lastLine))
            return {lastLine == 0 ? ImageShape::NoImage : ImageShape::Damaged, lastLine};
        lastLine = LoadedLineNumber(image, at);
        at += quint8(image[at + 2]) + kRecordOverhead;
    }
    // A slot of one byte 0 is line number 0 too: LOAD reads the zeros it
    // puts after the slot as its second byte.
    return {lastLine == 0 ? ImageShape::Empty : ImageShape::Whole, 0};
}

qsizetype FirstLineTooLongToType(const QByteArray& text)
{
    return FirstLineMadeTooLongToType({}, text);
}

qsizetype FirstLineMadeTooLongToType(const QByteArray& before, const QByteArray& after)
{
    const auto typedPart = [](QByteArrayView line) { return line.endsWith(kCR) ? line.chopped(1) : line; };
    QSet<QByteArrayView> tooLongBefore;
    ForEachLine(before, [&](qsizetype, QByteArrayView line) {
        line = typedPart(line);
        if (line.size() > kLongestTypedLine)
            tooLongBefore.insert(line);
        return true;
    });
    qsizetype found = -1;
    ForEachLine(after, [&](qsizetype index, QByteArrayView line) {
        line = typedPart(line);
        if (line.size() <= kLongestTypedLine || tooLongBefore.contains(line))
            return true;
        found = index + 1;
        return false;
    });
    return found;
}

QString TooLongToTypeWarning(qsizetype line)
{
    return Localize::kTooLongToType().arg(line).arg(kLongestTypedLine);
}

QString NotStoredWarning(const QByteArray& text, int programArea)
{
    StoredProgram program;
    QString warning;
    ForEachLine(text, [&](qsizetype index, QByteArrayView line) {
        const TypedLine typed = ReadTypedLine(line);
        if (typed.kind == TypedLine::OutOfRange) {
            warning = Refusal(Localize::kImageNotALineNumber(), index).arg(QString::fromLatin1(typed.field));
            return false;
        }
        if (!program.type(typed))
            return true;
        if (program.used() > programArea) {
            warning = Refusal(Localize::kImageDoesNotFit(), index).arg(programArea);
            return false;
        }
        return true;
    });
    return warning;
}

} // namespace IJPKModule
