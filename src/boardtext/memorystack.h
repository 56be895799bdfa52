#pragma once
// A memory-stack file: program images of 1024 bytes counted from the end of
// the file. Slot 0 is the last 1024 bytes, slot 1 the 1024 before them, and so
// on; bytes in front of the highest whole slot belong to no slot. Content
// shorter than one slot is slot 0 as the board saves it, its program from
// the first byte on, only as far as the program goes: where it grows, it is
// first made a whole slot by the zero fill that follows a program, so that
// the board still finds the program at the start of the slot. An empty slot
// holds the empty program (1024 bytes of 0xFF). These functions take and
// return the whole file content; callers read and write the file.

#include <QByteArray>
#include <QList>
#include <QString>

namespace MemoryStack {

// The slots a stack can be grown to: 0 to kSlotLimit - 1 (a file of 64 MiB).
// Far more than any board or program list holds; a higher slot is refused
// rather than making a file no memory could hold.
inline constexpr qint64 kSlotLimit = 65536;

// True for a slot a stack can hold: 0 up to kSlotLimit - 1.
constexpr bool IsSlot(qint64 slot) { return slot >= 0 && slot < kSlotLimit; }

// A stack's content after a change, or the reason the change was refused
// (then content is empty).
struct StackChange {
    QByteArray content;
    QString refusal;
    bool isValid() const { return refusal.isEmpty(); }
};

// The number of whole slots in the content.
qint64 SlotCount(const QByteArray& content);

// Whether the content is a memory stack, which a slot is written into: it
// is what the board or this program writes, whole slots (or content shorter
// than one, as the board saves a program, down to no bytes at all for the
// empty program) each holding a program image the board's LOAD takes
// (CheckMemImage: whole) or an empty program (erased bytes, or a program
// that ends at once). Anything else is no stack,
// however its slots begin: a text, bytes in front of the highest whole
// slot, a program's own data, a library, a firmware ending in erased pages.
// A slot written there would leave those bytes around the image, where
// neither the board's LOAD (which reads a slot from its start) nor a reader
// of text finds the program; such a file is replaced whole, and only when
// the user asked for that.
bool IsStack(const QByteArray& content);

// Each change below builds its result in one pass over the bytes; WriteSlot
// writes into content passed with std::move when it need not grow.

// The content grown in front with empty bytes (0xFF) until slot `slot` exists,
// content shorter than a slot first filled behind it with zeros to a whole
// slot; longer content, and a slot that is no slot (IsSlot), come back
// unchanged.
QByteArray GrowToSlot(const QByteArray& content, qint64 slot);

// The content with image (1024 bytes) written into slot `slot`, grown first
// when the slot does not exist yet. Only that slot's bytes change; a slot
// that is no slot (IsSlot) changes nothing.
QByteArray WriteSlot(QByteArray content, qint64 slot, const QByteArray& image);

// The content with an empty slot inserted as slot `slot` (grown first when
// the slot does not exist yet): the old slot and every higher one move up by
// one, lower slots keep their numbers. Refused for a slot that is no slot
// (IsSlot) and when a slot would move past kSlotLimit - 1.
StackChange InsertSlot(const QByteArray& content, qint64 slot);

// The content without slot `slot`: every higher slot moves down by one. A slot
// that does not exist removes nothing.
QByteArray DeleteSlot(const QByteArray& content, qint64 slot);

// A stack of several programs' images: the first image is slot 0 (the end of
// the content), the second slot 1, and so on.
QByteArray BuildStack(const QList<QByteArray>& images);

} // namespace MemoryStack
