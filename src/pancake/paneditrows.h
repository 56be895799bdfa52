#pragma once
// The rows of the PanCake command assistant's lists, exactly as the board's
// users know them: the 22 commands, the colours, the background images, the
// sprite-mode backgrounds and the sound settings.

#include <QStringList>

namespace PanEditRows {

// Row n names the command of page n: its keyword, arguments and code.
QStringList Commands();
// Row c is palette colour c; its code is the digit before the colon.
QStringList Colours();
// Row n is background image n.
QStringList Images();
// The eight images ("00: Opening"..), the sixteen colours ("10: black (黒)"..)
// and last "FF: Stop (停止)".
QStringList Backgrounds();
QStringList Octaves();
QStringList Tones();
// Rows 10 and 11 read "A" and "B", or "a" and "b" when lowerAB.
QStringList Pitches(bool lowerAB);
QStringList Numbers(int count);
QStringList Tempos();
QStringList MusicNumbers();
QStringList Rates();
// "FF", "00".."AF", "FD", "FE": the sprite patterns a stamp or sprite takes.
QStringList Stamps();

} // namespace PanEditRows
