#pragma once
// A memory-stack file on disk, as the editor's slot menu changes it: how many
// slots it lists, and inserting or deleting a slot. Each change reads the
// whole file, builds the new content in one pass and replaces the file in
// one piece, so a failure leaves the old file as it was and is reported.

#include <QString>

namespace StackFile {

// The last slot the menu lists for a file of that many bytes: -1 for an
// empty file, 0 for one shorter than two images, otherwise one less than the
// number of whole images.
int LastSlot(qint64 length);

// The last slot of the file at path; nothing (-1) when it does not exist.
int LastSlotOf(const QString& path);

struct Change {
    bool ok = false;
    QString error;  // why nothing changed, for the user
};

// What the user is asked before Insert (inserting) or Delete rewrites the
// file at path at slot `slot` when it holds no memory stack
// (MemoryStack::IsStack): a text, data or a firmware whose bytes the change
// would move or cut. Empty when the file holds a stack, or cannot be read
// (the change then says why).
QString NoStackQuestion(const QString& path, bool inserting, int slot);

// Inserts an empty slot (1024 bytes of 0xFF) as slot `slot`: it and every
// higher slot move up by one.
Change InsertSlot(const QString& path, int slot);
// Deletes slot `slot`: every higher slot moves down by one.
Change DeleteSlot(const QString& path, int slot);

} // namespace StackFile
