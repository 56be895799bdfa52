/*
 * Turns the marks that a board type's rules put on characters into runs of colour. SyntaxColor
 * cuts the text at its line ends and has AppendLineRuns colour each line in range; SyntaxColorLine
 * does so for a single line.
 */
#include "syntax/syntaxcolor.h"

#include "syntax/syntaxmarks.h"
#include "syntax/syntaxrules.h"

namespace RegModule {
namespace {

constexpr QRgb kWhite = 0xFFFFFF;

// Appends the runs of one line, shifted by `offset`; neighbouring pieces of
// one colour make one run.
void AppendLineRuns(QList<ColorRun>& runs, int type, QStringView line, bool dark, qsizetype offset,
                    qsizetype first, qsizetype last)
{
    const QList<SyntaxMark> marks = MarkLine(type, line, first, last);
    const qsizetype firstRun = runs.size();
    for (qsizetype i = 0; i < marks.size(); ++i) {
        if (marks[i].statement == SyntaxMark::kUnmarked)
            continue;
        // Each statement has two entries, light then dark: statement 3 uses entry 6 or 7.
        const QColor& color = gSyc(type, 2 * marks[i].statement + (dark ? 1 : 0)).mColor;
        // Only runs added by this call may grow, which also keeps back() off an empty list.
        if (runs.size() > firstRun && runs.back().start + runs.back().length == offset + i
            && runs.back().color == color) {
            ++runs.back().length;
        } else {
            runs.append(ColorRun{offset + i, 1, color});
        }
    }
}

} // namespace

bool IsDarkBackground(const QColor& baseColour)
{
    // rgb() also fills the alpha byte, so it is masked off before comparing.
    return (baseColour.rgb() & kWhite) == kWhite;
}

QList<ColorRun> SyntaxColorLine(int type, QStringView line, const QColor& baseColour)
{
    QList<ColorRun> runs;
    AppendLineRuns(runs, type, line, IsDarkBackground(baseColour), 0, 0, -1);
    return runs;
}

QList<ColorRun> SyntaxColor(int type, QStringView text, const QColor& baseColour, qsizetype start,
                            qsizetype end)
{
    QList<ColorRun> runs;
    if (end < 0 || end > text.size())
        end = text.size();
    const bool dark = IsDarkBackground(baseColour);
    qsizetype lineStart = 0;
    while (lineStart <= text.size()) {
        qsizetype lineEnd = text.indexOf(u'\n', lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        // Lines wholly outside the range are not read at all.
        if (lineEnd >= start && lineStart <= end) {
            // The range is made relative to the line; its start falls below 0 when it lies in an
            // earlier line.
            AppendLineRuns(runs, type, text.sliced(lineStart, lineEnd - lineStart), dark, lineStart,
                           start - lineStart, end - lineStart);
        }
        if (lineStart > end)
            break;
        // After the last line this is one past the size, which ends the loop.
        lineStart = lineEnd + 1;
    }
    return runs;
}

} // namespace RegModule
