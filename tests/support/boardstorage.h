#pragma once
// The simulated board's program memory and program slots, and the commands
// that show and move programs: LIST, FILES, SAVE and LOAD.

#include "boardprogram.h"

#include <QByteArray>
#include <QMap>
#include <QSet>

class BoardStorage {
public:
    // Plain LIST shows only the lines below this one.
    static constexpr int kHiddenLinesFrom = 16384;

    // The board's slots 0 to boardSlots - 1, and the slots 100 to 227 of an
    // EEPROM when there is one; every slot starts erased, never saved.
    BoardStorage(int boardSlots, bool eepromSlots);

    BoardProgram& program() { return mProgram; }
    const BoardProgram& program() const { return mProgram; }

    bool hasSlot(int slot) const { return mSlots.contains(slot); }
    // The slot's 1024-byte image; empty when there is no such slot.
    QByteArray slotImage(int slot) const { return mSlots.value(slot); }
    // Fills the slot as a SAVE does. False when there is no such slot or the
    // image is not 1024 bytes.
    bool setSlotImage(int slot, const QByteArray& image);

    // What the commands print; a range ending below 0 runs to the end.
    QByteArray list(int from, int to) const;
    QByteArray files(int from, int to) const;
    // These print into `printed` and return the board's error, or nullptr.
    // LOAD clears the program first: a slot never saved leaves it empty
    // ("File error", as the board's console build answers for a slot it has
    // no file for), an image whose lines are out of order too, silently; an
    // erased slot loads as the empty program (BoardProgram::read).
    const char* save(int slot, QByteArray* printed);
    const char* load(int slot, QByteArray* printed);

private:
    BoardProgram mProgram;
    QMap<int, QByteArray> mSlots;
    QSet<int> mSaved;  // the slots saved or filled since the start
};
