/*
 * Gives the settings their starting values and turns some of them into file text and back. The
 * constructor fills in what plain initialisers cannot: fonts, character sets, links, colours and
 * the tools beside the program; ReadData later lays the file's values over these defaults. The
 * path functions look for the folder afresh on each call, and the string conversions serve the
 * file reader and writer.
 */
#include "prefs/preferclass.h"

#include "boardtext/leadinginteger.h"
#include "boardtext/rbtmodule.h"
#include "services/besideapplication.h"
#include "prefs/boardfontchoice.h"
#include "prefs/builtincharsets.h"
#include "prefs/defaultlinks.h"
#include "services/installedfonts.h"
#include "services/localize.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace AppModule {
PreferClass* gPref = nullptr;
}

PreferClass::PreferClass()
{
    // Three pairs of numbers that match the default commands: 0 and 99 for LIST0,99, 100 and 199
    // for LIST100,199, 0 and 227 for Files0,227.
    mLastListR = {QStringLiteral("0"), QStringLiteral("99"), QStringLiteral("100"),
                  QStringLiteral("199"), QStringLiteral("0"), QStringLiteral("227")};
    mUserCmd = {QStringLiteral("VIDEO0"), QStringLiteral("VIDEO1"), QStringLiteral("&h1E"),
                QStringLiteral("&h1F"), QStringLiteral("&h1B+&h14+NEW:+&hA+CLS+&hA")};

    // The terminal's font is the best installed stand-in for the preferred
    // board font; the editors name the preferred font even when it is missing.
    const QString preferred = Localize::kIchigoJamPerKesmit();
    const QString installed = BoardFontChoice::FirstInstalled(preferred, InstalledFonts::Families());
    // Stays empty when no board font is found; ReadData fills a name still empty after reading
    // from its own defaults.
    mIchigoJamFont[0] = installed;
    mIchigoJamFont[1] = installed.isEmpty() ? preferred : installed;
    mIchigoJamFont[2] = QStringLiteral("IchigoLatte-per-Kesmit");
    mIchigoJamFont[3] = QStringLiteral("IchigonQuest-per-Kesmit");

    mChrBit[0] = BuiltinCharsets::SetAt(BuiltinCharsets::IndexForFontName(mIchigoJamFont[0]));
    mChrBit[1] = mChrBit[0];
    mChrBit[2] = BuiltinCharsets::kChrLatte();
    mChrBit[3] = BuiltinCharsets::kChrQuest();

    mFontSize = {QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("9")};
    SetLinkURL();
    const QStringList sites = DefaultLinks::DownloadSites();
    for (int i = 0; i < sites.size(); ++i)
        mDwnURL[i] = sites[i];
    mLastDwnURL = mDwnURL[0];

    // The black-background colours are derived from the light ones, so those must be set first.
    SetForeSyntaxColor();
    SetBlackSyntaxColor();
    mKeyBuffer = RbtModule::gSSize;

    // Qt knows this folder only once the application object exists, so that must be created before
    // this object.
    const QString appFolder = QCoreApplication::applicationDirPath();
    mlpc21ispFile = BesideApplication::Program(appFolder, QStringLiteral("lpc21isp"), QStringLiteral("lpc21isp"));
    mStm32FlashFile = BesideApplication::Program(appFolder, QStringLiteral("stm32flash"), QStringLiteral("stm32flash"));
    mEspToolCk = BesideApplication::Program(appFolder, QStringLiteral("esptool"), QStringLiteral("esptool"));
    mPINFolder = BesideApplication::Folder(appFolder, QStringLiteral("IchigoJam-Pin"));
    mHTMLFolder = BesideApplication::Folder(appFolder, QStringLiteral("IchigoJam-Refer"));
    mBin2PokeFolder = BesideApplication::Folder(appFolder, QStringLiteral("bin2poke"));
}

QString PreferClass::PreferFolder()
{
    for (const QStandardPaths::StandardLocation location :
         {QStandardPaths::GenericConfigLocation, QStandardPaths::DocumentsLocation}) {
        const QString base = QStandardPaths::writableLocation(location);
        const QString folder = QDir(base).filePath(QStringLiteral("Sendrel Utilities/Halvick"));
        // An empty base would make the path relative and put the folder in the working directory,
        // so it is tested before mkpath runs.
        if (!base.isEmpty() && QDir().mkpath(folder) && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

QString PreferClass::PreferFile() { return QDir(PreferFolder()).filePath(QStringLiteral("qorv.txt")); }

QString PreferClass::PreferChrFile(int index)
{
    // An index other than 1 or 2 gets the plain name; the range is checked in WriteInitChar, not
    // here.
    const char* suffix = index == 1 ? "ij" : index == 2 ? "il" : "";
    return QDir(PreferFolder()).filePath(QLatin1String("qorvchr") + QLatin1String(suffix) + QLatin1String(".txt"));
}

int PreferClass::SetLinkURL()
{
    const QList<DefaultLinks::Link> links = DefaultLinks::Links();
    for (int i = 0; i < links.size(); ++i) {
        mLinkSite[i] = links[i].caption;
        mLinkURL[i] = links[i].url;
    }
    // mergeOldLinks appends from this index on; entries past the defaults have not been touched.
    return int(links.size());
}

QString PreferClass::BoolToStr(bool value) { return value ? QStringLiteral("Y") : QStringLiteral("N"); }

// Exactly "Y" is true; "y", "1" and an empty value are false.
bool PreferClass::StrToBool(const QString& text) { return text == QLatin1String("Y"); }

// The alpha bits are masked off and the rest is written in decimal: 0x00B6E4 becomes "46820".
QString PreferClass::ColorToStr(const QColor& colour) { return QString::number(colour.rgb() & 0xFFFFFF); }

QColor PreferClass::StrToColor(const QString& text)
{
    // Bits above the 24 colour bits of the two's-complement value play no part.
    return QColor::fromRgb(QRgb(quint64(IJPKModule::StrToInteger(text)) & 0xFFFFFF));
}
