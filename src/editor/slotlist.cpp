/*
 * Converts between the board's slot listing, two list files on disk and rows of number, headline
 * and note. A listing passes through AnswerText and ParseAnswer, and Merge puts its headlines into
 * the rows; Load builds rows from the files with ParseFile, and Save splits them again with
 * Contents. No state is kept between calls, so the caller owns the rows.
 */
#include "editor/slotlist.h"

#include "boardtext/leadinginteger.h"
#include "services/atomicfile.h"
#include "services/filereader.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace SlotList {
namespace {

constexpr char16_t kGlyphOffset = 256;
constexpr char kTab = '\t';
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

enum class Quote { Plain, String, Comment };

bool IsRem(const QByteArray& bytes, qsizetype at)
{
    // The size test keeps the three-byte copy inside the answer; upper-casing it lets "rem" count
    // too.
    return at + 2 < bytes.size() && QByteArray(bytes.constData() + at, 3).toUpper() == "REM";
}

QByteArray Line(const Row& row)
{
    // The number is written from its parsed value, so a row numbered "2x" is stored as 2.
    return (QString::number(SlotNumber(row.number)) + u'\t' + row.headline + u'\t' + row.note).toUtf8() + kLineEnd;
}

} // namespace

int SlotNumber(const QString& number)
{
    return int(IJPKModule::StrToInteger(number));
}

bool IsBoardSlot(const QString& number)
{
    const int slot = SlotNumber(number);
    // Text that begins with no number reads as 0 and so counts as a board slot; a number in
    // neither range, such as 50, goes to the EEPROM file.
    return slot >= kFirstBoardSlot && slot <= kLastBoardSlot;
}

QString BoardFileName(int boardRom)
{
    return QStringLiteral("OnBoard%1.TXT").arg(boardRom);
}

QString EepromFileName(int eepromRom)
{
    return QStringLiteral("EepRom%1.TXT").arg(eepromRom);
}

QByteArray NewFileContent(int firstSlot, int lastSlot)
{
    QByteArray content;
    for (int slot = firstSlot; slot <= lastSlot; ++slot)
        content += QByteArray::number(slot) + kTab + kTab + kLineEnd;
    return content;
}

QList<Row> ParseFile(const QByteArray& content)
{
    QString text = QString::fromUtf8(content);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    QList<Row> rows;
    for (const QString& line : text.split(u'\n')) {
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(u'\t');
        rows << Row{fields.value(0), fields.value(1), fields.value(2)};
    }
    return rows;
}

FileContents Contents(const QList<Row>& rows)
{
    FileContents contents;
    for (const Row& row : rows)
        (IsBoardSlot(row.number) ? contents.board : contents.eeprom) += Line(row);
    return contents;
}

QString AnswerText(const QByteArray& answer)
{
    QString text;
    text.reserve(answer.size());
    Quote quote = Quote::Plain;
    for (qsizetype at = 0; at < answer.size(); ++at) {
        const auto byte = uchar(answer.at(at));
        // The state changes before the byte is converted, so a line feed that ends an open string
        // or comment is itself kept as a line feed, and ParseAnswer can still split there.
        if (byte == '"')
            quote = quote == Quote::Plain ? Quote::String : Quote::Plain;
        else if (byte == '\'' || IsRem(answer, at))
            quote = Quote::Comment;
        else if (quote != Quote::Plain && byte == '\n')
            quote = Quote::Plain;
        // Byte 0x80 becomes U+0180 inside a string or comment and U+0080 outside; a TAB becomes
        // U+0109 (256 + 9) in both.
        if (byte >= 32 && byte <= 127)
            text += QChar(byte);
        else if (quote != Quote::Plain || byte == uchar(kTab))
            text += QChar(char16_t(kGlyphOffset + byte));
        else
            text += QChar(byte);
    }
    return text;
}

Listing ParseAnswer(const QByteArray& answer)
{
    QString text = AnswerText(answer);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    Listing listing;
    for (const QString& line : text.split(u'\n')) {
        if (line.isEmpty())
            continue;
        // Only the first blank splits: "2 10 PRINT" gives slot "2" and headline "10 PRINT". "2"
        // alone gives an empty headline, which Merge writes over the old one.
        const qsizetype blank = line.indexOf(u' ');
        listing.lines.append({blank < 0 ? line : line.left(blank), blank < 0 ? QString() : line.mid(blank + 1)});
    }
    return listing;
}

void Merge(QList<Row>& rows, const Listing& listing)
{
    for (const auto& [slot, headline] : listing.lines) {
        for (Row& row : rows) {
            // The slots are compared as text, so "02" does not name row "2". A slot listed twice
            // ends up with its later headline.
            if (row.number == slot)
                row.headline = headline;
        }
    }
}

Loaded Load(const QString& folder, int boardRom, int eepromRom)
{
    Loaded loaded;
    const QDir dir(folder);
    const struct {
        QString name;
        int first;
        int last;
    } files[] = {{BoardFileName(boardRom), kFirstBoardSlot, kLastBoardSlot},
                 {EepromFileName(eepromRom), kFirstEepromSlot, kLastEepromSlot}};
    for (const auto& file : files) {
        const QString path = dir.filePath(file.name);
        QString error;
        // After a failure the other file is still read, so rows may lack one file's slots while
        // error is set. Saving such rows would write an empty list over the failed file, so
        // callers must check error first. When both fail, the second error replaces the first.
        if (!QFileInfo::exists(path) && !AtomicFile::Write(path, NewFileContent(file.first, file.last), {}, &error)) {
            loaded.error = error;
            continue;
        }
        const FileReader::WholeFile read = FileReader::ReadWhole(path);
        if (!read.isRead()) {
            loaded.error = read.error;
            continue;
        }
        loaded.rows += ParseFile(read.bytes);
    }
    return loaded;
}

bool Save(const QString& folder, int boardRom, int eepromRom, const QList<Row>& rows, QString* error)
{
    const QDir dir(folder);
    const FileContents contents = Contents(rows);
    // Both files are written whatever became of the first; error names each
    // that failed, with the reason.
    QStringList failures;
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QString reason;
        const QString path = dir.filePath(name);
        if (AtomicFile::Write(path, bytes, {}, &reason))
            return true;
        failures << QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
        return false;
    };
    const bool board = write(BoardFileName(boardRom), contents.board);
    const bool eeprom = write(EepromFileName(eepromRom), contents.eeprom);
    // On success error is left untouched, so the caller should pass in an empty string.
    if (error && !failures.isEmpty())
        *error = failures.join(u'\n');
    return board && eeprom;
}

} // namespace SlotList
