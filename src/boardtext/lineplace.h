#pragma once
// Where a character of a program line stands as the board reads the line:
// in code, in a string literal or in a comment. Only code starts a string
// or a comment; a string ends at its closing quote and a comment runs to the
// line end whatever it holds (a quote in it included).

namespace IJPKModule {

enum class LinePlace { Code, String, Comment };

// Whether ch is the ASCII letter lower in either case.
constexpr bool IsLetterAnyCase(char16_t ch, char lower) { return (ch | 0x20) == lower; }

// The place of ch, from the place before it and the two characters before
// it: in code a double quote opens a string and an apostrophe, or REM in any
// letter case, starts a comment. REM is recognised at its M rather than at
// its R: R and E are printable, so their units are the same in any place.
constexpr LinePlace LinePlaceOf(char16_t ch, LinePlace before, char16_t previous, char16_t beforePrevious)
{
    switch (before) {
    case LinePlace::Comment:
        return LinePlace::Comment;
    case LinePlace::String:
        return ch == u'"' ? LinePlace::Code : LinePlace::String;
    case LinePlace::Code:
        break;
    }
    if (ch == u'"')
        return LinePlace::String;
    if (ch == u'\'')
        return LinePlace::Comment;
    if (IsLetterAnyCase(ch, 'm') && IsLetterAnyCase(previous, 'e') && IsLetterAnyCase(beforePrevious, 'r'))
        return LinePlace::Comment;
    return LinePlace::Code;
}

} // namespace IJPKModule
