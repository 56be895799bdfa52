#pragma once
// One download's folder in the Temp folder, and how it goes again once
// nothing uses it. Beside the folder lie two marks of its own: "<folder>.lock",
// a lock file that the process using the folder holds (the download window,
// then the editor of the downloaded program), and "<folder>.download", the
// record of what was downloaded (empty until the download is whole: its file
// name and a digest of its bytes). A folder that holds nothing but the file
// as it was downloaded, or an unfinished download, is removed when its user
// lets it go or, after a run that ended without that, at the next start. One
// the user saved into (the file changed, another file beside it) is kept:
// it is their program now, and only the marks go.

#include <QString>

#include <memory>

class QLockFile;

class DownloadFolder {
public:
    // A new, empty folder under parent, locked by this process and recorded
    // as unfinished; nullptr when none can be made.
    static std::unique_ptr<DownloadFolder> Make(const QString& parent);
    // Lets the folder go: removed when it holds only the download, kept
    // otherwise; the marks go either way.
    ~DownloadFolder();

    DownloadFolder(const DownloadFolder&) = delete;
    DownloadFolder& operator=(const DownloadFolder&) = delete;

    QString path() const { return mPath; }
    // Records the file in the folder as it is now, the whole download; false
    // when the record cannot be written.
    bool MarkDownloaded(const QString& file);
    // Removes the folder whatever it holds (a download that failed or was
    // stopped) and its marks.
    void Remove();

    // Removes what earlier runs left in parent: the folders whose lock no
    // live process holds and that hold only their download or an unfinished
    // one, and the marks of every folder no live process uses. Folders
    // without marks are left alone.
    static void RemoveLeftovers(const QString& parent);

private:
    DownloadFolder(QString path, std::unique_ptr<QLockFile> lock);

    QString mPath;
    std::unique_ptr<QLockFile> mLock;
};
