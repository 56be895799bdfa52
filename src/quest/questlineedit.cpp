/*
 * Edits a program held as hex text. Commands cuts the text into records, an edit changes that
 * list, and PaneText joins it again and fills it up with end records. Inserting and deleting also
 * renumber the jump targets through ShiftTargets, while modifying and appending move no command.
 * An edit that adds a command first asks QuestProgram::CheckFits and returns nothing when it is
 * refused.
 */
#include "quest/questlineedit.h"

#include "quest/questprogram.h"
#include "quest/questrecord.h"

#include <QRegularExpression>

namespace QuestLineEdit {

namespace {

using namespace QuestModule;

// A jump whose argument is a box holds a box number, not a command index, so it must not be
// shifted.
bool IsJump(const QuestMem& record)
{
    return (record[0] == kGOTO || record[0] == kGOIF) && !IsBox(record, 1);
}

// Moves the targets of jumps to the commands from index on by shift.
void ShiftTargets(QStringList& commands, int from, int shift)
{
    for (QString& text : commands) {
        QuestMem record = RecordAt(text, 0);
        if (!IsJump(record))
            continue;
        const int target = Word(record, 2);
        // from is included: with from 2 and shift 1, target 2 becomes 3 and target 1 stays.
        if (target >= from) {
            const int moved = target + shift;
            // The target is stored low byte first: 258 gives record[2] = 2 and record[3] = 1.
            record[2] = quint8(moved & 0xFF);
            record[3] = quint8(moved >> 8);
            text = RecordText(record);
        }
    }
}

// The targets still count as before the removal, hence index + 1: deleting command 3 turns target
// 4 into 3.
void Remove(QStringList& commands, int index)
{
    commands.removeAt(index);
    // A jump to the deleted command goes to the one that took its place.
    ShiftTargets(commands, index + 1, -1);
}

} // namespace

bool IsRecord(const QString& text)
{
    static const QRegularExpression record(QStringLiteral("^[0-9A-Fa-f]{16}$"));
    return record.match(text).hasMatch();
}

QStringList Commands(const QString& hexPane)
{
    QStringList commands;
    for (qsizetype p = 0; p < hexPane.size(); p += kRecordDigits) {
        const QuestMem record = RecordAt(hexPane, p);
        // Stopping here keeps the filling out of the list, so its size is the number of commands.
        if (record[0] == kEndCode)
            break;
        commands << RecordText(record);
    }
    return commands;
}

QString PaneText(const QStringList& commands)
{
    QString hex = commands.join(QString());
    // At least one end record always follows: 63 commands take 1008 digits, and one end record
    // makes 1024.
    do
        hex += QString::fromUtf16(kEndRecord);
    while (hex.size() < kImageDigits);
    return hex;
}

std::optional<QString> Apply(const QString& hexPane, int line, int command, const QString& record)
{
    QStringList commands = Commands(hexPane);
    const bool inside = line >= 0 && line < commands.size();
    const QString newRecord = RecordText(RecordAt(record, 0));
    switch (command) {
    // A line outside the commands appends the record, and only then does the program grow and need
    // the check.
    case kModify:
        if (inside)
            commands[line] = newRecord;
        else if (!QuestProgram::CheckFits(commands.size() + 1))
            return std::nullopt;
        else
            commands << newRecord;
        break;
    case kInsert: {
        if (!QuestProgram::CheckFits(commands.size() + 1))
            return std::nullopt;
        const int at = std::clamp(line, 0, int(commands.size()));
        // The new record was picked on the listing before the insertion.
        commands.insert(at, newRecord);
        // Runs after the insertion so that the new record's own jump is shifted too: a GOTO to
        // index 2 inserted at 1 then goes to 3.
        ShiftTargets(commands, at, 1);
        break;
    }
    case kDelete:
        if (inside)
            Remove(commands, line);
        break;
    case kDeleteEmptyLines:
        // Goes from the end because a removal moves only the commands behind it, which have been
        // looked at already.
        for (int index = int(commands.size()) - 1; index >= 0; --index)
            if (commands.at(index) == QStringView(kZeroRecord))
                Remove(commands, index);
        break;
    case kDeleteAll:
        commands.clear();
        break;
    default:
        // The text goes back as it came, without being cut into records and filled up again.
        return hexPane;
    }
    return PaneText(commands);
}

std::optional<QString> Append(const QString& hexPane, const QString& record)
{
    QStringList commands = Commands(hexPane);
    if (!QuestProgram::CheckFits(commands.size() + 1))
        return std::nullopt;
    commands << RecordText(RecordAt(record, 0));
    return PaneText(commands);
}

int CommandLines(const QString& listing)
{
    QString text = listing;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    // "a\nb\n\n" splits into four lines; dropping the last leaves three, less one gives 2. An
    // empty text would give -1, hence the max.
    return std::max(0, int(lines.size()) - 1);
}

} // namespace QuestLineEdit
