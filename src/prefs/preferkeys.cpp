/*
 * Ties the keys of the preferences file to the settings they stand for, in one place for both
 * directions. Visit hands each key with a reference to its setting to a visitor, and the visitor
 * method called fixes the form of the value. The file writer puts out lines in this order, while
 * the reader only builds a lookup table from it, so a file's own line order is free. A setting
 * added here is therefore both saved and read; one left out is neither.
 */
#include "prefs/preferkeys.h"

#include "syntax/syntaxcolorpairs.h"
#include "prefs/preferclass.h"

namespace {

// Numbers start at 0 with no padding: "PortName" and 0 give "PortName0".
QString indexed(const char* stem, int index) { return QLatin1String(stem) + QString::number(index); }

// These colours are globals of RegModule, not members of the preferences object. Only the
// light-background entries are stored, because ReadData calls SetBlackSyntaxColor after reading to
// derive the others.
void visitColours(PreferKeyVisitor& v)
{
    using namespace RegModule;
    v.Colour(QStringLiteral("numcolor"), gNumcolor[kLightBackground]);
    v.Colour(QStringLiteral("varcolor"), gVarcolor[kLightBackground]);
    v.Colour(QStringLiteral("linecolor"), gLinecolor[kLightBackground]);
    v.Colour(QStringLiteral("arraycolor"), gArraycolor[kLightBackground]);
    v.Colour(QStringLiteral("stringcolor"), gStringcolor[kLightBackground]);
    v.Colour(QStringLiteral("remcolor"), gRemcolor[kLightBackground]);
    v.Colour(QStringLiteral("hexcolor"), gHexcolor[kLightBackground]);
    v.Colour(QStringLiteral("bincolor"), gBincolor[kLightBackground]);
    // From here some keys differ from the variable's name: "ifcolor" is gCompcolor and "forcolor"
    // is gLoopcolor. The key is what existing files contain.
    v.Colour(QStringLiteral("ifcolor"), gCompcolor[kLightBackground]);
    v.Colour(QStringLiteral("forcolor"), gLoopcolor[kLightBackground]);
    v.Colour(QStringLiteral("jumpcolor"), gJumpcolor[kLightBackground]);
    v.Colour(QStringLiteral("opcolor"), gOpcolor[kLightBackground]);
}

} // namespace

