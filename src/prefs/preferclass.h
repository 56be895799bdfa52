#pragma once
// Every setting of the program, in the one preferences object AppModule::gPref.
// Windows read and write the public properties directly and call WriteData
// when a change is to outlast the run. Arrays have fixed sizes; nothing grows
// them. A file or folder setting is its native path, empty for none.

#include "prefs/prefersecretstate.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>

class PreferClass {
public:
    static constexpr int kLinkCount = 20;
    static constexpr int kDefaultLinkCount = 14;
    static constexpr int kSiteCount = 20;

    // Sets every default, the ones that depend on the installed board fonts
    // and the tools beside the program included, and the default syntax colours.
    PreferClass();

    // The preferences folder, created when missing. When it cannot be made,
    // the same folder under the documents folder stands in, and when that
    // cannot be made either, the home folder: always a folder that exists.
    static QString PreferFolder();
    // The preferences file "qorv.txt" in that folder; it need not exist.
    static QString PreferFile();
    // The initial character file of mChrBit entry index ("qorvchr.txt",
    // "qorvchrij.txt", "qorvchril.txt"); 0 and 3 share one file.
    static QString PreferChrFile(int index);

    // Reads the preferences file (writing it with the current values first
    // when it is missing) and the initial character files, then builds the
    // start-up state: character sets, glyph pictures, link merge, black
    // syntax colours, send chunk length, IchigonQuest language. Never fails.
    // A file that is there but cannot be read, or not all as UTF-8, is kept
    // beside it (unreadablefile.h) before any write can replace it, and the
    // user is told once.
    void ReadData();
    // Hands the passwords that changed to the secret store, then replaces
    // the preferences file with the current values and the lines kept,
    // atomically. A failed write leaves the old file and returns false; the
    // first failure of this object tells the user that the settings could
    // not be saved, and where. A file that could not be read nor kept aside
    // is not written over (false).
    bool WriteData();
    // Writes mChrBit(index) to its initial character file, unchanged; false
    // when the index has no entry or the file cannot be written.
    bool WriteInitChar(int index) const;

    // Puts the default link list into entries 0 to 13 of mLinkSite and
    // mLinkURL; returns 14, the number of entries filled.
    int SetLinkURL();

    // Syntax colours: defaults into the white-background colours; black-
    // background colours derived from them and the colouring rules rebuilt;
    // the black-background form of one colour (mode 1; other modes: unchanged).
    static void SetForeSyntaxColor();
    static void SetBlackSyntaxColor();
    static QColor ConvBWColor(const QColor& colour, int mode);

    // Value forms of the preferences file.
    static QString BoolToStr(bool value);
    static bool StrToBool(const QString& text);
    static QString ColorToStr(const QColor& colour);
    static QColor StrToColor(const QString& text);

    qint64 MDIWinX = 0;
    qint64 MDIWinY = 0;
    qint64 MDIWinW = 0;
    qint64 MDIWinH = 0;
    qint64 mVersion = 2;
    std::array<QString, 6> mPortName;
    QString mLastBaudRate = QStringLiteral("115200");
    // On by default: the board, in its firmware's default mode, echoes
    // nothing it is typed, so what the terminal types shows only through it.
    bool mEchoBack = true;
    QString mLastLoad = QStringLiteral("LOAD0");
    QString mLastSave = QStringLiteral("SAVE0");
    QString mLastList1 = QStringLiteral("LIST0,99");
    std::array<QString, 6> mLastListR;
    QString mLastList2 = QStringLiteral("LIST100,199");
    QString mLastOut = QStringLiteral("OUT0");
    QString mPINFolder;
    std::array<QString, 5> mUserCmd;
    qint64 toolwinX = 0;
    qint64 toolwinY = 0;
    qint64 termwinY = 0;
    qint64 termwinX = 0;
    // Character-set texts: 0 the set in use, 1 IchigoJam, 2 IchigoLatte,
    // 3 IchigonQuest. Kept in the initial character files.
    std::array<QString, 4> mChrBit;
    qint64 mChrBW = 0;
    QColor mChrSelFrm = QColor(0x00, 0xB6, 0xE4);
    std::array<QString, 3> mFontSize;
    QString mPageSetup;
    std::array<QString, kLinkCount> mLinkSite;
    std::array<QString, kLinkCount> mLinkURL;
    QString mHTMLFolder;
    QString mDATAFolder;
    QString mLastList3 = QStringLiteral("Files0,227");
    QString mROMFolder;
    qint64 mBoardRom = 0;
    qint64 mEepromRom = -1;
    // Font names: 0 the terminal's, 1 IchigoJam, 2 IchigoLatte, 3 IchigonQuest.
    std::array<QString, 4> mIchigoJamFont;
    qint64 mEditorSyntaxColor = 0;
    qint64 mEditorBlackBack = 0;
    QString mBin2PokeFolder;
    QString mlpc21ispFile;
    QString mArmNoneFolder;
    QString mPythonFolder;
    QString mFirmFolder;
    qint64 mKeyBuffer = 9;
    qint64 mLastPrefPannel = 0;
    bool mSmartQuotation = true;
    bool mBASisText = false;
    qint64 mUseNumOrLabel = 0;
    qint64 mEspToolUse = 1;
    QString mEspToolCk;
    QString mEspToolFirm;
    QString mEspToolPy = QStringLiteral("/usr/local/bin/esptool.py");
    QString mIJApFile;
    qint64 mIJApKeyMap = 0;
    qint64 mIJApCharMap = 0;
    std::array<QString, 6> mCmdFolder;
    QString mProxyAddress;
    QString mProxyPort;
    qint64 mSerialBits = 3;
    qint64 mSerialParity = 0;
    qint64 mSerialStop = 0;
    bool mSerialDTR = true;
    bool mSerialRTS = true;
    qint64 mMainOS = 0;
    std::array<QString, kSiteCount> mDwnURL;
    QString mLastDwnURL;
    std::array<QString, kSiteCount> mFtpURL;
    std::array<QString, kSiteCount> mFtpUsr;
    // Upload passwords: held for the run and kept in the secret store, never
    // in the preferences file.
    std::array<QString, kSiteCount> mFtpPwd;
    QString mLastFtpURL;
    QString mLastFtpUsr;
    QString mLastFtpPwd;
    qint64 mQuestLang = 0;
    qint64 mQuestMicro = 0;
    // The MixJuice UDP mirror's peer, a setting; its built-in value is
    // kDefaultMjUdpRemoteIP.
    static constexpr char kDefaultMjUdpRemoteIP[] = "192.168.0.20";
    QString mMjUdpRemoteIP = QString::fromLatin1(kDefaultMjUdpRemoteIP);
    qint64 mMjUdpRemotePort = 20001;
    qint64 mMjUdpLocalPort = 20000;
    // The host of the MixJuice key service (its GKP and PKP commands); none
    // until the user names one.
    QString mMjKeyHost;
    QString mStm32FlashFile;
    QString mBinFileFolder;
    bool mUpChk001 = false;

    // The lines of the file read that were no setting's: a newer version's
    // keys, comments, lines this version cannot read. Written back as they
    // were, so that no run of this version drops them.
    QStringList mKeptLines;

    // The passwords as the secret store and the file hold them.
    PreferSecretState mSecretState;
    // The user has been told that the file could not be written.
    bool mWriteFailureTold = false;
    // A file that could not be read could not be kept aside either: it is
    // not written over in this run (the user has been told).
    bool mFileHeldBack = false;
};

namespace AppModule {

// The one preferences object, created at start-up and kept for the whole run.
extern PreferClass* gPref;

} // namespace AppModule
