/*
 * Inserts or deletes one program slot in a memory-stack file by reading it whole, letting
 * MemoryStack compute the new content and writing that back. InsertSlot and DeleteSlot pass their
 * change to Rewrite as a function; NoStackQuestion and LastSlotOf only look at the file and change
 * nothing.
 */
#include "editor/stackfile.h"

#include "boardtext/memorystack.h"
#include "boardtext/programimage.h"
#include "services/atomicfile.h"
#include "services/filereader.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cmath>
#include <functional>

namespace StackFile {
namespace {

Change Rewrite(const QString& path, const std::function<MemoryStack::StackChange(const QByteArray&)>& change)
{
    const FileReader::WholeFile read = FileReader::ReadWhole(path);
    if (!read.isRead())
        return {false, read.error};
    const MemoryStack::StackChange changed = change(read.bytes);
    // A refused change returns before anything is written, so the file stays as it was and the
    // user gets the reason.
    if (!changed.isValid())
        return {false, changed.refusal};
    QString error;
    if (!AtomicFile::Write(path, changed.content, {}, &error))
        return {false, error};
    return {true, QString()};
}

} // namespace

QString NoStackQuestion(const QString& path, bool inserting, int slot)
{
    const FileReader::WholeFile read = FileReader::ReadWhole(path);
    if (!read.isRead() || MemoryStack::IsStack(read.bytes))
        return {};
    const QString name = QFileInfo(path).fileName();
    if (inserting)
        return QCoreApplication::translate("StackFile",
                                           "\"%1\" holds no memory stack: inserting slot %2 rewrites the whole "
                                           "file, moving its bytes. Insert it?")
            .arg(name)
            .arg(slot);
    return QCoreApplication::translate("StackFile",
                                       "\"%1\" holds no memory stack: deleting slot %2 cuts 1024 of its bytes out "
                                       "of the file. Delete them?")
        .arg(name)
        .arg(slot);
}

int LastSlot(qint64 length)
{
    // Truncation goes toward zero: with images of 1024 bytes, 1000 bytes give -0.02 and so slot 0,
    // 2047 bytes also give 0, 2048 give 1, and an empty file stays at -1.
    return int(std::trunc(double(length) / IJPKModule::kProgramImageSize - 1.0));
}

int LastSlotOf(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() ? LastSlot(info.size()) : -1;
}

Change InsertSlot(const QString& path, int slot)
{
    return Rewrite(path, [slot](const QByteArray& content) { return MemoryStack::InsertSlot(content, slot); });
}

Change DeleteSlot(const QString& path, int slot)
{
    return Rewrite(path, [slot](const QByteArray& content) {
        // The deletion yields only content, so it is given an empty refusal to fit the type
        // Rewrite expects.
        return MemoryStack::StackChange{MemoryStack::DeleteSlot(content, slot), QString()};
    });
}

} // namespace StackFile
