/*
 * Turns a character-set text into the board's glyph pictures. The text is parsed into 2048 row
 * bytes, each code's eight bytes become a normal and an inverted glyph, and both are copied into
 * the matrix and the chart of their form. The pictures are shared globals that start as null
 * images. Loading a file stores its text in the preferences and rebuilds the pictures for slot 0
 * alone.
 */
#include "boardtext/charmodule.h"

#include "services/filereader.h"
#include "services/messageservice.h"
#include "prefs/preferclass.h"

namespace CharModule {

std::array<std::array<QImage, kCodeCount>, kFormCount> gCPic;
std::array<QImage, kFormCount> gCMtrx;
std::array<QImage, kFormCount> gCSel;

namespace {

constexpr int kGlyphSize = 8;
constexpr int kRowCount = kCodeCount * kGlyphSize;
constexpr int kChartFrame = 2;
constexpr int kMatrixSize = 16 * kGlyphSize;

// The pixel rows of the text: one byte per line, 0 past the text's end. Only
// the first 2048 lines are looked at, however long the text.
std::array<quint8, kRowCount> pixelRows(QStringView text)
{
    std::array<quint8, kRowCount> rows{};
    qsizetype start = 0;
    for (int row = 0; row < kRowCount && start <= text.size(); ++row) {
        qsizetype end = start;
        while (end < text.size() && text[end] != QLatin1Char('\n') && text[end] != QLatin1Char('\r'))
            ++end;
        rows[row] = quint8(quint64(PreferClass::StrToInteger(text.mid(start, end - start))) & 0xFF);
        // CR LF is one line end: taken as two, it would add a blank row and shift every later row.
        if (end + 1 < text.size() && text[end] == QLatin1Char('\r') && text[end + 1] == QLatin1Char('\n'))
            ++end;
        start = end + 1;
    }
    return rows;
}

// Each glyph pixel fills a block of scale x scale: at scale 2, columns 6 and 7 both take glyph
// column 3.
void drawGlyph(QImage& target, const QImage& glyph, int left, int top, int scale)
{
    for (int y = 0; y < kGlyphSize * scale; ++y) {
        for (int x = 0; x < kGlyphSize * scale; ++x)
            target.setPixel(left + x, top + y, glyph.pixel(x / scale, y / scale));
    }
}

} // namespace

void InitChar(const QString& text, const QColor& chartFrame)
{
    const std::array<quint8, kRowCount> rows = pixelRows(text);
    for (int form = 0; form < kFormCount; ++form) {
        gCMtrx[form] = QImage(kMatrixSize, kMatrixSize, QImage::Format_RGB32);
        gCSel[form] = QImage(kChartSize, kChartSize, QImage::Format_RGB32);
        // The chart needs a fill because gaps stay between its glyphs; the matrix is covered whole
        // by its 256 glyphs.
        gCSel[form].fill(chartFrame);
    }
    const QRgb black = qRgb(0, 0, 0);
    for (int code = 0; code < kCodeCount; ++code) {
        QImage normal(kGlyphSize, kGlyphSize, QImage::Format_RGB32);
        QImage inverted(kGlyphSize, kGlyphSize, QImage::Format_RGB32);
        normal.fill(Qt::white);
        inverted.fill(Qt::white);
        // Each pixel is black in exactly one form, so the forms are negatives.
        for (int y = 0; y < kGlyphSize; ++y) {
            const quint8 row = rows[code * kGlyphSize + y];
            // A set bit blackens the inverted form, a clear one the normal form: row 0x81 leaves
            // normal white at columns 0 and 7 only.
            for (int x = 0; x < kGlyphSize; ++x)
                (row & (0x80 >> x) ? inverted : normal).setPixel(x, y, black);
        }
        gCPic[0][code] = normal;
        gCPic[1][code] = inverted;
        const int column = code % 16;
        const int line = code / 16;
        for (int form = 0; form < kFormCount; ++form) {
            drawGlyph(gCMtrx[form], gCPic[form][code], kGlyphSize * column, kGlyphSize * line, 1);
            drawGlyph(gCSel[form], gCPic[form][code], kChartFrame + kChartCell * column,
                      kChartFrame + kChartCell * line, 2);
        }
    }
}

bool LoadCharData(int slot, PreferClass& pref)
{
    // Checked before the dialog opens, so a bad slot never asks the user for a file.
    if (slot < 0 || slot >= int(pref.mChrBit.size()))
        return false;
    FileDialogRequest request;
    request.filters = {QStringLiteral("TXTBASIC (*.TXT *.BAS *.txt *.bas)")};
    const FileChoice choice = AppModule::Messages().openFile(request);
    if (choice.isCancelled())
        return false;
    const FileReader::WholeFile read = FileReader::ReadWhole(choice.path);
    if (!read.isRead()) {
        AppModule::Message(read.error);
        return false;
    }
    // Latin-1 gives one character for each byte, so no byte sequence fails to decode.
    pref.mChrBit[slot] = QString::fromLatin1(read.bytes);
    if (slot == 0)
        InitChar(pref.mChrBit[0], pref.mChrSelFrm);
    return true;
}

} // namespace CharModule
