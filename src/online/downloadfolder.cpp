#include "online/downloadfolder.h"

#include "online/sharedlockfile.h"
#include "services/atomicfile.h"
#include "services/filereader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

const QLatin1String kFolderPrefix("download-");
const QLatin1String kLockSuffix(".lock");
const QLatin1String kRecordSuffix(".download");
// A record holds a file name and a file's identity: far less than this.
constexpr qint64 kRecordMaxBytes = 4096;
// The record's second line once the user saved into the folder, where an
// identity (digits and blanks) stands otherwise.
const QByteArray kKept("kept");

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

// Which file path is and when it last changed in any way: its device and
// inode, and the time of its last change of content or status, which no
// program can set as it can the modification time. A save writes a new file
// (a new inode) or changes the old one (a new change time), whatever bytes
// it writes. Empty when path is missing.
QByteArray Identity(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QByteArray();
    return QByteArray::number(quint64(info.st_dev)) + ' ' + QByteArray::number(quint64(info.st_ino)) + ' '
           + QByteArray::number(qint64(info.st_ctim.tv_sec)) + '.' + QByteArray::number(qint64(info.st_ctim.tv_nsec));
}

// The record of a download: the file's name on its first line, then what
// the folder's file is to be judged by: nothing while the download is
// unfinished, the identity of the whole download (or of the file an editor
// took over), or kKept.
struct Record {
    bool read = false;
    QString name;
    QByteArray state;

    bool unfinished() const { return read && state.isEmpty(); }
    bool kept() const { return read && state == kKept; }
};

// What stands at path itself, a link not followed.
enum class Entry { Missing, RegularFile, Folder, Other };

Entry EntryAt(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return Entry::Missing;
    if (S_ISREG(info.st_mode))
        return Entry::RegularFile;
    return S_ISDIR(info.st_mode) ? Entry::Folder : Entry::Other;
}

// Whether the record's place beside folder holds what this program never
// writes there: a link (which a read or a write would follow out of Temp),
// a pipe (which a read would wait on), a folder. Such a folder is left as
// it stands.
bool HasForeignRecord(const QString& folder)
{
    const Entry record = EntryAt(folder + kRecordSuffix);
    return record != Entry::Missing && record != Entry::RegularFile;
}

Record ReadRecord(const QString& folder)
{
    const FileReader::WholeFile read =
        FileReader::ReadWhole(folder + kRecordSuffix, kRecordMaxBytes, FileReader::Links::Refuse);
    if (!read.isRead())
        return Record();
    const QList<QByteArray> lines = read.bytes.split('\n');
    return Record{true, QString::fromUtf8(lines.at(0)), lines.value(1)};
}

bool WriteRecord(const QString& folder, const QString& fileName, const QByteArray& state)
{
    // The file is written whole and renamed into place, but only over a
    // record of its own: a link there would have the new record written at
    // its target.
    if (HasForeignRecord(folder))
        return false;
    const QByteArray record = fileName.toUtf8() + '\n' + state + (state.isEmpty() ? "" : "\n");
    return AtomicFile::Write(folder + kRecordSuffix, record, kOwnerOnly);
}

bool IsRealFolder(const QString& path) { return EntryAt(path) == Entry::Folder; }

// Whether folder is a download's folder that still has its record.
bool IsDownloadFolder(const QString& folder)
{
    return QFileInfo(folder).fileName().startsWith(kFolderPrefix) && IsRealFolder(folder)
           && EntryAt(folder + kRecordSuffix) == Entry::RegularFile;
}

// Whether folder holds nothing the user made: the recorded file unchanged
// since it was recorded, or an unfinished download's remains (nothing, or
// the file curl was writing). A folder recorded kept, or a record of
// another form, or none that can be read, counts as the user's.
bool HoldsOnlyTheDownload(const QString& folder)
{
    const Record record = ReadRecord(folder);
    if (!record.read || record.kept())
        return false;
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (entries.isEmpty())
        return true;
    const QFileInfo file(QDir(folder).filePath(record.name));
    if (record.name.isEmpty() || entries != QStringList{record.name} || !file.isFile() || file.isSymLink())
        return false;
    return record.unfinished() || Identity(file.filePath()) == record.state;
}

