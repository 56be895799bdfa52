#pragma once
// Letter case as programs compare it: only the ASCII letters A-Z and a-z
// are equal in either case. Board glyphs (U+0100..U+01FF) and every other
// character compare exactly, so no two board codes are ever taken for one.

#include <QString>
#include <QStringView>

namespace RegModule {

constexpr char16_t AsciiLower(char16_t ch)
{
    return ch >= u'A' && ch <= u'Z' ? char16_t(ch + 0x20) : ch;
}

// The text with A-Z made a-z; every other character as it is.
QString AsciiFolded(QStringView text);

// Whether the texts are equal when A-Z and a-z count as equal.
bool EqualIgnoringAsciiCase(QStringView a, QStringView b);

} // namespace RegModule
