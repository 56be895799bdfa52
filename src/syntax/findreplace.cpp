/*
 * Finds and replaces text with regular expressions; plain terms are escaped into patterns first.
 * TermPattern and Subject must be given the same matchCase, since without it both shift the
 * non-ASCII letters to other code points. The shift keeps every position, so offsets matched in
 * the subject are applied to the untouched text, from which results are built. Find and replace
 * search through FirstMatch, which skips empty matches; an empty term or an invalid pattern finds
 * nothing.
 */
#include "syntax/findreplace.h"

#include "syntax/asciicase.h"

#include <QRegularExpression>

namespace RegModule {
namespace {

// Characters the regular-expression engine would fold by Unicode rules when
// letters compare without case: the Latin-1 letters and the board glyphs
// U+0100..U+01FF. They are moved, in the subject and the term alike, to the
// private use area, which has no case, so only A-Z and a-z fold.
constexpr char16_t kFoldedFirst = 0x80;
constexpr char16_t kFoldedLast = 0x1FF;
constexpr char16_t kCaselessBase = 0xE000;

QString WithoutUnicodeCase(const QString& text)
{
    // One unit is replaced by one unit, U+00E9 by U+E0E9 for example, so offsets stay those of the
    // text.
    QString moved = text;
    for (QChar& ch : moved) {
        if (ch.unicode() >= kFoldedFirst && ch.unicode() <= kFoldedLast)
            ch = QChar(char16_t(kCaselessBase + ch.unicode()));
    }
    return moved;
}

QRegularExpression TermPattern(const QString& term, const FindOptions& options)
{
    QString pattern = options.regularExpression ? term : QRegularExpression::escape(term);
    // The group holds alternatives together: for cat|dog both guards apply to both words. Without
    // the Unicode option, \w covers only ASCII letters, digits and the underscore.
    if (options.wholeWord)
        pattern = QStringLiteral("(?<!\\w)(?:") + pattern + QStringLiteral(")(?!\\w)");
    if (options.matchCase)
        return QRegularExpression(pattern);
    return QRegularExpression(WithoutUnicodeCase(pattern), QRegularExpression::CaseInsensitiveOption);
}

QString Subject(const QString& text, const FindOptions& options)
{
    return options.matchCase ? text : WithoutUnicodeCase(text);
}

// The first match of at least one character at `start` or later.
QRegularExpressionMatch FirstMatch(const QRegularExpression& pattern, const QString& subject, qsizetype start)
{
    // An empty match moves the search to one unit past it: x* in "abx" matches emptily at 0 and 1,
    // then returns the x at 2. ReplaceAllWords relies on this to advance.
    for (qsizetype from = start; from <= subject.size(); ++from) {
        QRegularExpressionMatch match = pattern.match(subject, from);
        if (!match.hasMatch() || match.capturedLength() > 0)
            return match;
        from = match.capturedStart();
    }
    return {};
}

// The replacement with its group references filled in from the text (the
// match was made on the text's case-free form).
QString Expanded(const QString& replacement, const QString& text, const QRegularExpressionMatch& match)
{
    // Only one digit is read, so \12 is group 1 followed by a 2, and \0 is the whole match. A
    // backslash before another character yields that character, and one at the very end stays.
    QString expanded;
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar ch = replacement[i];
        if (ch != u'\\' || i + 1 == replacement.size()) {
            expanded += ch;
            continue;
        }
        const QChar next = replacement[++i];
        if (next.unicode() >= u'0' && next.unicode() <= u'9') {
            const int group = next.unicode() - u'0';
            // A group that does not exist or took no part in the match adds nothing.
            if (group <= match.lastCapturedIndex() && match.capturedStart(group) >= 0)
                expanded += QStringView(text).sliced(match.capturedStart(group), match.capturedLength(group));
        } else {
            expanded += next;
        }
    }
    return expanded;
}

} // namespace

QString FindTermError(const QString& term, const FindOptions& options)
{
    const QRegularExpression pattern = TermPattern(term, options);
    return pattern.isValid() ? QString() : pattern.errorString();
}

FindMatch FindNextWord(const QString& text, const QString& term, qsizetype start, const FindOptions& options)
{
    const QRegularExpression pattern = TermPattern(term, options);
    if (term.isEmpty() || !pattern.isValid())
        return {};
    const QString subject = Subject(text, options);
    start = std::clamp<qsizetype>(start, 0, text.size());
    QRegularExpressionMatch match = FirstMatch(pattern, subject, start);
    // Only a search that began past 0 can gain from starting over. For "abc" in "abcabc" from 4,
    // the result is start 0, length 3, wrapped.
    const bool wrapped = !match.hasMatch() && start > 0 && options.wrapAround;
    if (wrapped)
        match = FirstMatch(pattern, subject, 0);
    if (!match.hasMatch())
        return {};
    return {match.capturedStart(), match.capturedLength(), wrapped};
}

qsizetype FindStartPosition(qsizetype selectionStart, qsizetype selectionLength, bool searchedBefore)
{
    // Stepping one unit past the selection's start, not past its end, also finds overlapping
    // matches: "aa" in "aaa" is found at 0, then at 1.
    const qsizetype start = searchedBefore && selectionLength > 0 ? selectionStart + 1 : selectionStart;
    return std::max<qsizetype>(start, 0);
}

bool SelectionIsTerm(const QString& selected, const QString& term, const FindOptions& options)
{
    if (term.isEmpty() || selected.isEmpty())
        return false;
    if (!options.regularExpression)
        return options.matchCase ? selected == term : EqualIgnoringAsciiCase(selected, term);
    FindOptions whole = options;
    // The selection is matched apart from its surroundings, so the whole-word guards could tell
    // nothing here.
    whole.wholeWord = false;
    const QRegularExpression pattern = TermPattern(QStringLiteral("\\A(?:") + term + QStringLiteral(")\\z"), whole);
    return pattern.isValid() && pattern.match(Subject(selected, options)).hasMatch();
}

ReplaceAllResult ReplaceAllWords(const QString& text, const QString& term, const QString& replacement,
                                 const FindOptions& options)
{
    ReplaceAllResult result{text, 0};
    const QRegularExpression pattern = TermPattern(term, options);
    if (term.isEmpty() || !pattern.isValid())
        return result;
    const QString subject = Subject(text, options);
    QString replaced;
    qsizetype done = 0;
    // Each search resumes in the original subject where the last match ended, so inserted text is
    // never searched and matches do not overlap: "aa" in "aaa" is replaced once.
    for (QRegularExpressionMatch match = FirstMatch(pattern, subject, 0); match.hasMatch();
         match = FirstMatch(pattern, subject, done)) {
        replaced += QStringView(text).sliced(done, match.capturedStart() - done);
        replaced += options.regularExpression ? Expanded(replacement, text, match) : replacement;
        done = match.capturedEnd();
        ++result.count;
    }
    if (result.count > 0) {
        replaced += QStringView(text).sliced(done);
        result.text = replaced;
    }
    return result;
}

} // namespace RegModule
