#include "machinecode/programlimits.h"

#include "boardtext/programimage.h"

#include <QCoreApplication>

namespace ProgramLimits {
namespace {

// A line's place in the board's memory: its number (2 bytes), its length
// (1), its text padded to even, and the 0 that ends it (1).
constexpr int kRecordOverhead = 4;

QString Tr(const char* text)
{
    return QCoreApplication::translate("ProgramLimits", text);
}

struct Line {
    QString text;    // as typed, without its line end
    qint64 number = 0;
    bool numbered = false;
    qsizetype body = 0;  // characters after the number and its blank
};

Line Read(const QString& text)
{
    Line line{text};
    qsizetype at = 0;
    while (at < text.size() && text[at].isDigit() && text[at].unicode() < 128)
        ++at;
    if (at == 0)
        return line;
    line.numbered = true;
    bool ok = false;
    line.number = text.left(at).toLongLong(&ok);
    if (!ok)
        line.number = -1;  // more digits than any number the board keeps
    if (at < text.size() && text[at] == QLatin1Char(' '))
        ++at;
    line.body = text.size() - at;
    return line;
}

QStringList TypedLines(const QString& program)
{
    QString text = program;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

qint64 StoredBytes(const QString& program)
{
    qint64 bytes = 0;
    for (const QString& typed : TypedLines(program)) {
        const Line line = Read(typed);
        if (line.numbered)
            bytes += line.body + line.body % 2 + kRecordOverhead;
    }
    return bytes;
}

QStringList Check(const QString& program)
{
    qsizetype tooLong = 0;
    QString firstTooLong;
    qsizetype outOfRange = 0;
    QString firstOutOfRange;
    for (const QString& typed : TypedLines(program)) {
        const Line line = Read(typed);
        if (line.text.size() > IJPKModule::kLongestTypedLine && tooLong++ == 0)
            firstTooLong = Tr("the first, line %1, has %2 characters")
                               .arg(line.text.section(QLatin1Char(' '), 0, 0))
                               .arg(line.text.size());
        if (line.numbered && (line.number < 1 || line.number > IJPKModule::kLargestLineNumber)
            && outOfRange++ == 0)
            firstOutOfRange = line.text.section(QLatin1Char(' '), 0, 0);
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
    if (bytes > IJPKModule::kProgramImageSize)
        messages << Tr("The program takes %1 bytes of the board's %2 bytes of program memory: the board answers "
                       "\"Out of memory\" before its end.")
                        .arg(bytes)
                        .arg(IJPKModule::kProgramImageSize);
    return messages;
}

QString Report(const QString& what, const QString& program, const QString& lineEnd)
{
    QString report;
    for (const QString& message : Check(program))
        report += what + QStringLiteral(": ") + message + lineEnd;
    return report;
}

} // namespace ProgramLimits
