/*
 * Keeps one working program beside a map of slot images and moves programs between them. save()
 * encodes the program into an image and load() decodes one back, while list() and files() only
 * build text, in ascending order because QMap sorts its keys. mSaved records which slots were
 * filled, apart from which exist, so that load() can refuse a slot that is still untouched.
 */
#include "boardstorage.h"

namespace {

const char* const kFileError = "File error";
const QByteArray kLineEnd = "\r\n";
constexpr int kFirstEepromSlot = 100;
constexpr int kLastEepromSlot = 227;

bool InRange(int value, int from, int to) { return value >= from && (to < 0 || value <= to); }

QByteArray ProgramLine(int number, const QByteArray& text)
{
    return QByteArray::number(number) + ' ' + text;
}

} // namespace

BoardStorage::BoardStorage(int boardSlots, bool eepromSlots)
{
    const QByteArray empty = BoardProgram().image();
    for (int slot = 0; slot < boardSlots; ++slot)
        mSlots.insert(slot, empty);
    // With no EEPROM the condition fails at once and none of the 128 slots is added.
    for (int slot = kFirstEepromSlot; eepromSlots && slot <= kLastEepromSlot; ++slot)
        mSlots.insert(slot, empty);
}

bool BoardStorage::setSlotImage(int slot, const QByteArray& image)
{
    if (!hasSlot(slot) || image.size() != BoardProgram::kMemoryBytes)
        return false;
    mSlots.insert(slot, image);
    mSaved.insert(slot);
    return true;
}

QByteArray BoardStorage::list(int from, int to) const
{
    QByteArray printed;
    const QMap<int, QByteArray>& lines = mProgram.lines();
    for (auto line = lines.constBegin(); line != lines.constEnd(); ++line) {
        if (InRange(line.key(), from, to))
            printed += ProgramLine(line.key(), line.value()) + kLineEnd;
    }
    return printed;
}

QByteArray BoardStorage::files(int from, int to) const
{
    QByteArray printed;
    for (auto slot = mSlots.constBegin(); slot != mSlots.constEnd(); ++slot) {
        if (!InRange(slot.key(), from, to))
            continue;
        // Each slot in range gets a row. It is the bare number when the image is broken or holds
        // no lines; otherwise the first line follows, as in "0 10 CLS".
        printed += QByteArray::number(slot.key());
        BoardProgram stored;
        if (BoardProgram::read(slot.value(), &stored) == BoardProgram::ImageState::Program
            && !stored.lines().isEmpty())
            printed += ' ' + ProgramLine(stored.lines().firstKey(), stored.lines().first());
        printed += kLineEnd;
    }
    return printed;
}

const char* BoardStorage::save(int slot, QByteArray* printed)
{
    if (!hasSlot(slot))
        return kFileError;
    // The slot gets an image of the program as it is now, so later edits leave it unchanged until
    // the next SAVE.
    mSlots.insert(slot, mProgram.image());
    mSaved.insert(slot);
    *printed += "Saved " + QByteArray::number(mProgram.usedBytes()) + "byte" + kLineEnd;
    return nullptr;
}

const char* BoardStorage::load(int slot, QByteArray* printed)
{
    // The board clears its program area before it reads the slot: a load
    // that fails leaves no program.
    mProgram.clear();
    // This also covers slots that do not exist, because a number enters mSaved only after
    // hasSlot() has accepted it.
    if (!mSaved.contains(slot))
        return kFileError;
    // Decoding into a separate program keeps anything read from a broken image out of mProgram,
    // which stays empty.
    BoardProgram loaded;
    switch (BoardProgram::read(mSlots.value(slot), &loaded)) {
    case BoardProgram::ImageState::Broken:
        return nullptr;
    case BoardProgram::ImageState::Program:
        mProgram = loaded;
        *printed += "Loaded " + QByteArray::number(mProgram.usedBytes()) + "byte" + kLineEnd;
        return nullptr;
    }
    return nullptr;
}
