#pragma once
// The download window: fetches one program file from a web or FTP site with
// curl into a folder of its own and opens it in a new program editor that
// knows its site, its name and the site's FTP account and has OnlineCB
// ticked. A failed download, or an answer that is a web page, opens nothing
// and says why. Nothing half-written stays behind: a failed download, and
// one that Cancel or closing the window stops, takes its folder with it. A
// finished download's folder is its editor's: it goes when the last editor
// that has a file in it open closes, unless the user saved into it.

#include "online/downloadfolder.h"
#include "online/onlinewin.h"

#include <memory>

class DwnWin : public OnlineWin {
    Q_OBJECT
public:
    static constexpr QSize kSize{400, 160};
    // The error label is as wide as the upload window's and the progress bar
    // starts beside it, so an error code is read whole.
    static constexpr QRect kErrLVRect{20, 88, 111, 20};
    static constexpr QRect kProgressRect{143, 88, 237, 20};

    ~DwnWin() override;

    // The open download window, or a new one, not yet shown (the palette
    // shows it modally).
    static DwnWin* instance();
    // Makes the window known to the window directory as "DwnWin".
    static void Register();

    QComboBox* TxtBinPM() const { return ExtensionPM(); }
    // The file of the current download; empty before the first.
    QString mFile() const { return mDownloadFile; }

    void done(int result) override;

protected:
    void StartPB_Action() override;

private:
    explicit DwnWin(QWidget* parent = nullptr);
    void FillSites();
    // DownData: a new folder and file for name, then curl on url.
    bool DownData(const QUrl& url, const QString& name);
    void UpdwnSH_Completed(int exitCode, const QString& errorText);
    // Opens the downloaded file in a new editor and tells it where it came from.
    void OpenDownload();
    // The download failed (code for the error label): its folder goes, the
    // user is told why and may try again.
    void Failed(int code, const QString& message, const QString& explanation);
    // A download still running is stopped and its folder removed.
    void DropUnfinished();
    void RemoveDownload();

    std::unique_ptr<DownloadFolder> mFolder;
    QString mDownloadFile;
    QString mSite;
    QString mName;
};
