// Reading and writing the preferences file and the initial character files.

#include "prefs/preferclass.h"

#include "services/atomicfile.h"
#include "services/filereader.h"
#include "services/messageservice.h"
#include "boardtext/charmodule.h"
#include "boardtext/rbtmodule.h"
#include "prefs/builtincharsets.h"
#include "prefs/preferfilereader.h"
#include "prefs/preferfilewriter.h"
#include "prefs/unreadablefile.h"
#include "quest/questlanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <limits>

namespace {

// The preferences may hold user names and addresses: the owner's alone.
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// A file that is there but cannot be read (or is too large, or no regular
// file) is reported; a missing one is not.
QByteArray readFile(const QString& path, bool* opened)
{
    FileReader::WholeFile read = FileReader::ReadWhole(path);
    *opened = read.isRead();
    if (!read.isRead() && !read.missing)
        AppModule::Message(read.error);
    return std::move(read.bytes);
}

const QString kDefaultFontNames[4] = {
    QStringLiteral("IchigoJam-per-Kesmit 1.4"), QStringLiteral("IchigoJam-per-Kesmit 1.4"),
    QStringLiteral("IchigoLatte-per-Kesmit"), QStringLiteral("IchigonQuest-per-Kesmit")};

// The built-in set a font name picks; a name no set belongs to picks the 1.4 set.
QString builtInSetFor(const QString& fontName)
{
    const int index = BuiltinCharsets::IndexForFontName(fontName);
    return index < 0 ? BuiltinCharsets::kChrIJ14() : BuiltinCharsets::SetAt(index);
}

// Old links of an earlier file follow the default links once, in their old
// order, as far as there is room; a link whose name is listed already is dropped.
void mergeOldLinks(PreferClass& pref)
{
    const auto oldSites = pref.mLinkSite;
    const auto oldURLs = pref.mLinkURL;
    int next = pref.SetLinkURL();
    for (int l = 0; l < PreferClass::kLinkCount && next < PreferClass::kLinkCount; ++l) {
        if (oldSites[l].isEmpty() || std::ranges::find(pref.mLinkSite, oldSites[l]) != pref.mLinkSite.end())
            continue;
        pref.mLinkSite[next] = oldSites[l];
        pref.mLinkURL[next] = oldURLs[l];
        ++next;
    }
    pref.mUpChk001 = true;
}

// Tells the user once that the preferences file could not be read (whole)
// and where it is kept, so that no write of this run replaces it; where it
// cannot be kept, no write of this run touches it.
void keepUnreadFile(PreferClass& pref, const QString& why, const UnreadableFile::Kept& kept)
{
    const QString file = QDir::toNativeSeparators(PreferClass::PreferFile());
    if (kept.isKept()) {
        AppModule::Message(why, QCoreApplication::translate("PreferClass",
                                                            "It is kept as it was in %1. The settings that could "
                                                            "not be read start from their defaults, and %2 is "
                                                            "written anew.")
                                    .arg(QDir::toNativeSeparators(kept.path), file));
        return;
    }
    pref.mFileHeldBack = true;
    AppModule::Message(why, QCoreApplication::translate("PreferClass",
                                                        "It could not be kept aside (%1), so the settings are not "
                                                        "saved in %2 until Halvick starts again.")
                                .arg(kept.error, file));
}

} // namespace

void PreferClass::ReadData()
{
    mSecretState.Load(*this);
    const QString file = PreferFile();
    if (!QFile::exists(file))
        WriteData();
    const FileReader::WholeFile read = FileReader::ReadWhole(file);
    bool heldSecrets = false;
    if (read.isRead()) {
        const PreferFileReader::Reading reading = PreferFileReader::Read(read.bytes, *this);
        heldSecrets = reading.heldSecrets;
        if (!reading.wholeUtf8) {
            const QString why = QCoreApplication::translate("PreferClass", "Some lines of the settings file %1 are "
                                                                           "not UTF-8 text.")
                                    .arg(QDir::toNativeSeparators(file));
            keepUnreadFile(*this, why, UnreadableFile::KeepCopy(file, read.bytes));
        }
    } else if (!read.missing) {
        keepUnreadFile(*this, read.error, UnreadableFile::MoveAside(file));
    }

    // The start-up state below is built whatever became of the file.
    // A character file that is missing or cannot be read leaves its entry as
    // it was; an empty one empties it, to be filled from the font name below.
    for (int i = 0; i < int(mChrBit.size()); ++i) {
        bool chrOpened = false;
        const QByteArray chrText = readFile(PreferChrFile(i), &chrOpened);
        if (chrOpened)
            mChrBit[i] = QString::fromLatin1(chrText);
    }
    for (int i = 0; i < int(mIchigoJamFont.size()); ++i) {
        if (mIchigoJamFont[i].isEmpty())
            mIchigoJamFont[i] = kDefaultFontNames[i];
    }
    for (int i = 0; i < int(mChrBit.size()); ++i) {
        if (!mChrBit[i].isEmpty())
            continue;
        if (i > 0)
            mChrBit[i] = builtInSetFor(mIchigoJamFont[i]);
        else
            mChrBit[i] = mMainOS >= 0 && mMainOS <= 2 ? builtInSetFor(mIchigoJamFont[mMainOS + 1])
                                                      : BuiltinCharsets::kChrIJ14();
    }
    CharModule::InitChar(mChrBit[0], mChrSelFrm);
    if (!mUpChk001)
        mergeOldLinks(*this);
    SetBlackSyntaxColor();
    if (mKeyBuffer < 1)
        mKeyBuffer = 9;
    RbtModule::gSSize = int(std::min<qint64>(mKeyBuffer, std::numeric_limits<int>::max()));
    if (mLastLoad.contains(QLatin1String("cat")))
        mLastLoad = QStringLiteral("LOAD0");
    if (mLastSave.contains(QLatin1String("cat")))
        mLastSave = QStringLiteral("SAVE0");
    mEditorSyntaxColor = 0;
    QuestLanguage::UseVariant(int(std::clamp<qint64>(mQuestLang, -1, QuestLanguage::kVariantCount)));

    // A password of an older file moves to the secret store, and off the
    // disk once the store holds it.
    if (heldSecrets)
        WriteData();
}

bool PreferClass::WriteData()
{
    mSecretState.Store(*this);
    if (mFileHeldBack)
        return false;
    const QString file = PreferFile();
    QString error;
    if (AtomicFile::Write(file, PreferFileWriter::Text(*this), kOwnerOnly, &error))
        return true;
    if (!mWriteFailureTold) {
        mWriteFailureTold = true;
        AppModule::Message(QCoreApplication::translate("PreferClass", "The settings could not be saved in %1.")
                               .arg(QDir::toNativeSeparators(file)),
                           error);
    }
    return false;
}

bool PreferClass::WriteInitChar(int index) const
{
    if (index < 0 || index >= int(mChrBit.size()))
        return false;
    return AtomicFile::Write(PreferChrFile(index), mChrBit[index].toLatin1(), kOwnerOnly);
}
