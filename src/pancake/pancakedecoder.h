#pragma once
// Reads the values of a CLEAR, LINE or CIRCLE command back from a command
// line in any of its forms (packet bytes, text form, CHR$ expression), so the
// assistant can set its controls from them. Every other command, and a line
// that lacks a value its command needs, gives nothing.

#include <QByteArray>
#include <QList>

#include <optional>

struct PanCakeDecoded {
    enum class Command { Clear, Line, Circle };
    Command command = Command::Clear;
    // CLEAR: colour; LINE: x1, y1, x2, y2, colour; CIRCLE: xc, yc, ra, colour.
    QList<qint64> values;
};

namespace PanCakeDecoder {

std::optional<PanCakeDecoded> DecodePanCmd(const QByteArray& line);

} // namespace PanCakeDecoder
