#pragma once
// What the download and upload windows share: the site and file-name boxes,
// the extension popup, the progress bar with its error label, the Browser,
// Cancel and Start buttons and the curl run behind them. The buttons follow
// every edit of the site and name boxes; closing the window stops curl.

#include "online/curlrun.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

class OnlineWin : public QDialog {
    Q_OBJECT
public:
    QComboBox* SiteCB() const { return mSiteCB; }
    QComboBox* NameCB() const { return mNameCB; }
    QComboBox* ExtensionPM() const { return mExtensionPM; }
    QLabel* ErrLV() const { return mErrLV; }
    QProgressBar* Progress() const { return mProgress; }
    QPushButton* ShowURLPB() const { return mShowURLPB; }
    QPushButton* CancelPB() const { return mCancelPB; }
    QPushButton* StartPB() const { return mStartPB; }
    CurlRun& Curl() { return mCurl; }

    // Site and name joined as the user sees them; empty when either is empty.
    QString GetURL() const;
    // Refills the name list with ext; select: put the first name in the box.
    void MakeFilenameData(const QString& ext, bool select);
    // Start and Browser enabled exactly while both boxes hold text.
    virtual void ContEnable();

    void done(int result) override;

protected:
    struct Geometry {
        QSize size;
        QRect errLV;     // the error label
        QRect progress;  // the progress bar
        int buttonTop;
    };
    OnlineWin(const QString& title, const QString& startCaption, const Geometry& geometry, QWidget* parent);

    // While a transfer runs the boxes and Start and Browser are disabled;
    // after a failure they come back so the user can correct and retry.
    void SetRunning(bool running);
    // The result in the error label: "Success!!!", or the code in red.
    void ShowResult(int code);
    // The address the Browser button opens (http and https only).
    virtual QUrl BrowserUrl() const;
    virtual void StartPB_Action() = 0;

    void Place(QWidget* control, const QString& name, const QRect& rect);
    bool isRunning() const { return mRunning; }

    // Whether a new extension puts the first name in the name box (the
    // download window) or keeps what the box holds (the upload window).
    bool mSelectsName = true;

private slots:
    void ShowURLPB_Action();
    void ExtensionPM_Change(int row);

private:
    QComboBox* mSiteCB = nullptr;
    QComboBox* mNameCB = nullptr;
    QComboBox* mExtensionPM = nullptr;
    QLabel* mErrLV = nullptr;
    QProgressBar* mProgress = nullptr;
    QPushButton* mShowURLPB = nullptr;
    QPushButton* mCancelPB = nullptr;
    QPushButton* mStartPB = nullptr;
    CurlRun mCurl;
    bool mRunning = false;
};
