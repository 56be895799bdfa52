#pragma once
// What the find and replace window does to its editor's text, without the
// window: finding the term from a position (going on from the start of the
// text when asked), telling whether the selection is the term, and
// replacing every occurrence. Letters compare without case unless asked,
// and then only A-Z and a-z fold: board glyphs are never taken for one
// another. The term is plain text or, when asked, a regular expression, and
// may be asked to stand as a whole word (no letter, digit or "_" beside it).

#include <QString>

namespace RegModule {

struct FindOptions {
    bool matchCase = false;
    bool wholeWord = false;
    bool regularExpression = false;
    bool wrapAround = true;
};

struct FindMatch {
    qsizetype start = -1;  // -1: not found
    qsizetype length = 0;
    bool wrapped = false;  // found only by going on from the start of the text

    bool found() const { return start >= 0; }
};

struct ReplaceAllResult {
    QString text;
    int count = 0;  // occurrences replaced
};

// Why the term cannot be searched for (a regular expression that does not
// compile); empty when it can.
QString FindTermError(const QString& term, const FindOptions& options);

// The first occurrence of the term that starts at `start` or later. When
// there is none, `start` is above 0 and wrapping is on, the first in the
// whole text. An empty term, an empty match and a faulty expression find
// nothing.
FindMatch FindNextWord(const QString& text, const QString& term, qsizetype start, const FindOptions& options);

// Where Find Next starts: at the selection for the first search after the
// term changed, one past the selection's start for every later one, so
// overlapping occurrences are found one after another.
qsizetype FindStartPosition(qsizetype selectionStart, qsizetype selectionLength, bool searchedBefore);

// Whether the whole selection is an occurrence of the term; what enables
// Replace and Replace and Find.
bool SelectionIsTerm(const QString& selected, const QString& term, const FindOptions& options);

// The text with every occurrence, from the start on and without overlap,
// replaced; text put in by a replacement is not searched again. In a
// regular expression's replacement, \0 to \9 stand for the match and its
// groups and \\ for a backslash.
ReplaceAllResult ReplaceAllWords(const QString& text, const QString& term, const QString& replacement,
                                 const FindOptions& options);

} // namespace RegModule
