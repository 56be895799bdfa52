/*
 * Cuts one file of saves laid end to end into records, by the sizes a text index gives line by
 * line.
 */
#include "boardsaves.h"

#include "buildpaths.h"
#include "testfiles.h"

QList<BoardSave> BoardSaves()
{
    const QString folder = BuildPaths::Fixtures() + QStringLiteral("/boardsaves/");
    const QByteArray files = TestFiles::ReadAll(folder + QStringLiteral("saves.bin"));
    QList<BoardSave> saves;
    qsizetype at = 0;
    for (const QByteArray& line : TestFiles::ReadAll(folder + QStringLiteral("saves.txt")).split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // Skips the empty piece that split() gives after a final line feed.
        if (fields.size() < 2)
            continue;
        BoardSave save;
        const qsizetype size = fields[0].toLongLong();
        save.file = files.mid(at, size);
        at += size;
        save.loaded = fields[1] == "loaded";
        save.loadedBytes = save.loaded ? fields.value(2).toLongLong() : 0;
        saves.append(save);
    }
    // Sizes of 10 and 20 need exactly 30 bytes; a shorter or longer file gives no saves at all.
    return at == files.size() ? saves : QList<BoardSave>();
}
