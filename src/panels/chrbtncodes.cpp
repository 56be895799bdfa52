/*
 * Maps a board code to what its button shows, says and sends, through functions that keep no
 * state. Display glyphs lie at a fixed base plus the code, so most of the work is choosing between
 * that glyph and a plain character.
 */
#include "panels/chrbtncodes.h"

#include "boardtext/ijpktables.h"

#include <QFont>
#include <QPainter>

namespace ChrBtnCodes {
namespace {
constexpr int kFacePixelSize = 16;
constexpr QPoint kFaceBaseline(5, 19);
constexpr int kFirstPrintable = 32;
constexpr int kLastPrintable = 127;
}

QString FaceText(int code)
{
    if (code == 0 || code == 32 || code == 128)
        return QStringLiteral(" ");
    return QString(QChar(char16_t(IJPKModule::kDisplayGlyphBase + code)));
}

QImage Face(int code, const QString& fontName)
{
    QImage face(kFaceWidth, kFaceHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before the glyph is drawn.
    face.fill(Qt::transparent);
    QFont font(fontName);
    font.setPixelSize(kFacePixelSize);
    // Square board pixels: no blurred edges, no outlines bent to a grid.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainter painter(&face);
    painter.setFont(font);
    painter.drawText(kFaceBaseline, FaceText(code));
    return face;
}

QString HelpTag(int code)
{
    // Code 10 gives "#A (10)"; the hex is not padded.
    return QStringLiteral("#%1 (%2)").arg(QString::number(code, 16).toUpper()).arg(code);
}

QString DisplayChar(int code)
{
    // Code 65 types "A" although its face shows U+0141; code 128 types U+0180.
    if (code >= kFirstPrintable && code <= kLastPrintable)
        return QString(QChar(char16_t(code)));
    return QString(QChar(char16_t(IJPKModule::kDisplayGlyphBase + code)));
}

QByteArray RawByte(int code)
{
    // The code is cut to eight bits: 200 becomes the byte C8.
    return QByteArray(1, char(code));
}

bool IsDisabled(int code)
{
    return code == 0 || code == 127;
}

} // namespace ChrBtnCodes
