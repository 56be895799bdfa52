#pragma once
// Loads relative to the program counter (LDR Rt,[PC,#n], ADR) read from the
// word boundary at or below it, and the assembler works each one out for a
// section that starts on a word boundary. Compiled code asks for that
// boundary itself; a load written by hand in inline or naked assembly may
// stand in a section laid out for less, and the assembler warns ("section
// does not have enough alignment to ensure safe PC-relative loads"). Such a
// section must be put on a word boundary before the link, and the code then
// runs only from a multiple of 4 bytes.

#include <QString>
#include <QStringList>

namespace LoadAlignment {

struct Sections {
    QStringList names;  // the sections that need a word boundary they were not laid out for
    QString note;       // what the report says of them; empty when there are none
};

// The sections of an object, from what "objdump -h -d" prints of it.
Sections Underaligned(const QString& objectListing);

} // namespace LoadAlignment
