#include "online/downloadfolder.h"

#include "services/atomicfile.h"
#include "services/filereader.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>
#include <QTemporaryDir>

namespace {

const QLatin1String kFolderPrefix("download-");
const QLatin1String kLockSuffix(".lock");
const QLatin1String kRecordSuffix(".download");
// A record holds a file name and a digest: far less than this.
constexpr qint64 kRecordMaxBytes = 4096;

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

std::unique_ptr<QLockFile> LockOf(const QString& folder)
{
    auto lock = std::make_unique<QLockFile>(folder + kLockSuffix);
    // A folder is in use for as long as its editor is open, hours perhaps:
    // only the lock of a process that has ended is stale.
    lock->setStaleLockTime(0);
    return lock;
}

QByteArray Digest(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return QByteArray();
    return hash.result().toHex();
}

bool IsRealFolder(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

// Whether folder holds nothing the user made: an unfinished download's
// remains (an empty record), or the one recorded file with the bytes it was
// downloaded with.
bool HoldsOnlyTheDownload(const QString& folder, const QString& record)
{
    const FileReader::WholeFile read = FileReader::ReadWhole(record, kRecordMaxBytes);
    if (!read.isRead())
        return false;
    if (read.bytes.isEmpty())
        return true;
    const QList<QByteArray> lines = read.bytes.split('\n');
    if (lines.size() < 2)
        return false;
    const QString name = QString::fromUtf8(lines.at(0));
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (entries.isEmpty())
        return true;
    const QFileInfo file(QDir(folder).filePath(name));
    return entries == QStringList{name} && file.isFile() && !file.isSymLink()
           && Digest(file.filePath()) == lines.at(1);
}

// What becomes of a folder its user let go (the caller holds its lock): it
// goes when it holds only its download; its record goes either way, so a
// folder kept is the user's from then on and never judged again.
void Settle(const QString& folder)
{
    const QString record = folder + kRecordSuffix;
    if (QFileInfo::exists(record)) {
        if (IsRealFolder(folder) && HoldsOnlyTheDownload(folder, record))
            QDir(folder).removeRecursively();
    } else {
        // Made but never recorded: nothing can be in it but by someone else.
        QDir().rmdir(folder);
    }
    QFile::remove(record);
}

} // namespace

DownloadFolder::DownloadFolder(QString path, std::unique_ptr<QLockFile> lock)
    : mPath(std::move(path)), mLock(std::move(lock))
{
}

std::unique_ptr<DownloadFolder> DownloadFolder::Make(const QString& parent)
{
    QTemporaryDir made(parent + QLatin1Char('/') + kFolderPrefix + QLatin1String("XXXXXX"));
    if (!made.isValid())
        return nullptr;
    // The lock comes before the record: a start-up elsewhere looks only at
    // folders with marks, and finds this one locked.
    std::unique_ptr<QLockFile> lock = LockOf(made.path());
    if (!lock->tryLock(0) || !AtomicFile::Write(made.path() + kRecordSuffix, QByteArray(), kOwnerOnly))
        return nullptr;
    made.setAutoRemove(false);
    return std::unique_ptr<DownloadFolder>(new DownloadFolder(made.path(), std::move(lock)));
}

DownloadFolder::~DownloadFolder()
{
    if (!mLock->isLocked())
        return;
    Settle(mPath);
    mLock->unlock();
}

bool DownloadFolder::MarkDownloaded(const QString& file)
{
    const QByteArray digest = Digest(file);
    if (digest.isEmpty())
        return false;
    const QByteArray record = QFileInfo(file).fileName().toUtf8() + '\n' + digest + '\n';
    return AtomicFile::Write(mPath + kRecordSuffix, record, kOwnerOnly);
}

void DownloadFolder::Remove()
{
    if (!mLock->isLocked())
        return;
    if (IsRealFolder(mPath))
        QDir(mPath).removeRecursively();
    QFile::remove(mPath + kRecordSuffix);
    mLock->unlock();
}

void DownloadFolder::RemoveLeftovers(const QString& parent)
{
    const QDir dir(parent);
    const QStringList marks = dir.entryList({kFolderPrefix + QLatin1Char('*') + kLockSuffix,
                                             kFolderPrefix + QLatin1Char('*') + kRecordSuffix},
                                            QDir::Files | QDir::Hidden | QDir::System);
    QSet<QString> folders;
    for (const QString& mark : marks)
        folders.insert(dir.filePath(mark.left(mark.lastIndexOf(QLatin1Char('.')))));
    for (const QString& folder : std::as_const(folders)) {
        // A lock that a live process holds, here or in another instance,
        // keeps its folder as it is.
        const std::unique_ptr<QLockFile> lock = LockOf(folder);
        if (!lock->tryLock(0))
            continue;
        Settle(folder);
        lock->unlock();
    }
}
