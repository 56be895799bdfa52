#pragma once
// A whole hand-assembly source assembled: one line object per instruction or
// data line, labels and comments taken out, jumps to labels settled, the
// machine-code rows and the report of totals and errors per line. The
// constructor does all of it; nothing in the source stops it.

#include "machinecode/hacodeclass.h"

#include <QString>
#include <QStringList>

#include <vector>

class HandAssembleClass {
public:
    explicit HandAssembleClass(const QString& source);

    // "Label @X is not found..." for a jump to a label no line carries.
    static QString LabelNotFound(const QString& label);

    std::vector<HACodeClass> hac;
    // One row of 16 binary digits per halfword, each followed by CR LF.
    QString res;
    // The totals, then "Line<n>: <messages>" per line with messages; CR LF.
    QString err;
    qint64 cycleA = 0;
    qint64 cycleB = 0;
    qint64 DigiDec = 0;
    qint64 DigiHex = 0;

    // The halfwords in memory order, each with the index in hac of the line
    // that made it.
    struct Row {
        QString bits;
        int line = 0;
    };
    std::vector<Row> rows;
    // True when no line has a message.
    bool IsClean() const;

private:
    void ReadLines(const QString& source);
    void SettleJumps();
    void MakeTexts();
};
