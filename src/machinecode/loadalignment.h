#pragma once
// Code that reads the program counter finds its words relative to where it
// lies. A load relative to it (LDR Rt,[PC,#n], ADR) reads from the word
// boundary at or below it, and the assembler works each one out for a
// section that starts on a word boundary; a copy of it into a register (MOV
// Rd,PC and ADD Rd,PC take the instruction's own address plus 4, BL of the
// next instruction leaves that address in LR, and a copy of LR after any
// call in the code, into a register or through the stack, takes the return
// address the call left there) depends on
// where the code lies, and a word the code then reads through that register
// lies on a word boundary only where the code starts as it was laid out.
// Compiled code asks for a word boundary itself; code written by hand in
// inline or naked assembly may stand in a section laid out for less (for a
// load the assembler warns, "section does not have enough alignment to
// ensure safe PC-relative loads"). Such a section must be put on a word
// boundary before the link, and the code then runs only from a multiple of
// 4 bytes.

#include <QString>
#include <QStringList>

namespace LoadAlignment {

struct Sections {
    QStringList names;  // the sections that need a word boundary they were not laid out for
    QString note;       // what the report says of them; empty when there are none
};

// The sections of an object, from what "objdump -h -d -r" prints of it.
Sections Underaligned(const QString& objectListing);

} // namespace LoadAlignment
