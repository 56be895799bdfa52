#pragma once
// The simulated board's program memory: numbered lines in order, sized and
// stored as the board's 1024-byte program image.

#include <QByteArray>
#include <QMap>

class BoardProgram {
public:
    static constexpr int kMemoryBytes = 1024;
    static constexpr int kLargestLineNumber = 32767;

    // What a slot image holds when read back.
    enum class ImageState {
        Broken,  // line numbers out of range or not strictly increasing
        Program, // a program the board can load (the empty one too)
    };

    // Stores the text as line `number`, replacing a line of that number;
    // an empty text deletes the line. False (and nothing changes) when the
    // program would no longer fit in the board's memory.
    bool setLine(int number, const QByteArray& text);
    void clear() { mLines.clear(); }

    const QMap<int, QByteArray>& lines() const { return mLines; }
    // Bytes the program takes in memory, as the image lays it out.
    int usedBytes() const;
    // Where the text of line `number` begins in the image.
    int textOffset(int number) const;

    // The 1024-byte image: one record per line, then zero fill; the empty
    // program is all FF. A record is the number (low byte first), the text
    // length rounded up to even, the text, a 0 pad for an odd length and a
    // terminating 0.
    QByteArray image() const;
    // What LOAD reads of a slot's file: its first 1024 bytes, the bytes
    // other than 0 at their end made 0 (padding the board drops), then zeros.
    // An erased slot, every byte FF, so holds the empty program.
    static QByteArray loadedBytes(const QByteArray& file);
    // Reads an image as LOAD reads it (loadedBytes) into `program` (left
    // empty unless the state is Program). A first line number FF FF is
    // below every line: such an image is Broken unless all of it is erased.
    static ImageState read(const QByteArray& image, BoardProgram* program);

private:
    static int recordBytes(const QByteArray& text);
    QMap<int, QByteArray> mLines;
};
