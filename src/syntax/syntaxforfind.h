#pragma once
// Token analysis of a program for the editor's token list and variable list,
// and for the converters that read them. The program is cut where the
// colouring rules' marks change; the token types come from the rules' token
// types, never from the user's colours, so the lists do not depend on the
// colour settings or on whether colouring is on.

#include <QList>
#include <QString>
#include <QStringList>

namespace RegModule {

struct SyntaxToken {
    QString type;           // "LINE", "DEC", ... "VAR", "ARRAY", and "SPACE",
                            // "LABEL", "EOL" (a line end), "N.A." (unmarked text)
    qsizetype position = 0; // of the first character, counted from 1
    QString data;           // the token's display text; "<-- End of Line -->"
                            // for a line end

    friend bool operator==(const SyntaxToken&, const SyntaxToken&) = default;
};

struct SyntaxAnalysis {
    QList<SyntaxToken> tokens;  // every token, in text order
    QStringList variables;      // distinct variables and array elements, sorted;
                                // empty for IchigoLatte programs
};

// What a line end reads as in the token list.
inline constexpr char16_t kEndOfLineData[] = u"<-- End of Line -->";

// The tokens and variables of a program in display text, under the rules of
// board type `type` (1 IchigoJam BASIC, 2 IchigoLatte, 3 IchigonQuest).
SyntaxAnalysis SyntaxForFind(int type, const QString& text);

// The tokens alone, with the rules of the token type `ignoredType` left out
// (kSyntaxArray shows the variables inside array elements).
QList<SyntaxToken> SyntaxTokens(int type, const QString& text, int ignoredType = -1);

// A token's position as the token list shows it: five digits with leading
// zeros, more when needed ("00001").
QString TokenNumText(qsizetype position);

} // namespace RegModule
