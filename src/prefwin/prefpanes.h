#pragma once
// What the six pages of the preferences window hold: every value a control
// shows and the window's working copies of the stored folders, files and
// syntax colours. Filled from the preferences when the window opens
// (preffill.h), read back from the controls and stored on OK (prefok.h).
//
// A popup that holds no row for the stored value leaves its value unset
// (-1, or no text): OK then keeps what the preferences hold.

#include "prefs/preferclass.h"

#include <QColor>
#include <QString>

#include <array>
#include <optional>

namespace PrefPages {
inline constexpr int kCount = 6;
inline constexpr int kFuncSerial = 0;
inline constexpr int kFolders = 1;
inline constexpr int kOther = 2;
inline constexpr int kFontChar = 3;
inline constexpr int kWeb = 4;
inline constexpr int kUtilities = 5;
} // namespace PrefPages

inline constexpr int kSyntaxSampleCount = 12;

struct PrefPanes {
    // Page 0 "Func / Serial"
    std::array<QString, 5> userCmd;
    int serialBits = -1;  // row indexes of the popups, -1 for none
    int serialParity = -1;
    int serialStop = -1;
    bool serialDTR = true;
    bool serialRTS = true;
    QString udpRemoteIP;
    QString udpRemotePort;  // as typed

    // Page 1 "Folders": working copies, native paths, empty for none
    std::array<QString, 6> cmdFolder;
    QString pinFolder;
    QString htmlFolder;
    QString dataFolder;
    QString romFolder;

    // Page 2 "Other"
    QString keyBuffer;  // the combo box's text, typed or chosen
    bool useLabel = false;
    bool basIsText = false;

    // Page 3 "Font/Char.": a font or size is set only when the user chose a
    // row that names one (never the separator)
    std::array<std::optional<QString>, 3> fontSize;
    int mainOS = -1;
    std::array<std::optional<QString>, 3> font;  // IchigoJam, IchigoLatte, IchigonQuest
    int backRow = -1;
    bool syntaxColourOn = false;
    std::array<QColor, kSyntaxSampleCount> syntaxColor;  // white-background colours

    // Page 4 "Web"
    QString proxyAddress;
    QString proxyPort;
    std::array<QString, PreferClass::kLinkCount> linkSite;
    std::array<QString, PreferClass::kLinkCount> linkURL;
    std::array<QString, PreferClass::kSiteCount> dwnURL;
    std::array<QString, PreferClass::kSiteCount> ftpURL;
    std::array<QString, PreferClass::kSiteCount> ftpUsr;
    std::array<QString, PreferClass::kSiteCount> ftpPwd;

    // Page 5 "Utilities": working copies
    QString lpc21ispFile;
    QString stm32FlashFile;
    QString espToolCk;
    QString bin2PokeFolder;
    QString armNoneFolder;
    QString ijApFile;
    int ijApKeyMap = -1;
    int ijApCharMap = -1;

    // Parked above the window: the python folder's working copy and the
    // esptool.py path
    QString pythonFolder;
    QString espToolPy;
};
