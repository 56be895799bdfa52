/*
 * Small stateless conversions behind the chart: a point becomes a code, a code becomes a frame,
 * label or text, and a typed key becomes codes. CodeAt, FrameRect and NumberStrip share one cell
 * pitch, so hit-testing, frames and digits must change together. The three text functions differ
 * in which control codes they pass raw before turning to a display or kana lookup.
 */
#include "chars/chartcells.h"

#include "boardtext/rbtmodule.h"
#include "panels/chrbtncodes.h"

#include <QFontMetrics>
#include <QPainter>

namespace ChartCells {
namespace {
constexpr int kGlyphOffset = 2;
constexpr int kLastByte = 255;
constexpr int kCaseShift = 32;
constexpr int kEndOfText = 3;
constexpr int kLineFeed = 10;
constexpr int kCarriageReturn = 13;
constexpr QRgb kStripGround = 0xCCCCCC;
constexpr int kStripThickness = 20;
constexpr int kColumnStripBaseline = 15;
constexpr int kRowStripBaselineOffset = 17;
} // namespace

int CodeAt(int x, int y)
{
    if (x < 0 || y < 0 || x >= kChartSize || y >= kChartSize)
        return -1;
    // Point (20, 2) gives 18 / 18 + 0 = 1. At the far edge 289 gives 287 / 18 = 15, so the largest
    // result is 15 + 15 * 16 = 255.
    const int code = (x - kGlyphOffset) / kCellPitch + ((y - kGlyphOffset) / kCellPitch) * kColumns;
    return code >= 0 && code < kCodeCount ? code : -1;
}

QRect FrameRect(int code)
{
    // Frames are wider than the pitch, so neighbours overlap by 2 pixels: code 17 starts at (18,
    // 18), while code 0 reaches to 19.
    return QRect((code % kColumns) * kCellPitch, (code / kColumns) * kCellPitch, kFrameSize, kFrameSize);
}

QList<int> KeyCodes(const QString& keyText)
{
    if (keyText.isEmpty())
        return {};
    const int k = keyText.front().unicode();
    if (k >= 'A' && k <= 'Z')
        return {k + kCaseShift};
    if (k >= 'a' && k <= 'z')
        return {k - kCaseShift};
    if (k == kLineFeed || k == kCarriageReturn)
        return {kLineFeed};
    if (k <= kLastByte)
        return {k};
    QList<int> codes;
    // The cast keeps codes above 127 positive where char is signed.
    for (const char byte : RbtModule::MakeSendData(QString(keyText.front())))
        codes.append(uchar(byte));
    return codes;
}

QImage NumberStrip(int index, const QFont& font)
{
    const bool columns = index == 0;
    QImage strip(columns ? kChartSize : kStripThickness, columns ? kStripThickness : kChartSize,
                 QImage::Format_RGB32);
    strip.fill(kStripGround);
    QPainter painter(&strip);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font);
    for (int digit = 0; digit < kColumns; ++digit) {
        const QString text = QString::number(digit, 16).toUpper();
        const int width = metrics.horizontalAdvance(text);
        // drawText takes the left end of the baseline, so half the spare width is added: digit 3
        // with a width of 8 starts at 54 + 2 + 5 = 61.
        if (columns)
            painter.drawText(kCellPitch * digit + kGlyphOffset + (kCellPitch - width) / 2, kColumnStripBaseline, text);
        else
            painter.drawText((kStripThickness - width) / 2, kCellPitch * digit + kRowStripBaselineOffset, text);
    }
    return strip;
}

QString DecimalLabel(int code)
{
    return QString::number(code);
}

QString HexLabel(int code)
{
    return QLatin1Char('#') + QString::number(code, 16).toUpper();
}

QString TerminalText(int code)
{
    if (code == kLineFeed || code == kCarriageReturn)
        return QString(QChar(char16_t(code)));
    return ChrBtnCodes::DisplayChar(code);
}

QString MonitorKeyText(int code)
{
    // Code 3 stays raw here, whereas TerminalText turns it into its display character.
    if (code == kEndOfText || code == kLineFeed || code == kCarriageReturn)
        return QString(QChar(char16_t(code)));
    return ChrBtnCodes::DisplayChar(code);
}

QString EditorText(int code)
{
    if (code == kLineFeed || code == kCarriageReturn)
        return QStringLiteral("\n");
    QString text = RbtModule::HexToZenKana(code);
    // Drops the backspace that can come with the voiced mark, since an editor is to receive plain
    // text.
    text.remove(u'\b');
    return text;
}

} // namespace ChartCells
