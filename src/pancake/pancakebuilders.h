#pragma once
// The PanCake command assistant's command builders: each command written
// twice, as the text form ("PC " and the command words, hex arguments) and
// as the packet spelled as the board's BASIC expression "CHR$(#80,...)".
// Every builder takes the values as the assistant's controls hold them
// (coordinates already within their sliders' ranges, popup positions, row
// texts, data as typed) and writes them without checking.

#include <QString>

#include <array>

struct PanCakeCommandLine {
    QString text;
    QString packet;
};

namespace PanCakeBuild {

// One channel of a SOUND command: the octave's position and the tone and
// pitch digits (a row's text before its colon).
struct SoundChannel {
    int octave = 4;
    QString tone = QStringLiteral("0");
    QString pitch = QStringLiteral("0");
};

PanCakeCommandLine Clear(int colour);
PanCakeCommandLine Line(int x1, int y1, int x2, int y2, int colour);
PanCakeCommandLine Circle(int xc, int yc, int radius, int colour);
PanCakeCommandLine Stamp(int px, int py, int transparent, const QString& data);
PanCakeCommandLine Stamp1(int px, int py, int colour, const QString& data);
// stamp: the stamp row's text ("00".."AF", "FD", "FE", "FF"); flip and
// rotate are written only when one of them is above 0.
PanCakeCommandLine Stamps(int px, int py, const QString& stamp, int flip, int rotate);
PanCakeCommandLine Image(int image);
PanCakeCommandLine Video(int on);
// code: the background row's text before its colon ("00", "1A", "FF").
PanCakeCommandLine SpriteStart(const QString& code);
PanCakeCommandLine SpriteCreate(int sprite, const QString& stamp);
PanCakeCommandLine SpriteMove(int sprite, int px, int py);
PanCakeCommandLine SpriteFlip(int sprite, int flip);
PanCakeCommandLine SpriteRotate(int sprite, int rotate);
// user: "FD" or "FE".
PanCakeCommandLine SpriteUser(const QString& user, int transparent, const QString& data);
PanCakeCommandLine Sound(const std::array<SoundChannel, 4>& channels);
PanCakeCommandLine Sound1(int channel, const SoundChannel& sound);
// The octave is the SOUND1 page's; tempo and tone are digits; the music
// text goes as its UTF-8 bytes, at most the first 64.
PanCakeCommandLine MusicScore(int channel, int octave, int playNow, const QString& tempo, const QString& tone,
                              const QString& music);
PanCakeCommandLine MusicPlay(int start, int channel);
// musicRow: the MML number row's text, read as hex ("0".."3", "FF").
PanCakeCommandLine MusicLoad(int channel, const QString& musicRow);
PanCakeCommandLine Reset();
PanCakeCommandLine Out(int ports);
// rate: the speed field's text, its leading decimal number in bits per second.
PanCakeCommandLine Bps(const QString& rate);

} // namespace PanCakeBuild
