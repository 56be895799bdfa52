/*
 * Keeps the palette and the sprite store and makes, masks and turns 8 x 8 pictures. pcinit fills
 * the palette and background indexes first, because cutting the tiles and deriving their masks
 * depends on them; MakeUserSprite later overwrites single entries. Stamps are built from hex text
 * and returned with their mask already applied, without entering the store. The stamp makers and
 * PaletteColour read the shared palette, so before pcinit their colours are black.
 */
#include "pancake/pancakemodule.h"

#include "pancake/pancakenumbers.h"
#include "pancake/pancakepalette.h"
#include "services/imageset.h"
#include "services/messageservice.h"

#include <QCoreApplication>
#include <QSet>

namespace pancakemodule {

std::array<QRgb, 16> pcpal = [] {
    std::array<QRgb, 16> black;
    black.fill(0xFF000000);
    return black;
}();
std::array<int, kEntries> pcsprtc = {};
std::array<QImage, kEntries> gSpritePic;
std::array<QImage, kEntries> gSpriteMsk;
bool gPcInited = false;

namespace {

constexpr int kTilePitchX = 12;
constexpr int kTilePitchY = 21;
constexpr int kBlankUserEntries[] = {253, 254};
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

bool IsEntry(qint64 n)
{
    // The test is made on the full 64-bit number, before callers cast it to size_t or int, so a
    // huge or negative n can't wrap into a valid index.
    return n >= 0 && n < kEntries;
}

// A new picture is white: as a mask, a blank result hides everything.
QImage NewPicture()
{
    QImage picture(kSide, kSide, QImage::Format_RGB32);
    picture.fill(kWhite);
    return picture;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    // -1 marks a character that is no hex digit; callers must test for it before using the result
    // as an index or a row.
    return -1;
}

// The 64 palette indexes of colour data, or nothing when a character is no
// hex digit.
std::optional<std::array<int, kColourDigits>> ColourDigits(const QByteArray& data)
{
    std::array<int, kColourDigits> digits{};
    for (qsizetype k = 0; k < kColourDigits; ++k) {
        // Reads 64 characters without a check, so callers compare the size of data with
        // kColourDigits first.
        digits[size_t(k)] = HexDigit(data[k]);
        if (digits[size_t(k)] < 0)
            return std::nullopt;
    }
    return digits;
}

// A picture and its mask from 64 palette indexes, index t transparent.
std::pair<QImage, QImage> ColourPicture(const std::array<int, kColourDigits>& digits, qint64 t)
{
    QImage picture = NewPicture();
    QImage mask = NewPicture();
    for (int k = 0; k < kColourDigits; ++k) {
        // Digits run along the rows: digit 10 lands at x = 2, y = 1.
        const int x = k % kSide;
        const int y = k / kSide;
        picture.setPixel(x, y, pcpal[size_t(digits[size_t(k)])]);
        // A t outside 0..15 equals no digit, which leaves the mask black and the whole picture
        // opaque.
        mask.setPixel(x, y, digits[size_t(k)] == t ? kWhite : kBlack);
    }
    return {picture, mask};
}

} // namespace

QImage Sheet(const QString& name)
{
    static QSet<QString> reported;
    const QImage sheet = ImageSet::Image(name);
    // The names already reported are remembered for the whole run, so repeated drawing does not
    // repeat the message. Loading is still tried at each call.
    if (sheet.isNull() && !reported.contains(name)) {
        reported.insert(name);
        AppModule::Message(QCoreApplication::translate("PanCake", "The PanCake picture \"%1\" could not be loaded.")
                               .arg(ImageSet::FileName(name)),
                           QCoreApplication::translate("PanCake", "What needs it is not drawn."));
    }
    return sheet;
}

void pcinit()
{
    for (int c = 0; c < PanCakePalette::kColours; ++c)
        pcpal[size_t(c)] = PanCakePalette::kColour[size_t(c)];
    // The entries must be emptied before the next loop: GetSprite prefers a stored picture to the
    // sheet and would otherwise return an old user sprite as the tile.
    for (int n = 0; n < kEntries; ++n) {
        pcsprtc[size_t(n)] = PanCakePalette::TileBackground(n);
        gSpritePic[size_t(n)] = QImage();
        gSpriteMsk[size_t(n)] = QImage();
    }
    for (int n = 0; n < PanCakePalette::kSheetTiles; ++n) {
        const QImage tile = GetSprite(n);
        // A null tile here means the sheet could not be loaded, and the remaining tiles would fail
        // in the same way.
        if (tile.isNull())
            break;
        gSpritePic[size_t(n)] = tile;
        gSpriteMsk[size_t(n)] = GetSpriteMsk(n, tile);
    }
    // With a white mask the entry counts as filled but is transparent all over.
    for (const int n : kBlankUserEntries) {
        gSpritePic[size_t(n)] = NewPicture();
        gSpriteMsk[size_t(n)] = NewPicture();
    }
    gPcInited = true;
}

std::optional<QRgb> PaletteColour(qint64 c)
{
    if (c < 0 || c >= qint64(pcpal.size()))
        return std::nullopt;
    return pcpal[size_t(c)];
}

QImage GetSprite(qint64 n)
{
    if (!IsEntry(n))
        return QImage();
    if (!gSpritePic[size_t(n)].isNull())
        return gSpritePic[size_t(n)].copy();
    // The tile is cut afresh and returned without being stored; storing is left to pcinit.
    const QImage sheet = Sheet(QStringLiteral("pcspriite"));
    if (sheet.isNull())
        return QImage();
    QImage picture = NewPicture();
    // Sixteen tiles make a row of the sheet: tile 17 is in column 1 of row 1, so its corner is at
    // 12, 21.
    const int left = kTilePitchX * int(n % 16);
    const int top = kTilePitchY * int(n / 16);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Positions outside the sheet are skipped and stay white.
            if (sheet.valid(left + x, top + y))
                picture.setPixel(x, y, sheet.pixel(left + x, top + y));
        }
    }
    return picture;
}