// What becomes of a folder nobody uses any more (the caller holds its lock
// whole): it goes when it holds only its download; its marks go either way,
// so a folder kept is the user's from then on and never judged again. One
// whose record is none of this program's is left as it stands.
void Settle(const QString& folder)
{
    if (HasForeignRecord(folder))
        return;
    const QString record = folder + kRecordSuffix;
    if (EntryAt(record) == Entry::RegularFile) {
        if (IsRealFolder(folder) && HoldsOnlyTheDownload(folder))
            QDir(folder).removeRecursively();
    } else {
        // Made but never recorded: nothing can be in it but by someone else.
        QDir().rmdir(folder);
    }
    QFile::remove(record);
    QFile::remove(folder + kLockSuffix);
}

} // namespace

DownloadFolder::DownloadFolder(QString path, std::unique_ptr<SharedLockFile> lock)
    : mPath(std::move(path)), mLock(std::move(lock))
{
}

std::unique_ptr<DownloadFolder> DownloadFolder::Make(const QString& parent, const QString& fileName)
{
    QTemporaryDir made(parent + QLatin1Char('/') + kFolderPrefix + QLatin1String("XXXXXX"));
    if (!made.isValid())
        return nullptr;
    // The lock comes before the record: a start-up elsewhere looks only at
    // folders with marks, and finds this one held.
    std::unique_ptr<SharedLockFile> lock = SharedLockFile::Create(made.path() + kLockSuffix);
    if (!lock)
        return nullptr;
    if (!WriteRecord(made.path(), fileName, QByteArray())) {
        QFile::remove(made.path() + kLockSuffix);
        return nullptr;
    }
    made.setAutoRemove(false);
    return std::unique_ptr<DownloadFolder>(new DownloadFolder(made.path(), std::move(lock)));
}

std::unique_ptr<DownloadFolder> DownloadFolder::Hold(const QString& folder)
{
    if (!IsDownloadFolder(folder))
        return nullptr;
    std::unique_ptr<SharedLockFile> lock = SharedLockFile::Share(folder + kLockSuffix);
    if (!lock)
        return nullptr;
    std::unique_ptr<DownloadFolder> held(new DownloadFolder(folder, std::move(lock)));
    const Record record = ReadRecord(folder);
    // A kept folder needs no hold: let go at once, which settles it when
    // nobody else uses it.
    if (record.kept())
        return nullptr;
    if (record.unfinished()) {
        // Most likely cut off by a run that died: the file counts as the
        // download as the editor found it, and a change from here on is the
        // user's, whatever program makes it. A download still running
        // records itself whole over this when it ends.
        const QByteArray identity = Identity(QDir(folder).filePath(record.name));
        if (!identity.isEmpty())
            WriteRecord(folder, record.name, identity);
    }
    return held;
}

void DownloadFolder::Keep(const QString& folder)
{
    if (!IsDownloadFolder(folder))
        return;
    if (std::unique_ptr<SharedLockFile> lock = SharedLockFile::Share(folder + kLockSuffix)) {
        const DownloadFolder held(folder, std::move(lock));
        WriteRecord(folder, ReadRecord(folder).name, kKept);
    }
}

DownloadFolder::~DownloadFolder()
{
    if (mLock->TakeWhole())
        Settle(mPath);
}

bool DownloadFolder::MarkDownloaded(const QString& file)
{
    if (ReadRecord(mPath).kept())
        return true;
    const QByteArray identity = Identity(file);
    return !identity.isEmpty() && WriteRecord(mPath, QFileInfo(file).fileName(), identity);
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
        // A share that a live process holds, here or in another instance,
        // keeps its folder as it is; so do marks that are none of this
        // program's (a lock that is no lock file is never taken).
        if (HasForeignRecord(folder))
            continue;
        if (const std::unique_ptr<SharedLockFile> lock = SharedLockFile::Take(folder + kLockSuffix))
            Settle(folder);
    }
}
