#pragma once
// One download's folder in the Temp folder, and how it goes again once
// nothing uses it. Beside the folder lie two marks of its own: "<folder>.lock",
// a lock file that everyone using the folder shares (the download window
// while it downloads, then every editor, in this instance or another, that
// has a file in the folder open), and "<folder>.download", the record of the
// download: the file's name, and once the download is whole, which file on
// disk it is and when it last changed. An editor that opens the file of a
// download cut off half-way (its run died) takes it over: the record then
// names the file as the editor found it. Every save of the user into the
// folder records it kept. The last to let go of the folder settles it: a
// folder that holds nothing but the file exactly as the record names it, or
// an unfinished download nobody took over, is removed. A folder recorded
// kept, or holding anything else (a save replaces the file, another file
// lies beside it, another program wrote it), is kept: it is the user's now,
// and only the marks go. The bytes are never compared: a save of the very
// bytes downloaded is a save. After a run that ended without letting go,
// the next start settles what no running instance uses. Marks that are not
// what this program writes there (a link, a pipe, a folder) leave their
// folder as it stands: nothing waits on them, and nothing read or written
// follows a link out of Temp.

#include <QString>

#include <memory>

class SharedLockFile;

class DownloadFolder {
public:
    // A new, empty folder under parent for the download of fileName, held by
    // the caller and recorded as unfinished; nullptr when none can be made.
    static std::unique_ptr<DownloadFolder> Make(const QString& parent, const QString& fileName);
    // A hold on the download folder at folder, for a window that has a file
    // in it open; nullptr when folder is none (no record beside it) or is
    // kept already, which needs no hold. The file of an unfinished download
    // is taken over as it is now.
    static std::unique_ptr<DownloadFolder> Hold(const QString& folder);
    // Records the download folder at folder kept, since the user saved into
    // it: it stays, whatever it holds, when nobody uses it any more. Does
    // nothing when folder is none.
    static void Keep(const QString& folder);
    // Lets the folder go; the last to let go settles it.
    ~DownloadFolder();

    DownloadFolder(const DownloadFolder&) = delete;
    DownloadFolder& operator=(const DownloadFolder&) = delete;

    QString path() const { return mPath; }
    // Records the file in the folder as it is now, the whole download; false
    // when the record cannot be written. A folder the user saved into while
    // the download ran stays recorded kept.
    bool MarkDownloaded(const QString& file);

    // Settles what earlier runs left in parent: every folder with marks that
    // nobody holds. Folders without marks are left alone.
    static void RemoveLeftovers(const QString& parent);

private:
    DownloadFolder(QString path, std::unique_ptr<SharedLockFile> lock);

    QString mPath;
    std::unique_ptr<SharedLockFile> mLock;
};
