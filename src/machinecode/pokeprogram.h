#pragma once
// BASIC that puts machine code into the board: POKE lines of bytes from an
// address, or LET lines of 16-bit words into the array. Lines are separated
// by CR LF, with no line end after the last.

#include "machinecode/b2pmodule.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace PokeProgram {

// The board's array has 102 elements, [0] to [101].
inline constexpr int kArrayElements = 102;

// POKE lines: "10 POKE#700,#1,#20", items per line bytes each, the address
// and line number advancing line by line.
QString Poke(const QByteArray& bytes, const B2PModule::Options& options);

struct LetProgram {
    QString text;
    QString error;  // why no program was made; empty when it was
};
// LET lines: "10 LET[0],#2001,#4770", items per line words each. With one
// word per line, comments[k] (when given) follows word k as ":'" + comment.
// More words than the array holds give no program and an error.
LetProgram Let(const QList<quint16>& words, const QStringList& comments, const B2PModule::Options& options);

// Why code of count bytes poked from address by program (a POKE program,
// however made) would overwrite the program's own lines or its end mark
// while it runs, naming them; empty when it misses them.
QString OverwrittenLines(const QString& program, qint64 address, qint64 count);

// The words of bytes in memory order, low byte first; an odd last byte is
// paired with 0.
QList<quint16> Words(const QByteArray& bytes);

} // namespace PokeProgram
