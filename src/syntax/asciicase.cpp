/*
 * Folds and compares text unit by unit through AsciiLower, so lengths and positions never change.
 */
#include "syntax/asciicase.h"

namespace RegModule {

QString AsciiFolded(QStringView text)
{
    // The buffer starts with undefined content, so the loop must write every unit.
    QString folded(text.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(folded.data());
    for (QChar ch : text)
        *out++ = AsciiLower(ch.unicode());
    return folded;
}

bool EqualIgnoringAsciiCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i].unicode()) != AsciiLower(b[i].unicode()))
            return false;
    }
    return true;
}

} // namespace RegModule
