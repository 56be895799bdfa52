/*
 * Carries out OK in the preferences window. Planned builds the new preferences as a copy, takes
 * over the pages' values and marks which of the three character sets to renew, leaving the given
 * object as it is. Store assigns that plan and then applies it: glyphs and character files for the
 * marked sets, the shared syntax colours, the buffer size and the help link captions. Passwords
 * only reach the preferences object here; PasswordsKept asks the secret store whether it holds
 * them.
 */
#include "prefwin/prefok.h"

#include "boardtext/charmodule.h"
#include "boardtext/leadinginteger.h"
#include "boardtext/rbtmodule.h"
#include "menus/mainmenumodel.h"
#include "prefs/builtincharsets.h"
#include "prefs/preferclass.h"
#include "prefs/secretstore.h"
#include "prefwin/prefcharsets.h"
#include "syntax/syntaxcolorpairs.h"

#include <algorithm>
#include <limits>

namespace {

void storeRow(qint64& stored, int row)
{
    // A popup without a row gives -1, as PopupRow does for a number no popup can hold; the stored
    // number is then kept.
    if (row >= 0)
        stored = row;
}

// The main board family, the board fonts and the sets they pick.
void planFontsAndSets(const PrefPanes& panes, PreferClass& next, PrefOk::SetMarks& marks)
{
    if (panes.mainOS >= 0 && panes.mainOS != next.mMainOS) {
        next.mMainOS = panes.mainOS;
        // Mark 0 stands for the set in use, marks 1 and 2 for the entries of the two board
        // families. A new family needs another set in use.
        marks[0] = true;
    }
    for (int board = 1; board <= 3; ++board) {
        const std::optional<QString>& chosen = panes.font[size_t(board) - 1];
        // No choice, an empty name or the font already stored marks nothing, so the board's
        // present set is not replaced by a built-in one.
        if (!chosen || chosen->isEmpty() || *chosen == next.mIchigoJamFont[size_t(board)])
            continue;
        next.mIchigoJamFont[size_t(board)] = *chosen;
        // Board 3 has a font but no set entry of its own. Boards count from 1 and families from 0:
        // with mMainOS 1, a new font for board 2 marks entry 2 and also entry 0.
        if (board < 3)
            marks[size_t(board)] = true;
        if (next.mMainOS == board - 1)
            marks[0] = true;
    }
    for (int entry = 0; entry < 3; ++entry) {
        if (!marks[size_t(entry)])
            continue;
        int fontIndex = entry;
        if (entry == 0) {
            const std::optional<int> mainEntry = PrefCharSets::MainBoardEntry(next);
            if (!mainEntry) {
                // With no known family there is no font to take the set from, so the mark is
                // withdrawn and Store neither rebuilds the glyphs nor writes file 0.
                marks[0] = false;
                continue;
            }
            fontIndex = *mainEntry;
            next.mIchigoJamFont[0] = next.mIchigoJamFont[size_t(fontIndex)];
        }
        const int set = BuiltinCharsets::IndexForFontName(next.mIchigoJamFont[size_t(fontIndex)]);
        // A font without a built-in set leaves the entry's set alone, but its mark stays, so Store
        // still writes the file.
        if (set >= 0)
            next.mChrBit[size_t(entry)] = BuiltinCharsets::SetAt(set);
    }
}

} // namespace

