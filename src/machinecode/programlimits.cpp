/*
 * Measures a BASIC program's text the way the board would take it when typed. TypedLines cuts the
 * text into lines, Read finds each line's number, and Check counts the lines that break a limit
 * while remembering the first of each sort, then adds the size of the whole program from
 * StoredBytes. Both Check and StoredBytes start from TypedLines, so they agree on what a line is.
 * Report only dresses the messages of Check for display.
 */
#include "machinecode/programlimits.h"

#include "boardtext/boardnumber.h"
#include "boardtext/programimage.h"
#include "boardtext/rbtmodule.h"

#include <QCoreApplication>

namespace ProgramLimits {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("ProgramLimits", text);
}

struct Line {
    QString text;    // as typed, without its line end
    bool numbered = false;
    QString number;  // as written
    qint64 line = 0; // the line the board stores it as (IJPKModule::BoardNumber::line)
    bool tooLarge = false;  // written above any line number: the board stores its low 16 bits
};

// Without a line number only text is filled in: numbered stays false and line stays 0.
Line Read(const QString& text)
{
    Line line{text};
    const std::optional<IJPKModule::TypedLineNumber> number = IJPKModule::ReadTypedLineNumber(text);
    if (!number)
        return line;
    line.numbered = true;
    line.number = text.sliced(number->numberStart, number->numberEnd - number->numberStart);
    line.line = number->line;
    line.tooLarge = number->writtenTooLarge;
    return line;
}

QStringList TypedLines(const QString& program)
{
    // Works on a copy, in which every line end becomes LF; empty lines are dropped and so count
    // toward no limit.
    QString text = program;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

qint64 StoredBytes(const QString& program)
{
    // Joining with a single LF makes the size independent of which line ends the program came
    // with.
    return IJPKModule::TypedProgramBytes(RbtModule::MakeTypedData(TypedLines(program).join(QLatin1Char('\n'))));
}

QStringList Check(const QString& program)
{
    qsizetype tooLong = 0;
    QString firstTooLong;
    qsizetype outOfRange = 0;
    QString firstOutOfRange;
    for (const QString& typed : TypedLines(program)) {
        const Line line = Read(typed);
        // A tab takes the two blanks the board types for it.
        const qsizetype length = RbtModule::MakeTypedData(line.text).size();
        // The length is tested first, so tooLong counts just the lines over the limit, and its
        // value before the increment is 0 only for the first of them.
        if (length > IJPKModule::kLongestTypedLine && tooLong++ == 0)
            firstTooLong = Tr("the first, line %1, has %2 characters")
                               .arg(line.text.section(QLatin1Char(' '), 0, 0))
                               .arg(length);
        const bool outside = line.line < 1 || line.line > IJPKModule::kLargestLineNumber || line.tooLarge;
        if (line.numbered && outside && outOfRange++ == 0)
            firstOutOfRange = line.number;
    }
    const qint64 bytes = StoredBytes(program);
    QStringList messages;
    if (tooLong > 0)
        messages << Tr("Lines longer than the %1 characters the board takes in a typed line: %2 (%3). Choose fewer "
                       "items per line.")
                        .arg(IJPKModule::kLongestTypedLine)
                        .arg(tooLong)
                        .arg(firstTooLong);
    if (outOfRange > 0)
        messages << Tr("Line numbers outside the board's 1 to %1: %2 (the first is %3). Choose a smaller first line "
                       "number or step.")
                        .arg(IJPKModule::kLargestLineNumber)
                        .arg(outOfRange)
                        .arg(firstOutOfRange);
    // A program that fills the memory exactly still passes.
    if (bytes > IJPKModule::kProgramImageSize)
        messages << Tr("The program takes %1 bytes of the board's %2 bytes of program memory: the board answers "
                       "\"Out of memory\" before its end.")
                        .arg(bytes)
                        .arg(IJPKModule::kProgramImageSize);
    return messages;
}

QString Report(const QString& what, const QString& program, const QString& lineEnd)
{
    // Stays empty when Check finds nothing.
    QString report;
    for (const QString& message : Check(program))
        report += what + QStringLiteral(": ") + message + lineEnd;
    return report;
}

} // namespace ProgramLimits
