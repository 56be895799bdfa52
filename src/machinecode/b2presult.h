#pragma once
// What a conversion of the machine-code window shows: the BASIC program (or
// IchigoLatte JavaScript), the BASE16 loader and the messages.

#include <QString>

struct B2PResult {
    QString basic;   // bEF
    QString base16;  // b16EF
    QString report;  // rEF
};
