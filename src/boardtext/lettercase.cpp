#include "boardtext/lettercase.h"

namespace IJPKModule {

QString IJUppercase(const QString& text, bool upper)
{
    QString result(text.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(result.data());
    bool quotedOrComment = false;
    for (QChar ch : text) {
        char16_t n = ch.unicode();
        if (n >= 0x120 && n < 0x180)
            n -= 0x100;  // a glyph of codes 32..127 acts as the plain character
        if (n == u'"')
            quotedOrComment = !quotedOrComment;
        else if (n == u'\'')
            quotedOrComment = true;
        else if (n == u'\n')
            quotedOrComment = false;
        else if (!quotedOrComment && upper && n >= u'a' && n <= u'z')
            n -= 0x20;
        else if (!quotedOrComment && !upper && n >= u'A' && n <= u'Z')
            n += 0x20;
        *out++ = n;
    }
    return result;
}

} // namespace IJPKModule
