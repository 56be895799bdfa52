/*
 * Turns the stored preferences into the values that the preferences window's pages start from.
 * Panes copies the settings into one PrefPanes, passing row numbers through PopupRow and writing
 * the port and the key buffer as text. Paths are copied as stored; ShownPath and ShownEspTool
 * separately give the text their fields display. The light-background syntax colours come from the
 * pairs RegModule shares, not from the preferences object.
 */
#include "prefwin/preffill.h"

#include "prefs/preferclass.h"
#include "syntax/syntaxcolorpairs.h"

#include <QDir>
#include <QFileInfo>

namespace {

// No popup of the window holds more rows than this.
constexpr qint64 kMostRows = 1000;

} // namespace

namespace PrefFill {

QString ShownPath(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path) ? QDir::toNativeSeparators(path) : QString();
}

QString ShownEspTool(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

int PopupRow(qint64 stored)
{
    // The range is tested on the 64-bit number before the cast, so a huge one cannot wrap into a
    // valid row: 3 stays 3, while 1000 and -5 both give -1.
    return stored >= 0 && stored < kMostRows ? int(stored) : -1;
}

PrefPanes Panes(const PreferClass& pref)
{
    PrefPanes panes;
    panes.userCmd = pref.mUserCmd;
    panes.serialBits = PopupRow(pref.mSerialBits);
    panes.serialParity = PopupRow(pref.mSerialParity);
    panes.serialStop = PopupRow(pref.mSerialStop);
    panes.serialDTR = pref.mSerialDTR;
    panes.serialRTS = pref.mSerialRTS;
    panes.udpRemoteIP = pref.mMjUdpRemoteIP;
    panes.udpRemotePort = QString::number(pref.mMjUdpRemotePort);

    // The stored paths go in here, not ShownPath's text, which would lose a folder that is missing
    // at the moment.
    panes.cmdFolder = pref.mCmdFolder;
    panes.pinFolder = pref.mPINFolder;
    panes.htmlFolder = pref.mHTMLFolder;
    panes.dataFolder = pref.mDATAFolder;
    panes.romFolder = pref.mROMFolder;

    panes.keyBuffer = QString::number(pref.mKeyBuffer);
    // Only 1 counts as on; another stored number shows as off.
    panes.useLabel = pref.mUseNumOrLabel == 1;
    panes.basIsText = pref.mBASisText;

    for (int i = 0; i < 3; ++i) {
        // Index 0 here is board 1, whose font is entry 1 of mIchigoJamFont; entry 0 goes with the
        // set in use and is not copied.
        panes.fontSize[size_t(i)] = pref.mFontSize[size_t(i)];
        panes.font[size_t(i)] = pref.mIchigoJamFont[size_t(i) + 1];
    }
    panes.mainOS = PopupRow(pref.mMainOS);
    panes.backRow = PopupRow(pref.mEditorBlackBack);
    panes.syntaxColourOn = pref.mEditorSyntaxColor == 1;
    for (int kind = 0; kind < kSyntaxSampleCount; ++kind)
        panes.syntaxColor[size_t(kind)] = RegModule::SyntaxColorPairOf(kind)[RegModule::kLightBackground];

    panes.proxyAddress = pref.mProxyAddress;
    panes.proxyPort = pref.mProxyPort;
    panes.linkSite = pref.mLinkSite;
    panes.linkURL = pref.mLinkURL;
    panes.dwnURL = pref.mDwnURL;
    panes.ftpURL = pref.mFtpURL;
    panes.ftpUsr = pref.mFtpUsr;
    panes.ftpPwd = pref.mFtpPwd;

    panes.lpc21ispFile = pref.mlpc21ispFile;
    panes.stm32FlashFile = pref.mStm32FlashFile;
    panes.espToolCk = pref.mEspToolCk;
    panes.bin2PokeFolder = pref.mBin2PokeFolder;
    panes.armNoneFolder = pref.mArmNoneFolder;
    panes.ijApFile = pref.mIJApFile;
    panes.ijApKeyMap = PopupRow(pref.mIJApKeyMap);
    panes.ijApCharMap = PopupRow(pref.mIJApCharMap);

    panes.pythonFolder = pref.mPythonFolder;
    panes.espToolPy = pref.mEspToolPy;
    return panes;
}

} // namespace PrefFill
