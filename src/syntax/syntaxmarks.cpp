/*
 * Decides which rule statement owns each character of a line. LineSubject turns display text into
 * board codes, one character for one, so match offsets serve as positions; MarkLine sets that
 * between two line ends, runs the even places of the rule row in order and lets each match paint
 * over earlier ones. MakeSyntaxColor() must have filled the rows first, or the line stays
 * unmarked.
 */
#include "syntax/syntaxmarks.h"

#include "boardtext/ijpktables.h"
#include "syntax/syntaxrules.h"

#include <QRegularExpression>

namespace RegModule {
namespace {

constexpr char16_t kLineEnd = u'\n';
constexpr char16_t kNoCode = u'?';
constexpr char16_t kControlGlyphCode = 127;
constexpr qsizetype kBefore = 1;  // the line end put before the line

} // namespace

QString LineSubject(QStringView line)
{
    QString subject(line.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(subject.data());
    for (QChar ch : line) {
        const char16_t unit = ch.unicode();
        if (unit < 0x80) {
            *out++ = unit;
            continue;
        }
        const int code = IJPKModule::BoardCode(unit);
        if (code == IJPKModule::kNoBoardCode)
            *out++ = kNoCode;
        else if (code < 32)
            *out++ = kControlGlyphCode;
        else
            *out++ = char16_t(code);
    }
    return subject;
}

QList<SyntaxMark> MarkLine(int boardType, QStringView line, qsizetype first, qsizetype last, int ignoredType)
{
    const qsizetype size = line.size();
    QList<SyntaxMark> marks(size);
    if (last < 0 || last >= size)
        last = size - 1;
    if (size == 0 || first > last)
        return marks;
    // The line stands between two line ends, as inside a program: a rule
    // that looks behind a character or past it sees the line's ends.
    const QString subject = QChar(kLineEnd) + LineSubject(line) + QChar(kLineEnd);
    quint8 alternate = 0;
    const int places = gSyncCount(boardType);
    for (int place = 0; place <= places; place += 2) {
        const MyRegStyle& rule = gSyc(boardType, place);
        if (rule.mType == ignoredType)
            continue;
        const qint16 statement = qint16(place / 2);
        QRegularExpressionMatchIterator matches = rule.mPattern.globalMatch(subject);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            const qsizetype start = match.capturedStart(rule.mMatch) - kBefore;
            const qsizetype end = std::min(match.capturedEnd(rule.mMatch) - kBefore, size);
            const quint8 bit = alternate;
            // Flipped before the range test, so skipped matches count too and a character's bit
            // does not depend on first and last.
            alternate ^= 1;
            if (start < first || start > last)
                continue;
            for (qsizetype i = start; i < end; ++i)
                marks[i] = SyntaxMark{statement, bit};
        }
    }
    return marks;
}

} // namespace RegModule
