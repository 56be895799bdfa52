/*
 * Assembles a source text in two passes. The first cuts it into lines and builds one HACodeClass
 * for each line of code, handing it the label that stood before it. The second adds up the sizes
 * of the lines to get addresses and gives the jumps their distances, which needs the lines after
 * the jump as well. Only then are the totals summed and the texts made, since settling a jump
 * rebuilds its code and can add a message.
 */
#include "machinecode/handassembleclass.h"

#include "machinecode/handassemblemodule.h"

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// The code of a trimmed line: what stands before a comment (') or a remark
// (REM, in any letter case), trimmed, with characters outside ASCII as "?".
QString CodeText(const QString& trimmed)
{
    QString code = trimmed;
    for (QChar& c : code) {
        if (c.unicode() > 0x7F)
            c = QLatin1Char('?');
    }
    // With no apostrophe indexOf gives -1, and the full size keeps the whole text.
    code.truncate(code.indexOf(QLatin1Char('\'')) < 0 ? code.size() : code.indexOf(QLatin1Char('\'')));
    const qsizetype rem = code.indexOf(QLatin1String("REM"), 0, Qt::CaseInsensitive);
    if (rem >= 0)
        code.truncate(rem);
    return code.trimmed();
}

QString TrimBlanks(const QString& line)
{
    qsizetype start = 0;
    qsizetype end = line.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(line[start]))
        ++start;
    while (end > start && blank(line[end - 1]))
        --end;
    return line.mid(start, end - start);
}

} // namespace

QString HandAssembleClass::LabelNotFound(const QString& label)
{
    return QStringLiteral("Label %1 is not found...").arg(label);
}

HandAssembleClass::HandAssembleClass(const QString& source)
{
    // The tables have to be filled before ReadLines builds the line objects.
    HandAssembleModule::InitHA();
    ReadLines(source);
    SettleJumps();
    for (const HACodeClass& line : hac) {
        cycleA += line.cycleA;
        cycleB += line.cycleB;
        DigiDec += line.DigiDec;
        DigiHex += line.DigiHex;
    }
    MakeTexts();
}

bool HandAssembleClass::IsClean() const
{
    for (const HACodeClass& line : hac) {
        if (!line.ErrStr.isEmpty())
            return false;
    }
    return true;
}

void HandAssembleClass::ReadLines(const QString& source)
{
    QString text = source;
    // Typographic quotes become plain ones before CodeText runs; otherwise it would turn them into
    // "?" and a comment opened by one would stay in the code.
    text.replace(QChar(0x2018), QLatin1Char('\'')).replace(QChar(0x2019), QLatin1Char('\''));
    text.replace(QChar(0x201C), QLatin1Char('"')).replace(QChar(0x201D), QLatin1Char('"'));
    // CR LF is replaced first so that it counts as one line end, not two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString pending;
    qint64 number = 0;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        // Blank, comment and label lines count too, so the reported number is the line's place in
        // the source.
        ++number;
        const QString trimmed = TrimBlanks(raw);
        const QString code = CodeText(trimmed);
        // A label waits in pending for the next line of code and makes no line object itself. A
        // second label before that code replaces the first, and one with no code after it is
        // carried by no line.
        if (code.endsWith(QLatin1Char(':'))) {
            pending = code.chopped(1);
        } else if (code.startsWith(QLatin1Char('@'))) {
            pending = code;
        } else if (!code.isEmpty()) {
            hac.emplace_back(code, trimmed, number, pending);
            pending.clear();
        }
    }
}

// Label jumps are measured in halfwords from the jump to the line that
// carries the label, so data lines between them count with their size.
void HandAssembleClass::SettleJumps()
{
    std::vector<qint64> address;
    qint64 next = 0;
    for (const HACodeClass& line : hac) {
        address.push_back(next);
        // A line with a syntax error has no rows and so takes no space.
        next += line.Rows().size();
    }
    for (size_t j = 0; j < hac.size(); ++j) {
        HACodeClass& jump = hac[j];
        if (!jump.WaitsForLabel())
            continue;
        // The search ignores case and stops at the first line with the label, so with duplicates
        // the earliest counts.
        size_t target = 0;
        while (target < hac.size() && hac[target].label.compare(jump.JumpToName, Qt::CaseInsensitive) != 0)
            ++target;
        if (target == hac.size())
            jump.SetErr(LabelNotFound(jump.JumpToName));
        else
            jump.SetJumpDistance(address[target] - address[j]);
    }
}

void HandAssembleClass::MakeTexts()
{
    err = QStringLiteral("Total Cycle: ") + QString::number(cycleA);
    if (cycleA != cycleB)
        err += QStringLiteral(" - ") + QString::number(cycleB);
    err += kCRLF;
    err += QStringLiteral("Total Size Dec: %1 / Hex: %2 bytes").arg(DigiDec).arg(DigiHex) + kCRLF;
    for (size_t i = 0; i < hac.size(); ++i) {
        const HACodeClass& line = hac[i];
        for (const QString& bits : line.Rows()) {
            res += bits + kCRLF;
            // The index is the position in hac, not the source line number that the messages use.
            rows.push_back({bits, int(i)});
        }
        if (!line.ErrStr.isEmpty())
            err += QStringLiteral("Line") + QString::number(line.linenum) + QStringLiteral(": ") + line.ErrStr + kCRLF;
    }
}
