/*
 * Splits a command line into literal words and writes words back as a line that splits the same
 * way. Split walks the text once, gathering a word from plain and quoted parts until a blank ends
 * it. RenderWord escapes exactly the two characters that Split unescapes inside double quotes, so
 * the two must be changed together.
 */
#include "firmware/commandwords.h"

#include <QCoreApplication>

namespace CommandWords {

namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// Characters a shell would read as more than themselves; a word holding one
// is shown quoted, so a line copied out of the window means the same there.
bool NeedsQuotes(const QString& word)
{
    // Without quotes an empty word would vanish between the blanks, and Split would return one
    // word fewer.
    if (word.isEmpty())
        return true;
    for (QChar c : word) {
        if (IsBlank(c) || c.unicode() < 0x20)
            return true;
        if (QStringView(u"\"'\\&|;<>()$`*?!{}[]#~").contains(c))
            return true;
    }
    return false;
}

} // namespace

SplitResult Split(const QString& text)
{
    SplitResult result;
    QString word;
    // Tells an empty word from no word: "" sets it while word stays empty, so an empty argument is
    // still appended.
    bool inWord = false;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text.at(i);
        if (IsBlank(c)) {
            if (inWord)
                result.words.append(word);
            word.clear();
            inWord = false;
            ++i;
        } else if (c == u'"') {
            inWord = true;
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar q = text.at(i);
                if (q == u'"') {
                    closed = true;
                    ++i;
                    break;
                }
                if (q == u'\\' && i + 1 < n && (text.at(i + 1) == u'"' || text.at(i + 1) == u'\\')) {
                    word += text.at(i + 1);
                    i += 2;
                    continue;
                }
                word += q;
                ++i;
            }
            if (!closed) {
                result.error = QCoreApplication::translate("CommandWords", "A double quote is not closed.");
                // Drops the words already found, so a failed split never yields part of a command.
                result.words.clear();
                return result;
            }
        } else if (c == u'\'') {
            inWord = true;
            // No escapes apply here, so the next single quote ends the part even after a
            // backslash.
            const qsizetype end = text.indexOf(u'\'', i + 1);
            if (end < 0) {
                result.error = QCoreApplication::translate("CommandWords", "A single quote is not closed.");
                result.words.clear();
                return result;
            }
            word += text.mid(i + 1, end - i - 1);
            i = end + 1;
        } else {
            inWord = true;
            word += c;
            ++i;
        }
    }
    if (inWord)
        result.words.append(word);
    return result;
}

QString RenderWord(const QString& word)
{
    if (!NeedsQuotes(word))
        return word;
    // The word C:\my dir becomes "C:\\my dir", which Split reads back as C:\my dir.
    QString quoted = QStringLiteral("\"");
    for (QChar c : word) {
        if (c == u'"' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted += u'"';
    return quoted;
}

QString Render(const QStringList& words)
{
    QStringList rendered;
    rendered.reserve(words.size());
    for (const QString& word : words)
        rendered.append(RenderWord(word));
    return rendered.join(u' ');
}

} // namespace CommandWords
