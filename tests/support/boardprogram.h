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
        Empty,   // never written: it starts with FF FF
        Broken,  // line numbers out of range or not strictly increasing
        Program, // a program the board can load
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
    // Reads an image into `program` (left empty unless the state is Program).
    static ImageState read(const QByteArray& image, BoardProgram* program);

private:
    static int recordBytes(const QByteArray& text);
    QMap<int, QByteArray> mLines;
};
