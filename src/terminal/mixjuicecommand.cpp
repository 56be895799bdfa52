/*
 * Turns one line of board output into an Action, keeping no state of its own. Parse checks the
 * prefix, splits the line and tests the command words in turn. Commands that need an argument go
 * through WithArgument, which reports a missing one as Malformed, and POST and POSTS go through
 * Post. A word that matches nothing, not even kIgnored, gets the "'NG: " reply.
 */
#include "terminal/mixjuicecommand.h"

namespace MixJuiceCommand {
namespace {

bool Is(const QByteArray& word, const char* name)
{
    return word.compare(name, Qt::CaseInsensitive) == 0;
}

const char* const kIgnored[] = {"APL",  "APC",     "APD",          "SOFTAP", "SLEEP", "LIP",         "PROXY",
                                "PORT", "SSID",    "PWD",          "GETHOME", "GETLAST", "SPW",      "PMODE",
                                "PINMODE", "DWRT", "DIGITALWRITE", "OUT",    "DREAD", "DIGITALREAD", "IN",
                                "AWRT", "ANALOGWRITE", "AREAD",    "ANA",    "SERVER", "SVR",        "UDP"};

Action WithArgument(Kind kind, const QList<QByteArray>& words, qsizetype index)
{
    Action action;
    // index counts "MJ" as word 0. "MJ GET" has two words, so index 2 is Malformed, while "MJ GET
    // " has a third, empty word and yields Get with an empty argument.
    if (words.size() <= index) {
        action.kind = Kind::Malformed;
        return action;
    }
    action.kind = kind;
    action.argument = words[index];
    return action;
}

Action Post(const QList<QByteArray>& words, bool secure)
{
    if (words.size() < 3)
        return {Kind::Malformed};
    Action action;
    if (Is(words[2], "START")) {
        action = WithArgument(Kind::PostStart, words, 3);
    } else if (Is(words[2], "END")) {
        action.kind = Kind::PostEnd;
    } else {
        action.kind = Kind::Ignored;
    }
    action.secure = secure;
    return action;
}

} // namespace

Action Parse(const QByteArray& line)
{
    if (line.size() < 3 || !Is(line.left(3), "MJ "))
        return {};
    const QList<QByteArray> words = line.split(' ');
    // The prefix check guarantees a space, so the split gives at least two words and words[1]
    // exists; for "MJ " alone it is empty.
    const QByteArray& command = words[1];
    if (Is(command, "GET") || Is(command, "GETS") || Is(command, "GKP")) {
        Action action = WithArgument(Kind::Get, words, 2);
        action.secure = Is(command, "GETS");
        action.keyService = Is(command, "GKP");
        return action;
    }
    if (Is(command, "PCT"))
        return WithArgument(Kind::ContentType, words, 2);
    if (Is(command, "POST") || Is(command, "POSTS"))
        return Post(words, Is(command, "POSTS"));
    if (Is(command, "PKP")) {
        Action action = WithArgument(Kind::PostStart, words, 2);
        action.keyService = true;
        // The listing is asked for only when the key is there; a bare PKP stays Malformed.
        action.typeList = action.kind == Kind::PostStart;
        return action;
    }
    if (Is(command, "APS"))
        return {Kind::Reply, false, false, false, {}, QByteArrayLiteral("1\n")};
    if (Is(command, "MACADDR"))
        return {Kind::Reply, false, false, false, {}, QByteArrayLiteral("'"), true};
    if (Is(command, "MAC"))
        return {Kind::Reply, false, false, false, {}, QByteArrayLiteral("''MAC Address: "), true};
    for (const char* ignored : kIgnored) {
        if (Is(command, ignored))
            return {Kind::Ignored};
    }
    return {Kind::Reply, false, false, false, {}, "'NG: " + kUserAgent};
}

} // namespace MixJuiceCommand
