/*
 * Turns argument texts into MakeCode values by searching small constant tables. The single-value
 * converters go through NameOf or a like search and add the enumeration's prefix only on a match,
 * and the two pair converters split at a comma and reuse them. No converter reports a failure:
 * ConvertCall tests what a table converter gives with IsValueList and otherwise converts the
 * arguments as expressions. The LED pattern uses no table and is rewritten character by character.
 */
#include "microbit/microbitvalues.h"

#include "syntax/asciicase.h"

#include <span>

namespace MicroBitModule {
namespace {

// Both columns are text, so an argument is compared as written: "01" does not match "1". A null
// number makes a row that only its name selects.
struct NumberedName {
    const char* number;
    const char* name;
};

constexpr NumberedName kArrows[] = {
    {"0", "North"}, {"1", "NorthEast"}, {"2", "East"}, {"3", "SouthEast"},
    {"4", "South"}, {"5", "SouthWest"}, {"6", "West"}, {"7", "NorthWest"},
};

// Up to 16 the number divides a whole note; 32 and 64 leave that pattern and select the longer
// Double and Breve.
constexpr NumberedName kBeats[] = {
    {"1", "Whole"}, {"2", "Half"}, {"4", "Quarter"}, {"8", "Eighth"},
    {"16", "Sixteenth"}, {"32", "Double"}, {"64", "Breve"},
};

// The numbers are powers of two, not row positions, so "3" matches nothing and comes back as "3".
constexpr NumberedName kMelodyOptions[] = {
    {"1", "Once"}, {"2", "Forever"}, {"4", "OnceInBackground"}, {"8", "ForeverInBackground"},
};

constexpr NumberedName kMelodies[] = {
    {"0", "Dadadadum"}, {"1", "Entertainer"}, {"2", "Prelude"}, {"3", "Ode"},
    {"4", "Nyan"}, {"5", "Ringtone"}, {"6", "Funk"}, {"7", "Blues"},
    {"8", "Birthday"}, {"9", "Wedding"}, {"10", "Funeral"}, {"11", "Punchline"},
    {"12", "Baddy"}, {"13", "Chase"}, {"14", "BaDing"}, {"15", "Wawawawaa"},
    {"16", "JumpUp"}, {"17", "JumpDown"}, {"18", "PowerUp"}, {"19", "PowerDown"},
};

// MakeCode spells the eighth-note icon "EigthNote"; both spellings select it.
constexpr NumberedName kIcons[] = {
    {"0", "Heart"}, {"1", "SmallHeart"}, {"2", "Yes"}, {"3", "No"},
    {"4", "Happy"}, {"5", "Sad"}, {"6", "Confused"}, {"7", "Angry"},
    {"8", "Asleep"}, {"9", "Surprised"}, {"10", "Silly"}, {"11", "Fabulous"},
    {"12", "Meh"}, {"13", "TShirt"}, {"14", "Rollerskate"}, {"15", "Duck"},
    {"16", "House"}, {"17", "Tortoise"}, {"18", "Butterfly"}, {"19", "StickFigure"},
    {"20", "Ghost"}, {"21", "Sword"}, {"22", "Giraffe"}, {"23", "Skull"},
    {"24", "Umbrella"}, {"25", "Snake"}, {"26", "Rabbit"}, {"27", "Cow"},
    {"28", "QuarterNote"}, {"29", "EigthNote"}, {"30", "Pitchfork"}, {"31", "Target"},
    {"32", "Triangle"}, {"33", "LeftTriangle"}, {"34", "Chessboard"}, {"35", "Diamond"},
    {"36", "SmallDiamond"}, {"37", "Square"}, {"38", "SmallSquare"}, {"39", "Scissors"},
    {"40", "Pitchfork"}, {nullptr, "EightNote"},
};
constexpr const char* kEighthNoteIcon = "EigthNote";

// Note names with their frequencies in equal temperament (A = 440 Hz).
constexpr NumberedName kTones[] = {
    {"<C", "131"}, {"<C#", "139"}, {"<D", "147"}, {"<D#", "156"}, {"<E", "165"}, {"<F", "175"},
    {"<F#", "185"}, {"<G", "196"}, {"<G#", "208"}, {"<A", "220"}, {"<A#", "233"}, {"<B", "247"},
    {"C", "262"}, {"C#", "277"}, {"D", "294"}, {"D#", "311"}, {"E", "330"}, {"F", "349"},
    {"F#", "370"}, {"G", "392"}, {"G#", "415"}, {"A", "440"}, {"A#", "466"}, {"B", "494"},
    {">C", "523"}, {">C#", "554"}, {">D", "587"}, {">D#", "622"}, {">E", "659"}, {">F", "698"},
    {">F#", "740"}, {">G", "784"}, {">G#", "831"}, {">A", "880"}, {">A#", "932"}, {">B", "988"},
};

bool Matches(const char* key, const QString& text)
{
    // The null test comes first because a null key would turn into an empty string, and an empty
    // argument could then select the row without a number.
    return key && RegModule::EqualIgnoringAsciiCase(QString::fromLatin1(key), text);
}

// The table's name of the first row whose number or name is the text.
const char* NameOf(std::span<const NumberedName> table, const QString& text)
{
    for (const NumberedName& row : table) {
        // The result is the name as the table spells it, whatever matched: "2", "east" and "EAST"
        // all give "East" from the arrows.
        if (Matches(row.number, text) || Matches(row.name, text))
            return row.name;
    }
    return nullptr;
}

QString Lookup(std::span<const NumberedName> table, const QString& text, const char* before,
               const char* after = "")
{
    // The prefix and suffix go on only with a match. A full value such as "ArrowNames.North"
    // matches no row, so it is not prefixed a second time.
    const char* name = NameOf(table, text);
    return name ? QLatin1StringView(before) + QLatin1StringView(name) + QLatin1StringView(after) : text;
}

// The parts before and after the first comma; the whole text twice without one.
std::pair<QString, QString> SplitAtFirstComma(const QString& text)
{
    const qsizetype comma = text.indexOf(u',');
    if (comma < 0)
        return {text, text};
    // Later commas stay in the second part: "1,2,4" gives "1" and "2,4", and "2,4" then matches no
    // row.
    return {text.left(comma), text.mid(comma + 1)};
}

} // namespace

QString ConvMBShowArrow(const QString& text)
{
    return Lookup(kArrows, text, "ArrowNames.");
}

QString ConvMBBeatFraction(const QString& text)
{
    return Lookup(kBeats, text, "music.beat(BeatFraction.", ")");
}

QString ConvMBMelodyOption(const QString& text)
{
    return Lookup(kMelodyOptions, text, "MelodyOptions.");
}

QString ConvMBBuiltInMelody(const QString& text)
{
    return Lookup(kMelodies, text, "music.builtInMelody(Melodies.", ")");
}

QString ConvMBShowIcon(const QString& text)
{
    // Lookup is not used here because the name may have to be exchanged before the prefix is
    // added.
    const char* name = NameOf(kIcons, text);
    if (!name)
        return text;
    if (Matches(name, QStringLiteral("EightNote")))
        name = kEighthNoteIcon;
    return QStringLiteral("IconNames.") + QLatin1StringView(name);
}

QString ConvMBRingTone(const QString& text)
{
    for (const NumberedName& row : kTones) {
        // Only the note column is compared. A frequency such as "440" is no note name, so it falls
        // through and is returned as given.
        if (Matches(row.number, text))
            return QLatin1StringView(row.name);
    }
    return text;
}

QString ConvMBPlayTone(const QString& text)
{
    // "A,4" gives "440,music.beat(BeatFraction.Quarter)". Without a comma "C" gives "262,C", since
    // no beat is called C.
    const auto [tone, beat] = SplitAtFirstComma(text);
    return ConvMBRingTone(tone) + u',' + ConvMBBeatFraction(beat);
}

QString ConvMBBeginMelody(const QString& text)
{
    // "4,2" gives "music.builtInMelody(Melodies.Nyan),MelodyOptions.Forever".
    const auto [melody, option] = SplitAtFirstComma(text);
    return ConvMBBuiltInMelody(melody) + u',' + ConvMBMelodyOption(option);
}

QString ConvShowLeds(const QString& text)
{
    QString pattern = text;
    // The quotes go before the spacing loop, or each would take a place of its own in the pattern.
    // "01010" with its quotes becomes '. # . # .'.
    pattern.remove(u'"');
    pattern.replace(u'1', u'#');
    pattern.replace(u'0', u'.');
    QString result = QStringLiteral("'");
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (i > 0)
            result += u' ';
        // The backslash is added after the separating space, so it stays directly in front of the
        // character it escapes.
        if (pattern[i] == u'\'' || pattern[i] == u'\\')
            result += u'\\';
        result += pattern[i];
    }
    return result + u'\'';
}

} // namespace MicroBitModule
