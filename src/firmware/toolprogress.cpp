/*
 * Searches the kept tail of earlier reads together with the new text and returns the last
 * percentage that reaches into the new part.
 */
#include "firmware/toolprogress.h"

#include <QRegularExpression>

namespace {
// Enough of the previous read to hold a split "100.00 %".
constexpr int kTailChars = 16;
} // namespace

std::optional<int> ToolProgress::feed(const QString& text)
{
    // The lookbehind keeps a match from starting inside a longer number: "1234%" gives nothing,
    // not 234.
    static const QRegularExpression percent(QStringLiteral("(?<![\\d.])(\\d{1,3})(?:\\.\\d+)?\\s*%"));
    const QString seen = mTail + text;
    mTail = seen.right(kTailChars);
    std::optional<int> last;
    const qsizetype fresh = seen.size() - text.size();
    for (auto it = percent.globalMatch(seen); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedEnd() <= fresh)
            continue;  // read and reported before
        const int value = match.captured(1).toInt();
        if (value <= 100)
            last = value;
    }
    return last;
}
