#pragma once
// The MixJuice board's command lines as the board's program prints them:
// "MJ " (any letter case) and a command word, then its arguments, words split
// at every single space. What each command asks for is decided here, without
// the network, so the rules can be read and tested on their own.

#include <QByteArray>
#include <QList>
#include <QString>

namespace MixJuiceCommand {

// The user agent sent with every request, and the tail of the "'NG: " reply.
inline const QByteArray kUserAgent = QByteArrayLiteral("MixJuice-1.2.1");
// The path of the key service; a key follows its final "/".
inline const QString kKeyServicePath = QStringLiteral("/mj/");

enum class Kind {
    NotACommand,  // a line of other text (a body line while collecting)
    Get,          // GET, GETS, GKP: fetch address, type the answer
    ContentType,  // PCT: the content type of the following posts
    PostStart,    // POST or POSTS START address, PKP key
    PostEnd,      // POST or POSTS END: send the collected body
    Reply,        // APS, MACADDR, MAC, an unknown word: type reply
    Ignored,      // commands the simulator accepts and does nothing for
    Malformed,    // a word the command reads is missing
};

struct Action {
    Kind kind = Kind::NotACommand;
    bool secure = false;      // https (GETS, POSTS)
    bool keyService = false;  // the address is a key under the key service (GKP, PKP)
    bool typeList = false;    // PKP: ask the board for its listing after starting
    QByteArray argument;      // the address, the key or the content type
    QByteArray reply;         // what Reply types; for MACADDR and MAC the prefix
    bool wantsMac = false;    // the reply is reply + the MAC address + LF (none without one)
};

// What a line (without its line end) asks for.
Action Parse(const QByteArray& line);

} // namespace MixJuiceCommand
