#include "boardtext/boardmessages.h"

#include <algorithm>
#include <array>

namespace BoardMessages {
namespace {

constexpr QByteArrayView kOk = "OK";
// The board's error messages, each word as it spells it.
constexpr std::array<QByteArrayView, 12> kErrors{
    "Syntax error",       "Out of memory",      "Stack overflow",   "Not match",
    "Line error",         "Divide by 0",        "Index out of range", "File error",
    "Segmentation Fault", "Complex expression", "Illegal argument", "Break",
};
constexpr QByteArrayView kInLine = " in ";
constexpr qsizetype kLineNumberDigits = 5;

bool IsLineNumber(QByteArrayView digits)
{
    if (digits.isEmpty() || digits.size() > kLineNumberDigits || digits.front() == '0')
        return false;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

} // namespace

Ending Read(QByteArrayView line)
{
    // Every line the board prints is read: most end in none of the words,
    // which their last codes tell at once.
    if (line.isEmpty())
        return {};
    if (line.endsWith(kOk))
        return {kOk.toByteArray(), {}};
    // An error in a program line: " in " and the line's number.
    QByteArrayView named = line;
    QByteArrayView number;
    const char last = line.back();
    if (const qsizetype in = last >= '0' && last <= '9' ? line.lastIndexOf(kInLine) : -1;
        in >= 0 && IsLineNumber(line.sliced(in + kInLine.size()))) {
        named = line.first(in);
        number = line.sliced(in + kInLine.size());
    }
    for (const QByteArrayView error : kErrors) {
        if (!named.isEmpty() && named.back() == error.back() && named.endsWith(error)) {
            if (number.isEmpty())
                return {error.toByteArray(), {}};
            return {error.toByteArray() + kInLine.toByteArray() + number.toByteArray(), number.toByteArray() + ' '};
        }
    }
    return {};
}

qsizetype LongestMessage()
{
    // Asked for every byte printed above the screen: worked out once.
    static constexpr qsizetype kLongest = [] {
        qsizetype longest = kOk.size();
        for (const QByteArrayView error : kErrors)
            longest = std::max(longest, error.size());
        return longest + kInLine.size() + kLineNumberDigits;
    }();
    return kLongest;
}

} // namespace BoardMessages
