#pragma once
// A tool's output as chunks of text for an output area. Tools redraw their
// progress line with a carriage return; such a redraw replaces the line
// instead of piling up lines. Bytes are read as UTF-8, a character split
// between two reads included.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringDecoder>

class ToolOutputText {
public:
    struct Chunk {
        // The text replaces what the last line of the area holds so far.
        bool replaceLine = false;
        QString text;
        bool operator==(const Chunk& other) const = default;
    };

    QList<Chunk> feed(const QByteArray& bytes);

private:
    QStringDecoder mDecoder{QStringDecoder::Utf8};
    // A carriage return ended the last read; the next character decides
    // whether it was a line end (CR LF) or a redraw.
    bool mReturnPending = false;
};
