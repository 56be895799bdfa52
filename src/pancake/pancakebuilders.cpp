/*
 * Formats each command as a text line and a matching CHR$ packet from the same arguments. In the
 * packet, #80 comes first, then the number of items in the whole packet, then the command's code
 * and its arguments. PanCakeCopyCheck compares that count with the items present, so a builder
 * that gains or loses an argument must change it too. Text arguments mostly go through T with two
 * digits, packet arguments through H without leading zeros: 5 is "05" in one and "#5" in the
 * other.
 */
#include "pancake/pancakebuilders.h"

#include "pancake/pancakemodule.h"
#include "pancake/pancakenumbers.h"

#include <QStringList>

namespace PanCakeBuild {
namespace {

// Counts of two-digit pieces: 32 pieces hold 64 digits and 8 hold 16, the lengths PanCakeCopyCheck
// asks for.
constexpr int kColourDataPieces = 32;
constexpr int kOneColourDataPieces = 8;
constexpr qsizetype kMusicBytes = 64;

// Hex text: upper-case digits, no leading zeros.
QString H(qint64 n)
{
    // The cast makes a negative number a large unsigned one: -1 would be written as sixteen F
    // digits.
    return QString::number(quint64(n), 16).toUpper();
}

// At least two digits (pancakemodule.toHexStr).
QString T(qint64 n)
{
    return pancakemodule::toHexStr(n);
}

// The data cut into pieces of two characters, each after "#"; a piece past
// the end of a short text keeps what there is.
QString Pieces(const QString& data, int count)
{
    // The number of pieces is fixed whatever the text's length, so the packet's count stays right:
    // "0F1" with count 3 gives "#0F,#1,#".
    QStringList pieces;
    for (int k = 0; k < count; ++k)
        pieces.append(QStringLiteral("#") + data.mid(2 * k, 2));
    return pieces.join(QLatin1Char(','));
}

// A packet whose arguments are the text form's, each after "#".
QString HashArguments(const QString& arguments)
{
    // The replacement covers the gaps and the leading "#" the first argument: "04 3A" becomes
    // "#04,#3A".
    return QStringLiteral("#") + QString(arguments).replace(QLatin1Char(' '), QStringLiteral(",#"));
}

// Tone and pitch are one digit each and share a byte: tone "3" and pitch "A" give "3A".
QString SoundByte(const SoundChannel& channel)
{
    return channel.tone + channel.pitch;
}

} // namespace

PanCakeCommandLine Clear(int colour)
{
    // The fixed 0 before H makes two digits only for a colour up to 15, which is written "0F".
    return {QStringLiteral("PC CLEAR 0") + H(colour), QStringLiteral("CHR$(#80,4,0,#%1)").arg(H(colour))};
}

PanCakeCommandLine Line(int x1, int y1, int x2, int y2, int colour)
{
    return {QStringLiteral("PC LINE %1 %2 %3 %4 0%5").arg(T(x1), T(y1), T(x2), T(y2), H(colour)),
            QStringLiteral("CHR$(#80,8,1,#%1,#%2,#%3,#%4,#%5)").arg(H(x1), H(y1), H(x2), H(y2), H(colour))};
}

PanCakeCommandLine Circle(int xc, int yc, int radius, int colour)
{
    return {QStringLiteral("PC CIRCLE %1 %2 %3 0%4").arg(T(xc), T(yc), T(radius), H(colour)),
            QStringLiteral("CHR$(#80,7,#E,#%1,#%2,#%3,#%4)").arg(H(xc), H(yc), H(radius), H(colour))};
}

PanCakeCommandLine Stamp(int px, int py, int transparent, const QString& data)
{
    // The typed data is joined on after arg() has run, so a "%1" in it is not taken for a
    // placeholder. The count #26 is 38: six leading items and 32 data pieces.
    return {QStringLiteral("PC STAMP %1 %2 0%3 ").arg(T(px), T(py), H(transparent)) + data,
            QStringLiteral("CHR$(#80,#26,2,#%1,#%2,#%3,").arg(H(px), H(py), H(transparent)) +
                Pieces(data, kColourDataPieces) + QLatin1Char(')')};
}

PanCakeCommandLine Stamp1(int px, int py, int colour, const QString& data)
{
    // The count #E is 14: six leading items and 8 data pieces.
    return {QStringLiteral("PC STAMP1 %1 %2 0%3 ").arg(T(px), T(py), H(colour)) + data,
            QStringLiteral("CHR$(#80,#E,3,#%1,#%2,#%3,").arg(H(px), H(py), H(colour)) +
                Pieces(data, kOneColourDataPieces) + QLatin1Char(')')};
}

PanCakeCommandLine Stamps(int px, int py, const QString& stamp, int flip, int rotate)
{
    PanCakeCommandLine line{QStringLiteral("PC STAMPS %1 %2 ").arg(T(px), T(py)) + stamp,
                            QStringLiteral("CHR$(#80,6,#14,#%1,#%2,#").arg(H(px), H(py)) + stamp};
    // Both values are written even if just one is above 0, because they are told apart by
    // position. Flip 1 and rotate 0 add " 01 00" to the text and ",01,00)" to the packet.
    if (flip > 0 || rotate > 0) {
        const QString f = QStringLiteral("0") + QString::number(flip);
        const QString r = QStringLiteral("0") + QString::number(rotate);
        line.text += QStringLiteral(" %1 %2").arg(f, r);
        line.packet += QStringLiteral(",%1,%2)").arg(f, r);
        // Two more items raise the count from 6 to 8. The ten characters replaced are exactly
        // "CHR$(#80,6", so a change to the start of the packet above must be matched here.
        line.packet.replace(0, 10, QStringLiteral("CHR$(#80,8"));
    } else {
        line.packet += QLatin1Char(')');
    }
    return line;
}

PanCakeCommandLine Image(int image)
{
    return {QStringLiteral("PC IMAGE 0") + H(image), QStringLiteral("CHR$(#80,4,4,#%1)").arg(H(image))};
}

PanCakeCommandLine Video(int on)
{
    return {QStringLiteral("PC VIDEO 0") + H(on), QStringLiteral("CHR$(#80,4,5,#%1)").arg(H(on))};
}

PanCakeCommandLine SpriteStart(const QString& code)
{
    return {QStringLiteral("PC SPRITE START ") + code, QStringLiteral("CHR$(#80,4,6,#%1)").arg(code)};
}

PanCakeCommandLine SpriteCreate(int sprite, const QString& stamp)
{
    return {QStringLiteral("PC SPRITE CREATE %1 ").arg(T(sprite)) + stamp,
            QStringLiteral("CHR$(#80,5,7,#%1,#%2)").arg(H(sprite), stamp)};
}

PanCakeCommandLine SpriteMove(int sprite, int px, int py)
{
    return {QStringLiteral("PC SPRITE MOVE %1 %2 %3").arg(T(sprite), T(px), T(py)),
            QStringLiteral("CHR$(#80,6,8,#%1,#%2,#%3)").arg(H(sprite), H(px), H(py))};
}

PanCakeCommandLine SpriteFlip(int sprite, int flip)
{
    return {QStringLiteral("PC SPRITE FLIP %1 %2").arg(T(sprite), T(flip)),
            QStringLiteral("CHR$(#80,5,#10,#%1,#%2)").arg(H(sprite), H(flip))};
}

PanCakeCommandLine SpriteRotate(int sprite, int rotate)
{
    return {QStringLiteral("PC SPRITE ROTATE %1 %2").arg(T(sprite), T(rotate)),
            QStringLiteral("CHR$(#80,5,#11,#%1,#%2)").arg(H(sprite), H(rotate))};
}

PanCakeCommandLine SpriteUser(const QString& user, int transparent, const QString& data)
{
    // The count #25 is 37: five leading items and 32 data pieces.
    return {QStringLiteral("PC SPRITE USER %1 %2 ").arg(user, T(transparent)) + data,
            QStringLiteral("CHR$(#80,#25,#12,#%1,#%2,").arg(user, H(transparent)) +
                Pieces(data, kColourDataPieces) + QLatin1Char(')')};
}

PanCakeCommandLine Sound(const std::array<SoundChannel, 4>& channels)
{
    QStringList arguments;
    // Four channels give eight arguments, an octave and a sound byte for each; with the three
    // leading items that makes the count #B, 11.
    for (const SoundChannel& channel : channels)
        arguments << T(channel.octave) << SoundByte(channel);
    const QString joined = arguments.join(QLatin1Char(' '));
    return {QStringLiteral("PC SOUND ") + joined, QStringLiteral("CHR$(#80,#B,9,%1)").arg(HashArguments(joined))};
}

PanCakeCommandLine Sound1(int channel, const SoundChannel& sound)
{
    const QString joined = QStringLiteral("%1 %2 %3").arg(T(channel), T(sound.octave), SoundByte(sound));
    return {QStringLiteral("PC SOUND1 ") + joined, QStringLiteral("CHR$(#80,6,#A,%1)").arg(HashArguments(joined))};
}

PanCakeCommandLine MusicScore(int channel, int octave, int playNow, const QString& tempo, const QString& tone,
                              const QString& music)
{
    // The limit is applied after the conversion to UTF-8, because the packet's count is in bytes,
    // not characters.
    const QByteArray bytes = music.toUtf8().left(kMusicBytes);
    QStringList arguments{T(channel), T(octave), T(playNow), tempo + tone};
    // Where char is signed, a byte above 127 would be negative; uchar keeps it in 0..255, so it is
    // written with two digits.
    for (const char byte : bytes)
        arguments << T(uchar(byte));
    const QString joined = arguments.join(QLatin1Char(' '));
    // Seven items come before the music, tempo and tone sharing one, so empty music gives 7 and 64
    // bytes give 71, written #47.
    return {QStringLiteral("PC MUSIC SCORE ") + joined,
            QStringLiteral("CHR$(#80,#%1,#B,%2)").arg(H(7 + bytes.size()), HashArguments(joined))};
}

PanCakeCommandLine MusicPlay(int start, int channel)
{
    return {QStringLiteral("PC MUSIC PLAY %1 %2").arg(T(start), T(channel)),
            QStringLiteral("CHR$(#80,5,#C,#%1,#%2)").arg(T(start), T(channel))};
}

PanCakeCommandLine MusicLoad(int channel, const QString& musicRow)
{
    // The row text is read as hex and written again with two digits: "3" becomes "03" and "FF"
    // stays "FF".
    const QString number = T(PanCakeNumbers::HexWord(musicRow.toLatin1()));
    return {QStringLiteral("PC MUSIC LOAD %1 %2").arg(T(channel), number),
            QStringLiteral("CHR$(#80,5,#15,#%1,#%2)").arg(T(channel), number)};
}

PanCakeCommandLine Reset()
{
    return {QStringLiteral("PC RESET"), QStringLiteral("CHR$(#80,3,#D)")};
}

PanCakeCommandLine Out(int ports)
{
    return {QStringLiteral("PC OUT ") + T(ports), QStringLiteral("CHR$(#80,4,#F,#%1)").arg(H(ports))};
}

PanCakeCommandLine Bps(const QString& rate)
{
    // Padded on the left and cut to the last four hex digits, so only the low 16 bits are kept.
    // The text has the high byte first, the packet the low byte: 9600 is 2580, sent as #80,#25.
    const QString rrrr = (QStringLiteral("000") + H(PanCakeNumbers::Whole(PanCakeNumbers::Val(rate)))).right(4);
    return {QStringLiteral("PC BPS ") + rrrr,
            QStringLiteral("CHR$(#80,5,#13,#%1,#%2)").arg(rrrr.mid(2, 2), rrrr.left(2))};
}

} // namespace PanCakeBuild