QImage GetSpriteMsk(qint64 n, const QImage& picture)
{
    if (!IsEntry(n) || picture.isNull())
        return QImage();
    // Two colours count as background, the palette colour and its second shade. The index comes
    // from entry n, but the pixels come from the picture passed in.
    const int background = pcsprtc[size_t(n)];
    const QRgb b = pcpal[size_t(background)];
    const QRgb s = PanCakePalette::SecondShade(background);
    QImage mask = NewPicture();
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Setting the alpha byte to FF keeps the picture's own alpha out of the comparison.
            const QRgb pixel = picture.pixel(x, y) | 0xFF000000;
            mask.setPixel(x, y, pixel == b || pixel == s ? kWhite : kBlack);
        }
    }
    return mask;
}

QImage GetSpriteMsk(qint64 n)
{
    // Unlike GetSprite, an empty entry has no fallback to the sheet and gives a null image.
    if (!IsEntry(n) || gSpriteMsk[size_t(n)].isNull())
        return QImage();
    return gSpriteMsk[size_t(n)].copy();
}

QImage FlipSpritePic(const QImage& picture, qint64 code)
{
    if (picture.isNull())
        return QImage();
    if (code == 0)
        return picture.copy();
    QImage flipped = NewPicture();
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x)
            flipped.setPixel(kSide - 1 - x, y, picture.pixel(x, y));
    }
    return flipped;
}

QImage RotateSpritePic(const QImage& picture, qint64 code)
{
    if (picture.isNull())
        return QImage();
    if (code == 0)
        return picture.copy();
    QImage turned = NewPicture();
    if (code < 1 || code > 3)
        return turned;
    // Followed from the top right pixel (7, 0): code 1 leaves it in place, code 2 moves it to (0,
    // 7) and code 3 to (0, 0).
    constexpr int last = kSide - 1;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (code == 1)
                turned.setPixel(last - y, last - x, pixel);
            else if (code == 2)
                turned.setPixel(last - x, last - y, pixel);
            else
                turned.setPixel(y, last - x, pixel);
        }
    }
    return turned;
}

QImage ApplyMask(const QImage& picture, const QImage& mask)
{
    if (picture.isNull() || mask.isNull())
        return QImage();
    // The store's RGB32 format has no usable alpha, so the picture is converted before transparent
    // pixels can be written.
    QImage masked = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < masked.height(); ++y) {
        for (int x = 0; x < masked.width(); ++x) {
            // A pixel the mask does not cover counts as opaque.
            const bool transparent = mask.valid(x, y) && (mask.pixel(x, y) | 0xFF000000) == kWhite;
            masked.setPixel(x, y, transparent ? 0x00000000 : (masked.pixel(x, y) | 0xFF000000));
        }
    }
    return masked;
}

QImage MakeStamp(qint64 c, const QByteArray& data)
{
    // The length of the data alone decides the form. Here c is only compared with the digits, so a
    // c outside the palette gives a fully opaque stamp; in the one-colour form it is the drawing
    // colour and must exist.
    if (data.size() == kColourDigits) {
        const auto digits = ColourDigits(data);
        if (!digits)
            return QImage();
        const auto [picture, mask] = ColourPicture(*digits, c);
        return ApplyMask(picture, mask);
    }
    if (data.size() != kOneColourDigits)
        return QImage();
    const std::optional<QRgb> colour = PaletteColour(c);
    if (!colour)
        return QImage();
    QImage picture = NewPicture();
    QImage mask = NewPicture();
    for (int y = 0; y < kSide; ++y) {
        const int high = HexDigit(data[2 * y]);
        const int low = HexDigit(data[2 * y + 1]);
        if (high < 0 || low < 0)
            return QImage();
        const int row = high * 16 + low;
        for (int x = 0; x < kSide; ++x) {
            // 0x80 >> x walks from the left pixel to the right: the digits 81 give row 129, which
            // sets x = 0 and x = 7.
            const bool set = row & (0x80 >> x);
            if (set)
                picture.setPixel(x, y, *colour);
            mask.setPixel(x, y, set ? kBlack : kWhite);
        }
    }
    return ApplyMask(picture, mask);
}

bool MakeUserSprite(qint64 n, qint64 t, const QByteArray& data)
{
    if (data.size() != kColourDigits || !IsEntry(n))
        return false;
    // The digits are all read before the store is touched, so a bad one leaves both picture and
    // mask as they were.
    const auto digits = ColourDigits(data);
    if (!digits)
        return false;
    const auto [picture, mask] = ColourPicture(*digits, t);
    gSpritePic[size_t(n)] = picture;
    gSpriteMsk[size_t(n)] = mask;
    return true;
}

QString toHexStr(qint64 n)
{
    const QString digits = QString::number(quint64(n), 16).toUpper();
    // The comparison is signed, so a negative number also gets the leading 0: -1 gives 17
    // characters.
    return n < 16 ? QStringLiteral("0") + digits : digits;
}

QString toHexStr(const QString& decimalText)
{
    return toHexStr(PanCakeNumbers::Whole(PanCakeNumbers::Val(decimalText)));
}

} // namespace pancakemodule
