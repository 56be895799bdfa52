#pragma once
// The value tables of the micro:bit conversion: arrow, icon, beat, melody and
// melody-option numbers or names become MakeCode enumeration values, note
// names become frequencies, and an LED pattern of ones and zeros becomes the
// pattern text that basic.showLeds takes. A text that no row of a table
// matches comes back unchanged, so a program may also give the MakeCode value
// itself.

#include <QString>

namespace MicroBitModule {

// "0" or "North" -> "ArrowNames.North", ... "7" or "NorthWest".
QString ConvMBShowArrow(const QString& text);
// "1" or "Whole" -> "music.beat(BeatFraction.Whole)", ... "64" or "Breve".
QString ConvMBBeatFraction(const QString& text);
// "1" or "Once" -> "MelodyOptions.Once", ... "8" or "ForeverInBackground".
QString ConvMBMelodyOption(const QString& text);
// "0" or "Dadadadum" -> "music.builtInMelody(Melodies.Dadadadum)", ... 19.
QString ConvMBBuiltInMelody(const QString& text);
// "0" or "Heart" -> "IconNames.Heart", ... 40.
QString ConvMBShowIcon(const QString& text);
// A note name ("C", "C#", "<A", ">G#") -> its frequency in hertz ("262").
QString ConvMBRingTone(const QString& text);

// "tone,beat": the tone and the beat converted, joined by a comma. Only the
// first comma splits; without one, the whole text goes through both tables.
QString ConvMBPlayTone(const QString& text);
// "melody,option": the melody and the melody option, likewise.
QString ConvMBBeginMelody(const QString& text);

// The LED pattern text of showLeds: double quotes dropped, "1" as "#", "0"
// as ".", one space between every two characters, in single quotes. Every
// other character is spaced like the rest; a quote or backslash in it is
// escaped, so the result is always one JavaScript string.
QString ConvShowLeds(const QString& text);

} // namespace MicroBitModule