namespace PreferKeys {

// The key strings are the file format. After a key is renamed, lines under the old one count as
// unknown and are merely kept, unless PreferKeys::kLegacyKeys maps the old key to the new.
void Visit(PreferClass& p, PreferKeyVisitor& v)
{
    // The number read replaces the default of 2, so a write puts back what the file held unless
    // other code changes it.
    v.Integer(QStringLiteral("Version"), p.mVersion);
    // A file without this line leaves the flag false, which makes ReadData merge the old links
    // after the default ones and then set it.
    v.Boolean(QStringLiteral("UpChk001"), p.mUpChk001);
    v.Integer(QStringLiteral("MDIWinX"), p.MDIWinX);
    v.Integer(QStringLiteral("MDIWinY"), p.MDIWinY);
    v.Integer(QStringLiteral("MDIWinW"), p.MDIWinW);
    v.Integer(QStringLiteral("MDIWinH"), p.MDIWinH);
    v.Integer(QStringLiteral("toolwinX"), p.toolwinX);
    v.Integer(QStringLiteral("toolwinY"), p.toolwinY);
    v.Integer(QStringLiteral("termwinX"), p.termwinX);
    v.Integer(QStringLiteral("termwinY"), p.termwinY);
    // The loops follow the array sizes, so a larger array adds keys and a smaller one turns the
    // surplus lines of existing files into unknown ones.
    for (int i = 0; i < int(p.mPortName.size()); ++i)
        v.Text(indexed("PortName", i), p.mPortName[i]);
    v.Text(QStringLiteral("LastBaudRate"), p.mLastBaudRate);
    v.Boolean(QStringLiteral("EchoBack"), p.mEchoBack);
    v.Text(QStringLiteral("LastLoad"), p.mLastLoad);
    v.Text(QStringLiteral("LastSave"), p.mLastSave);
    v.Text(QStringLiteral("LastList1"), p.mLastList1);
    // mLastListR is stored under separate keys, two entries for each command: 0 and 1 here, 2 and
    // 3 for LastList2, 4 and 5 for LastFiles, whose command is mLastList3.
    v.Text(QStringLiteral("LastListS1"), p.mLastListR[0]);
    v.Text(QStringLiteral("LastListE1"), p.mLastListR[1]);
    v.Text(QStringLiteral("LastList2"), p.mLastList2);
    v.Text(QStringLiteral("LastListS2"), p.mLastListR[2]);
    v.Text(QStringLiteral("LastListE2"), p.mLastListR[3]);
    v.Text(QStringLiteral("LastFiles"), p.mLastList3);
    v.Text(QStringLiteral("LastFilesS"), p.mLastListR[4]);
    v.Text(QStringLiteral("LastFilesE"), p.mLastListR[5]);
    v.Text(QStringLiteral("LastOut"), p.mLastOut);
    // Path settings are checked on disk both ways: a path that is gone gets no line when writing
    // and clears the setting when reading.
    for (int i = 0; i < int(p.mCmdFolder.size()); ++i)
        v.Path(indexed("CommandFolderShellPath", i), p.mCmdFolder[i]);
    v.Path(QStringLiteral("PINFolderShellPath"), p.mPINFolder);
    v.Path(QStringLiteral("HTMLFolderShellPath"), p.mHTMLFolder);
    v.Path(QStringLiteral("DATAFolderShellPath"), p.mDATAFolder);
    v.Path(QStringLiteral("ROMFolderShellPath"), p.mROMFolder);
    v.Path(QStringLiteral("lpc21ispFileShellPath"), p.mlpc21ispFile);
    v.Path(QStringLiteral("Stm32FlashFileShellPath"), p.mStm32FlashFile);
    v.Path(QStringLiteral("FirmFolderShellPath"), p.mFirmFolder);
    v.Path(QStringLiteral("BinFileFolderShellPath"), p.mBinFileFolder);
    v.Path(QStringLiteral("ArmNoneFolderShellPath"), p.mArmNoneFolder);
    v.Path(QStringLiteral("Bin2PokeFolderShellPath"), p.mBin2PokeFolder);
    v.Path(QStringLiteral("PythonFolderShellPath"), p.mPythonFolder);
    v.Integer(QStringLiteral("BoardROM"), p.mBoardRom);
    v.Integer(QStringLiteral("EepromROM"), p.mEepromRom);
    for (int i = 0; i < int(p.mUserCmd.size()); ++i)
        v.Text(indexed("UserCmd", i), p.mUserCmd[i]);
    for (int i = 0; i < int(p.mFontSize.size()); ++i)
        v.Text(indexed("FontSize", i), p.mFontSize[i]);
    // A list is one line with its elements in index order, so a link's caption and its address
    // must keep the same index in both lists.
    v.List(QStringLiteral("LinkSite"), p.mLinkSite);
    v.List(QStringLiteral("LinkURL"), p.mLinkURL);
    v.List(QStringLiteral("DwnURL"), p.mDwnURL);
    v.List(QStringLiteral("FtpURL"), p.mFtpURL);
    v.List(QStringLiteral("FtpUsr"), p.mFtpUsr);
    // Goes through SecretList so that the writer asks mSecretState for the line instead of joining
    // the passwords as List would.
    v.SecretList(QStringLiteral("FtpPwd"), p.mFtpPwd);
    v.Text(QStringLiteral("LastDwnURL"), p.mLastDwnURL);
    v.Text(QStringLiteral("LastFtpURL"), p.mLastFtpURL);
    v.Text(QStringLiteral("LastFtpUsr"), p.mLastFtpUsr);
    v.Secret(QStringLiteral("LastFtpPwd"), &p.mLastFtpPwd);
    // While this is 0 to 2, ReadData uses entry MainOS + 1 of the font names to fill an empty
    // character set in use; 1 picks the font at index 2.
    v.Integer(QStringLiteral("MainOS"), p.mMainOS);
    v.Text(QStringLiteral("IchigoJamMainFont"), p.mIchigoJamFont[0]);
    v.Text(QStringLiteral("IchigoJamPerKesmit"), p.mIchigoJamFont[1]);
    v.Text(QStringLiteral("IchigoLattePerKesmit"), p.mIchigoJamFont[2]);
    v.Text(QStringLiteral("IchigonQuestPerKesmit"), p.mIchigoJamFont[3]);
    visitColours(v);
    // ReadData sets this to 0 after reading, whatever the file held.
    v.Integer(QStringLiteral("EditorSyntaxColor"), p.mEditorSyntaxColor);
    v.Integer(QStringLiteral("EditorBlackBack"), p.mEditorBlackBack);
    // ReadData turns a value below 1 into 9 and caps the copy it gives to RbtModule::gSSize at the
    // largest int.
    v.Integer(QStringLiteral("KeyBuffer"), p.mKeyBuffer);
    v.Boolean(QStringLiteral("SmartQuotation"), p.mSmartQuotation);
    // No setting stands behind this key. It stays listed so that a password in an older file is
    // recognised and its line emptied, rather than kept as an unknown line.
    v.Secret(QStringLiteral("sudopwd"), nullptr);
    v.Integer(QStringLiteral("UseNumOrLabel"), p.mUseNumOrLabel);
    v.Boolean(QStringLiteral("BASisText"), p.mBASisText);
    v.Path(QStringLiteral("EspToolCkShellPath"), p.mEspToolCk);
    v.Path(QStringLiteral("EspToolFirmShellPath"), p.mEspToolFirm);
    // Stored as Text, unlike the tool paths above, so it is kept even when no such file exists.
    v.Text(QStringLiteral("EspToolPy"), p.mEspToolPy);
    v.Integer(QStringLiteral("EspToolUse"), p.mEspToolUse);
    v.Path(QStringLiteral("IJApFile"), p.mIJApFile);
    v.Integer(QStringLiteral("IJApKeyMap"), p.mIJApKeyMap);
    v.Integer(QStringLiteral("IJApCharMap"), p.mIJApCharMap);
    v.Text(QStringLiteral("ProxyAddress"), p.mProxyAddress);
    v.Text(QStringLiteral("ProxyPort"), p.mProxyPort);
    v.Integer(QStringLiteral("SerialBits"), p.mSerialBits);
    v.Integer(QStringLiteral("SerialParity"), p.mSerialParity);
    v.Integer(QStringLiteral("SerialStop"), p.mSerialStop);
    v.Boolean(QStringLiteral("SerialDTR"), p.mSerialDTR);
    v.Boolean(QStringLiteral("SerialRTS"), p.mSerialRTS);
    // ReadData limits only the value it passes to QuestLanguage, from -1 to kVariantCount; the
    // setting itself keeps the number read.
    v.Integer(QStringLiteral("QuestLang"), p.mQuestLang);
    v.Integer(QStringLiteral("QuestMicro"), p.mQuestMicro);
    v.Integer(QStringLiteral("MjUdpLocalPort"), p.mMjUdpLocalPort);
    v.Text(QStringLiteral("MjUdpRemoteIP"), p.mMjUdpRemoteIP);
    v.Integer(QStringLiteral("MjUdpRemotePort"), p.mMjUdpRemotePort);
    v.Text(QStringLiteral("MjKeyHost"), p.mMjKeyHost);
}

} // namespace PreferKeys
