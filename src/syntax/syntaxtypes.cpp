/*
 * Ties each token type to a name and a default colour, and finds the type again from the colour.
 * The type id is the index into one table, so its rows must keep the order of SyntaxType; lookups
 * scan it from the lowest id.
 */
#include "syntax/syntaxtypes.h"

#include <array>

namespace RegModule {

namespace {

struct TypeInfo {
    const char* name;
    QRgb defaultColour;
};

// No default equals another default or another's blue variant, which is
// why three blues are 254 rather than 255.
constexpr std::array<TypeInfo, 16> kTypes{{
    {"LINE", 0x888800},
    {"DEC", 0x326598},
    {"BIN", 0xAAAA00},
    {"HEX", 0x00AAAA},
    {"STRING", 0x6500FE},
    {"REM", 0x7F0000},
    {"VAR", 0xFF0000},
    {"ARRAY", 0xFF8000},
    {"LOOP", 0x00A000},
    {"COMP", 0x4359FE},
    {"JUMP", 0xCC00CC},
    {"OPCODE", 0x0080FE},
    {"CMD", 0xF0F0F0},
    {"DELIM", 0xFAFAFA},
    {"EOL", 0x000000},
    {"M:Bit", 0xCD6906},
}};

constexpr QRgb kRgbMask = 0xFFFFFF;

bool IsTypeId(int type)
{
    return type >= 0 && type < int(kTypes.size());
}

} // namespace

QColor GetForeSyntaxColor(int type)
{
    // An unknown id answers black, which GetSyntaxTypeID reads back as kSyntaxEol, not as
    // kNoSyntaxType.
    return QColor(IsTypeId(type) ? kTypes[type].defaultColour : QRgb(0x000000));
}

QColor BlueVariant(const QColor& colour)
{
    const int blue = colour.blue();
    return QColor(colour.red(), colour.green(), blue == 255 ? 254 : blue + 1);
}

int GetSyntaxTypeID(const QColor& colour)
{
    // The mask drops alpha, so only red, green and blue count: 0x326598 and its variant 0x326599
    // both give id 1.
    const QRgb rgb = colour.rgb() & kRgbMask;
    for (int type = 0; type < int(kTypes.size()); ++type) {
        const QColor fore = GetForeSyntaxColor(type);
        if ((fore.rgb() & kRgbMask) == rgb || (BlueVariant(fore).rgb() & kRgbMask) == rgb)
            return type;
    }
    return kNoSyntaxType;
}

QString GetSyntaxTypeName(const QColor& colour)
{
    const int type = GetSyntaxTypeID(colour);
    return IsTypeId(type) ? QString::fromLatin1(kTypes[type].name) : QStringLiteral("N.A.");
}

} // namespace RegModule
