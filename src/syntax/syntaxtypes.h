#pragma once
// Token types of program text. Each type has a name and a fixed default
// colour. The token analysis marks characters with these defaults, never
// with the user's colours, so the type of every token can be read back from
// its colour alone, whatever the colour settings are.

#include <QColor>
#include <QString>

namespace RegModule {

// Token type ids, as the colouring rules carry them. Ids 0 to 11 are also the
// kinds whose colours the user sets (see syntaxcolorpairs.h).
enum SyntaxType : int {
    kSyntaxLine = 0,     // line number
    kSyntaxDec = 1,      // decimal number, label
    kSyntaxBin = 2,      // binary number
    kSyntaxHex = 3,      // hexadecimal number
    kSyntaxString = 4,   // string literal
    kSyntaxRem = 5,      // comment
    kSyntaxVar = 6,      // variable
    kSyntaxArray = 7,    // array element
    kSyntaxLoop = 8,     // loop word
    kSyntaxComp = 9,     // condition word
    kSyntaxJump = 10,    // jump word
    kSyntaxOpcode = 11,  // operator
    kSyntaxCmd = 12,     // command word
    kSyntaxDelim = 13,   // delimiter
    kSyntaxEol = 14,     // white space, line end
    kSyntaxMicroBit = 15 // micro:bit word
};

// What GetSyntaxTypeID answers for a colour of no type.
inline constexpr int kNoSyntaxType = 255;

// The default colour of a type id; black for kSyntaxEol and for any id
// outside 0 to 15.
QColor GetForeSyntaxColor(int type);

// The colour told apart from `colour` by its blue component alone: blue plus
// 1, or 254 where blue is 255. Neighbouring tokens of one type are marked
// alternately with a default colour and its variant, so they stay apart.
QColor BlueVariant(const QColor& colour);

// The lowest type id whose default colour, or that colour's blue variant,
// equals `colour` (compared as opaque RGB); kNoSyntaxType when none does.
int GetSyntaxTypeID(const QColor& colour);

// The name of GetSyntaxTypeID(colour): "LINE", "DEC", ... "M:Bit", and
// "N.A." for a colour of no type.
QString GetSyntaxTypeName(const QColor& colour);

} // namespace RegModule
