/*
 * Makes display text readable elsewhere: folds it, finds each character's board code, picks a form
 * by the code's range, and can put the result on the clipboard.
 */
#include "boardtext/clipboardtext.h"

#include "boardtext/ijpktables.h"
#include "boardtext/zentohan.h"

#include <QClipboard>
#include <QGuiApplication>

namespace IJPKModule {

QString U8toClip(const QString& text)
{
    QString readable = ZenToHanWithLF(text);
    for (QChar& ch : readable) {
        const char16_t unit = ch.unicode();
        // Kept before the lookup: as code 10 it would reach the last branch and turn into a glyph.
        if (unit == u'\n')
            continue;
        const int code = unit < 32 ? unit : BoardCode(unit);
        if (code == kNoBoardCode)
            ch = u'?';
        else if (code >= 32 && code < 128)
            ch = char16_t(code);
        else if (code >= 160 && code <= 223)
            ch = gIJKana[code];
        else
            ch = char16_t(kDisplayGlyphBase + code);
    }
    return readable;
}

QString AsciiToClip(int code)
{
    if (code < 10 || code > 223)
        return {};
    return QString(QChar(gIJKana[code]));
}

void DoCopyAsAscii(const QString& text)
{
    QGuiApplication::clipboard()->setText(U8toClip(text));
}

} // namespace IJPKModule
