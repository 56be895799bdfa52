// The micro:bit value tables: numbers and names to MakeCode values, note
// names to frequencies, two-argument splits and LED patterns.

#include "microbit/microbitvalues.h"
#include "testmain.h"

#include <QtTest>

#include <cmath>

using namespace MicroBitModule;

namespace {
using Converter = QString (*)(const QString&);
}

class TstMicroBitValues : public QObject {
    Q_OBJECT
private slots:
    void lookup_data();
    void lookup();
    void everyNoteIsInEqualTemperament();
};

void TstMicroBitValues::lookup_data()
{
    // The function address travels as an integer, a type QtTest can already store in a column.
    QTest::addColumn<quintptr>("converter");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    // Takes only functions that fit Converter, because lookup casts the integer back to exactly
    // that type.
    const auto row = [](const char* name, Converter converter, const char* input, const char* output) {
        QTest::newRow(name) << quintptr(converter) << QString::fromUtf8(input) << QString::fromUtf8(output);
    };
    row("arrow by number", &ConvMBShowArrow, "0", "ArrowNames.North");
    row("arrow by name in any case", &ConvMBShowArrow, "nOrTh", "ArrowNames.North");
    // Input without a table entry comes back unchanged, as the other "no key" and "no note" rows
    // also show.
    row("arrow outside the table", &ConvMBShowArrow, "8", "8");
    row("beat 32 is Double", &ConvMBBeatFraction, "32", "music.beat(BeatFraction.Double)");
    row("beat 64 is Breve", &ConvMBBeatFraction, "64", "music.beat(BeatFraction.Breve)");
    row("beat 3 is no key", &ConvMBBeatFraction, "3", "3");
    row("melody option", &ConvMBMelodyOption, "8", "MelodyOptions.ForeverInBackground");
    row("melody by name", &ConvMBBuiltInMelody, "powerdown", "music.builtInMelody(Melodies.PowerDown)");
    row("icon 0", &ConvMBShowIcon, "0", "IconNames.Heart");
    row("icon 29 as MakeCode spells it", &ConvMBShowIcon, "29", "IconNames.EigthNote");
    // The name is accepted in its usual spelling, but the output keeps MakeCode's "EigthNote".
    row("icon named EightNote", &ConvMBShowIcon, "EightNote", "IconNames.EigthNote");
    row("icon 40 is the pitchfork", &ConvMBShowIcon, "40", "IconNames.Pitchfork");
    row("icon 41 is no key", &ConvMBShowIcon, "41", "41");
    row("lower-case c", &ConvMBRingTone, "c", "262");
    row("H is no note", &ConvMBRingTone, "H", "H");
    // Octaves are chosen by a leading "<" or ">", not by a digit after the note.
    row("C5 is no note", &ConvMBRingTone, "C5", "C5");
    row("a frequency passes", &ConvMBRingTone, "440", "440");
    row("low C sharp", &ConvMBRingTone, "<C#", "139");
    row("high B", &ConvMBRingTone, ">B", "988");
    row("tone and beat", &ConvMBPlayTone, "C,4", "262,music.beat(BeatFraction.Quarter)");
    // Without a comma the whole text serves as both arguments: "C" gives 262 as a tone and, being
    // no beat key, passes through as the beat.
    row("tone without a comma", &ConvMBPlayTone, "C", "262,C");
    // The second argument is "4,2", which is no beat key and so passes unchanged.
    row("only the first comma splits", &ConvMBPlayTone, "C,4,2", "262,4,2");
    row("melody and option", &ConvMBBeginMelody, "0,1", "music.builtInMelody(Melodies.Dadadadum),MelodyOptions.Once");
    // The outer quotes are dropped, 1 becomes "#", 0 becomes ".", and single spaces join the
    // cells.
    row("LED pattern", &ConvShowLeds, "\"10001\"", "'# . . . #'");
    // Characters other than 0 and 1 keep their place, the comma included.
    row("LED pattern keeps # and .", &ConvShowLeds, "#.,01", "'# . , . #'");
    row("empty LED pattern", &ConvShowLeds, "", "''");
    row("a quote in an LED pattern is escaped", &ConvShowLeds, "1'", "'# \\''");
}

void TstMicroBitValues::lookup()
{
    QFETCH(quintptr, converter);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QCOMPARE(reinterpret_cast<Converter>(converter)(input), output);
}

void TstMicroBitValues::everyNoteIsInEqualTemperament()
{
    // The order matters: a name's index is its distance in semitones above C, which puts A at 9.
    const QStringList names{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    const QStringList octaves{"<", "", ">"};
    for (int octave = 0; octave < octaves.size(); ++octave) {
        for (int note = 0; note < names.size(); ++note) {
            // Octave 1, with no prefix, holds the 440 Hz A. For "<C#" this gives (0 - 1) * 12 + 1
            // - 9 = -20.
            const int semitonesFromA = (octave - 1) * 12 + note - 9;
            // Dividing by 12.0 keeps the fraction in the exponent, and rounding goes to the
            // nearest hertz: -20 gives 138.59, so 139.
            const int hertz = int(std::lround(440.0 * std::pow(2.0, semitonesFromA / 12.0)));
            QCOMPARE(ConvMBRingTone(octaves[octave] + names[note]), QString::number(hertz));
        }
    }
}

HALVICK_TEST_GUILESS_MAIN(TstMicroBitValues)
#include "tst_microbitvalues.moc"