namespace PrefOk {

qint64 KeyBufferOf(const QString& text)
{
    // Text that converts to 0 or less gives 1, the smallest size stored.
    return std::max<qint64>(IJPKModule::StrToInteger(text), 1);
}

bool PasswordsKept(const PreferClass& pref)
{
    // The key the preferences keep the upload passwords under, packed as one.
    const QString packed = Secrets::PackList(pref.mFtpPwd);
    // With no password set the store is not asked. A store that cannot answer gives nullopt, which
    // never equals the packed text, so the passwords count as not kept.
    return packed.isEmpty() || Secrets::Current().Read(QStringLiteral("FtpPwd")) == packed;
}

PreferClass Planned(const PrefPanes& panes, const PreferClass& pref, SetMarks& marks)
{
    PreferClass next = pref;
    marks = {};
    next.mUserCmd = panes.userCmd;
    storeRow(next.mSerialBits, panes.serialBits);
    storeRow(next.mSerialParity, panes.serialParity);
    storeRow(next.mSerialStop, panes.serialStop);
    next.mSerialDTR = panes.serialDTR;
    next.mSerialRTS = panes.serialRTS;
    next.mMjUdpRemoteIP = panes.udpRemoteIP;
    next.mMjUdpRemotePort = IJPKModule::StrToInteger(panes.udpRemotePort);

    next.mCmdFolder = panes.cmdFolder;
    next.mPINFolder = panes.pinFolder;
    next.mHTMLFolder = panes.htmlFolder;
    next.mDATAFolder = panes.dataFolder;
    next.mROMFolder = panes.romFolder;

    next.mKeyBuffer = KeyBufferOf(panes.keyBuffer);
    next.mUseNumOrLabel = panes.useLabel ? 1 : 0;
    next.mBASisText = panes.basIsText;

    for (int i = 0; i < 3; ++i) {
        if (const std::optional<QString>& size = panes.fontSize[size_t(i)]; size && !size->isEmpty())
            next.mFontSize[size_t(i)] = *size;
    }
    planFontsAndSets(panes, next, marks);
    storeRow(next.mEditorBlackBack, panes.backRow);
    next.mEditorSyntaxColor = panes.syntaxColourOn ? 1 : 0;

    next.mProxyAddress = panes.proxyAddress;
    next.mProxyPort = panes.proxyPort;
    next.mLinkSite = panes.linkSite;
    next.mLinkURL = panes.linkURL;
    next.mDwnURL = panes.dwnURL;
    next.mFtpURL = panes.ftpURL;
    next.mFtpUsr = panes.ftpUsr;
    next.mFtpPwd = panes.ftpPwd;

    next.mlpc21ispFile = panes.lpc21ispFile;
    next.mStm32FlashFile = panes.stm32FlashFile;
    // An empty value keeps the stored program, whereas the other tool paths can be emptied.
    if (!panes.espToolCk.isEmpty())
        next.mEspToolCk = panes.espToolCk;
    next.mBin2PokeFolder = panes.bin2PokeFolder;
    next.mArmNoneFolder = panes.armNoneFolder;
    next.mIJApFile = panes.ijApFile;
    storeRow(next.mIJApKeyMap, panes.ijApKeyMap);
    storeRow(next.mIJApCharMap, panes.ijApCharMap);

    next.mPythonFolder = panes.pythonFolder;
    next.mEspToolPy = panes.espToolPy;
    return next;
}

Outcome Store(const PrefPanes& panes, PreferClass& pref)
{
    Outcome outcome;
    // Planned works on its own copy, so pref is read in full before it is overwritten.
    pref = Planned(panes, pref, outcome.changedSets);

    if (outcome.changedSets[0]) {
        // Has to follow the assignment, since the glyphs are built from the new set in use.
        CharModule::InitChar(pref.mChrBit[0], pref.mChrSelFrm);
        outcome.glyphsRebuilt = true;
    }
    for (int entry = 0; entry < 3; ++entry) {
        // A failed file does not stop the loop; the remaining marked files are still tried.
        if (outcome.changedSets[size_t(entry)] && !PrefCharSets::WriteCharFile(pref, entry))
            outcome.charFilesWritten = false;
    }
    // The light colours go in first because SetBlackSyntaxColor derives the black-background ones
    // from them.
    for (int kind = 0; kind < kSyntaxSampleCount; ++kind)
        RegModule::SyntaxColorPairOf(kind)[RegModule::kLightBackground] = panes.syntaxColor[size_t(kind)];
    PreferClass::SetBlackSyntaxColor();
    // The setting is 64 bits wide and is capped at what an int holds: with 32 bits, 3000000000
    // becomes 2147483647 instead of wrapping.
    RbtModule::gSSize = int(std::min<qint64>(pref.mKeyBuffer, std::numeric_limits<int>::max()));
    MainMenuBar().SetHelpLinkCaptions(pref.mLinkSite[0], pref.mLinkSite[1], pref.mLinkSite[2]);
    return outcome;
}

} // namespace PrefOk
