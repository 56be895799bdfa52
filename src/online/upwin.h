#pragma once
// The upload window: stores the file a program editor has just saved on an
// FTP site (curl with the account of the chosen site, given through curl's
// standard input) or on a FlashAir card, shows the progress and the result,
// writes the site, name and account back into the editor and the last-used
// ones into the preferences (the password into the keyring), and closes a
// second after a successful upload. Every online save makes a new window;
// the shared instance only answers the window directory.

#include "app/onlineupload.h"
#include "online/flashairupload.h"
#include "online/onlinewin.h"

#include <QPointer>

class QCheckBox;
class QLineEdit;
class QTimer;

class UpWin : public OnlineWin, public OnlineUpload {
    Q_OBJECT
public:
    static constexpr QSize kSize{400, 253};
    static constexpr int kCloseDelayMs = 1000;

    // The shared, hidden instance, created on first use.
    static UpWin* instance();
    // Makes the window known to the window directory as "UpWin", reached as
    // OnlineUpload.
    static void Register();

    // A new upload window for the file editor has just saved, filled in from
    // the editor, not yet shown.
    static UpWin* Prepare(ProgramEditor* editor, const QString& file);
    // Prepare, then the window shown modally until it closes.
    void SaveToOnline(ProgramEditor* editor, const QString& file) override;

    QComboBox* PopupMenu1() const { return ExtensionPM(); }
    QCheckBox* FlashAirCB() const { return mFlashAirCB; }
    QLineEdit* UserNameEF() const { return mUserNameEF; }
    QLineEdit* PassowrdEF() const { return mPassowrdEF; }
    QString mFile() const { return mUploadFile; }

    // Start and Browser follow the boxes; the FlashAir box follows the site.
    void ContEnable() override;

protected:
    void StartPB_Action() override;

private:
    explicit UpWin(QWidget* parent = nullptr);
    void FillSites();
    // A site row chosen: the account stored for that site.
    void SiteCB_Change(int row);
    void FlashAirCB_Action(bool on);
    bool UpData();
    bool UpFlashAir();
    void CompUpload(int code, const QString& errorText);
    // The site, name and account into the editor and the preferences.
    void WriteBack();

    QCheckBox* mFlashAirCB = nullptr;
    QLineEdit* mUserNameEF = nullptr;
    QLineEdit* mPassowrdEF = nullptr;
    QTimer* mCloseTimer = nullptr;
    FlashAirUpload mFlashAir;
    ProgramEditor* mEw = nullptr;
    QPointer<QWidget> mEwWindow;  // mEw is used only while its window lives
    QString mUploadFile;
};
