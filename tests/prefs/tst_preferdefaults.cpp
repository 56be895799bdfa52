// A new preferences object: the board font and character sets it picks from
// the installed fonts, its fixed defaults, the value forms of the file, the
// default links and the syntax colour pairs.

#include "syntax/regmodule.h"
#include "services/besideapplication.h"
#include "services/installedfonts.h"
#include "prefs/boardfontchoice.h"
#include "prefs/builtincharsets.h"
#include "prefs/helplinks.h"
#include "prefs/preferclass.h"
#include "testenvironment.h"
#include "testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// A translation of some interface strings, as a user's language would give.
class FakeTranslation final : public QTranslator {
public:
    // The object is the installation: it takes effect on construction and ends with its scope, so
    // a test declares it before the PreferClass whose texts it should change.
    explicit FakeTranslation(QHash<QString, QString> texts) : mTexts(std::move(texts))
    {
        // Qt asks the newest installed translator first, so these texts win over others. An
        // application object must already exist.
        QCoreApplication::installTranslator(this);
    }
    // The removal runs in the destructor body, while mTexts is still alive, so Qt cannot look up a
    // text in a destroyed table.
    ~FakeTranslation() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // A null QString tells Qt that this translator has no answer, and the lookup goes on to
        // other translators and finally to the source text. That is the result for a foreign
        // context and for a text missing from mTexts.
        return qstrcmp(context, "Localize") == 0 ? mTexts.value(QString::fromUtf8(sourceText)) : QString();
    }
    // No translation file is loaded into the base class, so its own answer would be true. Qt asks
    // this while installing and skips the language change event for an empty translator.
    bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> mTexts;
};

// The light and black colours of the first comment rule of a board type's row.
RegModule::SyntaxColorPair commentRuleColours(int boardType)
{
    // Rules lie in pairs, the light one at an even place and its black-background twin right after
    // it, hence the step of 2 and the read at place + 1.
    for (int place = 0; place < RegModule::gSyncCount(boardType); place += 2) {
        if (RegModule::gSyc(boardType, place).mType == RegModule::kSyntaxRem)
            return {RegModule::gSyc(boardType, place).mColor, RegModule::gSyc(boardType, place + 1).mColor};
    }
    // A board type without a comment rule gives a pair of default colours, which differs from the
    // valid colours the tests expect and so makes the comparison fail.
    return {};
}

} // namespace

// The tests share process-wide state: the source of installed fonts and the colour arrays in
// RegModule. The font source is put back after each test by cleanup(), while the tests that change
// colours restore them in their own last lines.
class TestPreferDefaults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::UseCleanStandardPaths(); }
    // Qt Test runs this after every test function and data row, also after a failed one, so a font
    // list set by one row cannot reach the next.
    void cleanup() { InstalledFonts::SetSource({}); }

    void fontStandInForPreferredName_data()
    {
        QTest::addColumn<QString>("preferred");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("1.4 installed")
            << "IchigoJam-per-Kesmit 1.4"
            << QStringList{"IchigoJam-per-Kesmit 1.4", "IchigoLatte-per-Kesmit", "IchigonQuest-per-Kesmit"}
            << "IchigoJam-per-Kesmit 1.4";
        // The installed list names the other font first, so a search that simply took the first
        // acceptable installed font would fail here. The order of preference decides, not the
        // order of installation.
        QTest::newRow("both 1.4 names, ours first")
            << "IchigoJam-per-Kesmit 1.4" << QStringList{"IchigoJam 1.4", "IchigoJam-per-Kesmit 1.4"}
            << "IchigoJam-per-Kesmit 1.4";
        QTest::newRow("only the 1.2 original")
            << "IchigoJam-per-Kesmit 1.4" << QStringList{"DejaVu Sans", "IchigoJam 1.2"} << "IchigoJam 1.2";
        QTest::newRow("only the plain original")
            << "IchigoJam-per-Kesmit 1.4" << QStringList{"IchigoJam"} << "IchigoJam";
        QTest::newRow("no board font") << "IchigoJam-per-Kesmit 1.4" << QStringList{"DejaVu Sans"} << "";
        // The VI font in the list is no substitute even though it has the same 1.2 ending; the MN
        // name without a version is taken.
        QTest::newRow("MN falls back to the older MN")
            << "IchigoJam-per-Kesmit-MN 1.2"
            << QStringList{"IchigoJam-per-Kesmit-VI 1.2", "IchigoJam-per-Kesmit-MN"} << "IchigoJam-per-Kesmit-MN";
        QTest::newRow("VI has no MN stand-in")
            << "IchigoJam-per-Kesmit-VI 1.2" << QStringList{"IchigoJam-per-Kesmit-MN 1.2"} << "";
        // Both originals are installed and 1.4 comes first in the list, yet a 1.2 preference has
        // to end at the 1.2 font.
        QTest::newRow("1.2 row") << "IchigoJam-per-Kesmit 1.2"
                                 << QStringList{"IchigoJam 1.4", "IchigoJam 1.2"} << "IchigoJam 1.2";
        // Names are compared whole: the installed name begins with the preferred one, but the
        // added "Bold" makes it another font.
        QTest::newRow("a name only in part") << "IchigoJam-per-Kesmit 1.4"
                                             << QStringList{"IchigoJam-per-Kesmit 1.4 Bold"} << "";
        // A preferred name that heads no row finds nothing, even with a known board font
        // installed.
        QTest::newRow("preferred name of no row")
            << "Unknown translation" << QStringList{"IchigoJam-per-Kesmit 1.4"} << "";
    }

    // FirstInstalled gets the installed names as an argument, so this test needs neither a font
    // source nor a PreferClass.
    void fontStandInForPreferredName()
    {
        QFETCH(QString, preferred);
        QFETCH(QStringList, installed);
        QFETCH(QString, chosen);
        QCOMPARE(BoardFontChoice::FirstInstalled(preferred, installed), chosen);
    }

    // font0 is the font that was found and may be empty, while font1 falls back to the preferred
    // name. set0 follows the font that was found, not the one that was asked for.
    void constructorPicksFontsAndCharacterSets_data()
    {
        QTest::addColumn<QString>("preferred");  // the user's language's board font name
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("font0");
        QTest::addColumn<QString>("font1");
        QTest::addColumn<int>("set0");  // built-in set index, -1 for none
        const QString p14 = "IchigoJam-per-Kesmit 1.4";
        const QString p12 = "IchigoJam-per-Kesmit 1.2";
        const QString mn12 = "IchigoJam-per-Kesmit-MN 1.2";
        const QString vi12 = "IchigoJam-per-Kesmit-VI 1.2";
        QTest::newRow("1.4 with Latte and Quest")
            << p14 << QStringList{p14, "IchigoLatte-per-Kesmit", "IchigonQuest-per-Kesmit"} << p14 << p14 << 0;
        QTest::newRow("both 1.4 names") << p14 << QStringList{"IchigoJam 1.4", p14} << p14 << p14 << 0;
        QTest::newRow("only IchigoJam 1.4") << p14 << QStringList{"IchigoJam 1.4"} << "IchigoJam 1.4"
                                            << "IchigoJam 1.4" << 0;
        // The language asks for 1.4 but the character set goes with the 1.2 font actually found,
        // so set0 is 1 and not 0.
        QTest::newRow("only IchigoJam 1.2") << p14 << QStringList{"IchigoJam 1.2"} << "IchigoJam 1.2"
                                            << "IchigoJam 1.2" << 1;
        // A usable font does not imply a built-in set: the plain name is chosen for both places,
        // yet the set stays empty.
        QTest::newRow("only IchigoJam") << p14 << QStringList{"IchigoJam"} << "IchigoJam" << "IchigoJam" << -1;
        // With no board font, place 0 is empty and place 1 still carries the preferred name, so
        // the two places differ only when nothing was found.
        QTest::newRow("none") << p14 << QStringList{"DejaVu Sans"} << "" << p14 << -1;
        QTest::newRow("1.2 preferred") << p12 << QStringList{p12, "IchigoJam 1.4"} << p12 << p12 << 1;
        QTest::newRow("MN 1.2 installed") << mn12 << QStringList{mn12} << mn12 << mn12 << 2;
        QTest::newRow("VI 1.2 installed") << vi12 << QStringList{vi12, p12} << vi12 << vi12 << 3;
        QTest::newRow("MN falls back to the older MN")
            << mn12 << QStringList{vi12, "IchigoJam-per-Kesmit-MN"} << "IchigoJam-per-Kesmit-MN"
            << "IchigoJam-per-Kesmit-MN" << 5;
        // The MN row ends at a font without MN in its name, which has a set of its own at index 4.
        QTest::newRow("MN falls back to the older set")
            << mn12 << QStringList{"IchigoJam-per-Kesmit"} << "IchigoJam-per-Kesmit" << "IchigoJam-per-Kesmit" << 4;
        QTest::newRow("VI has no MN stand-in") << vi12 << QStringList{mn12} << "" << vi12 << -1;
        QTest::newRow("a translation of no row") << "Unknown translation" << QStringList{p14} << ""
                                                 << "Unknown translation" << -1;
    }

    void constructorPicksFontsAndCharacterSets()
    {
        QFETCH(QString, preferred);
        QFETCH(QStringList, installed);
        QFETCH(QString, font0);
        QFETCH(QString, font1);
        QFETCH(int, set0);
        // The 1.4 name is the source text and the preferred name its translation. Both this and
        // the font source must be in place before PreferClass is constructed, because the
        // constructor makes its choice from them.
        const FakeTranslation language({{"IchigoJam-per-Kesmit 1.4", preferred}});
        // The list is captured by value, so the source owns its copy and does not depend on this
        // function's variables.
        InstalledFonts::SetSource([installed] { return installed; });
        const PreferClass pref;
        QCOMPARE(pref.mIchigoJamFont[0], font0);
        QCOMPARE(pref.mIchigoJamFont[1], font1);
        QCOMPARE(pref.mIchigoJamFont[2], QString("IchigoLatte-per-Kesmit"));
        QCOMPARE(pref.mIchigoJamFont[3], QString("IchigonQuest-per-Kesmit"));
        QCOMPARE(pref.mChrBit[0], BuiltinCharsets::SetAt(set0));
        // Without this check the comparison above would also pass if SetAt gave an empty set for a
        // valid index. Empty is right for -1 and for nothing else in the table.
        QCOMPARE(pref.mChrBit[0].isEmpty(), set0 < 0);
        // Places 0 and 1 share one set even where their font names differ, as in the "none" row.
        QCOMPARE(pref.mChrBit[1], pref.mChrBit[0]);
        QCOMPARE(pref.mChrBit[2], BuiltinCharsets::kChrLatte());
        QCOMPARE(pref.mChrBit[3], BuiltinCharsets::kChrQuest());
    }

    void linkCaptionsInTheUsersLanguage()
    {
        const FakeTranslation language({{"IchigoJam Official", "Site officiel"}, {"IchigoJam Recipe", "Recettes"}});
        PreferClass pref;
        QCOMPARE(pref.mLinkSite[1], QString("Site officiel"));
        QCOMPARE(pref.mLinkSite[2], QString("Recettes"));
    }

    void constructorSetsTheOtherDefaults()
    {
        const PreferClass pref;
        QCOMPARE(pref.mVersion, 2);
        QVERIFY(!pref.mUpChk001);
        QCOMPARE(pref.mKeyBuffer, 9);
        QCOMPARE(pref.mEepromRom, -1);
        QCOMPARE(pref.mLastListR[5], QString("227"));
        QCOMPARE(pref.mUserCmd[4], QString("&h1B+&h14+NEW:+&hA+CLS+&hA"));
        QCOMPARE(pref.mFontSize[2], QString("9"));
        QVERIFY(pref.mDwnURL[0].startsWith("http://") && pref.mDwnURL[0].endsWith("/files/"));
        QVERIFY(pref.mDwnURL[1].startsWith("http://") && pref.mDwnURL[1].endsWith("/files/"));
        // The third download address is tied to a default link, so changing one without the other
        // fails here.
        QCOMPARE(pref.mDwnURL[2], pref.mLinkURL[7]);
        QVERIFY(pref.mDwnURL[3].isEmpty());
        QCOMPARE(pref.mLastDwnURL, pref.mDwnURL[0]);
        QCOMPARE(pref.mSerialBits, 3);
        QVERIFY(pref.mSerialDTR && pref.mSerialRTS);
        QCOMPARE(pref.mChrSelFrm, QColor(0x00B6E4));
        QCOMPARE(pref.mLinkSite[1], QString("IchigoJam Official"));
        QCOMPARE(pref.mLinkSite[2], QString("IchigoJam Recipe"));
        QCOMPARE(pref.mLinkSite[9], QString("MixJuice"));
        QCOMPARE(pref.mLinkSite[10], QString("IchigonQuest"));
        QVERIFY(pref.mLinkSite[12].startsWith("Product by"));
        // A default link needs both a caption and an address; the index is printed to tell which
        // place lacks one.
        for (int i = 0; i < PreferClass::kDefaultLinkCount; ++i)
            QVERIFY2(!pref.mLinkSite[i].isEmpty() && !pref.mLinkURL[i].isEmpty(), qPrintable(QString::number(i)));
        QVERIFY(pref.mLinkSite[14].isEmpty());
    }

    // The Help menu's link items are captioned from the first three links and
    // open the Help menu's own pages.
    void theFirstLinksAreTheHelpMenusPages()
    {
        const PreferClass pref;
        QCOMPARE(QUrl(pref.mLinkURL[0]), HelpLinks::IchigoJamFan());
        QCOMPARE(QUrl(pref.mLinkURL[1]), HelpLinks::IchigoJamOfficial());
        QCOMPARE(QUrl(pref.mLinkURL[2]), HelpLinks::IchigoJamRecipe());
    }

    // Place 3 holds a default and is overwritten, while place 15 lies beyond the defaults and
    // keeps the user's caption and address.
    void setLinkURLRefillsTheDefaultsOnly()
    {
        PreferClass pref;
        pref.mLinkSite[3] = "changed";
        pref.mLinkSite[15] = "mine";
        pref.mLinkURL[15] = "http://mine/";
        // The defaults fill places 0 to 13, so the returned 14 is also the first place they leave
        // free.
        QCOMPARE(pref.SetLinkURL(), 14);
        QCOMPARE(pref.mLinkSite[3], PreferClass().mLinkSite[3]);
        QCOMPARE(pref.mLinkSite[15], QString("mine"));
        QCOMPARE(pref.mLinkURL[15], QString("http://mine/"));
    }

    // Reading is strict: exactly "Y" is true, and the other forms tried here, lower case and the
    // full word included, are false.
    void booleanForms()
    {
        QCOMPARE(PreferClass::BoolToStr(true), QString("Y"));
        QCOMPARE(PreferClass::BoolToStr(false), QString("N"));
        QVERIFY(PreferClass::StrToBool("Y"));
        QVERIFY(!PreferClass::StrToBool("N"));
        QVERIFY(!PreferClass::StrToBool(""));
        QVERIFY(!PreferClass::StrToBool("Yes"));
        QVERIFY(!PreferClass::StrToBool("y"));
    }

    void colourForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        // The file holds a colour as one decimal number with red in the highest byte: 0x32 * 65536
        // + 0x65 * 256 + 0x98 = 3276800 + 25856 + 152 = 3302808.
        QTest::newRow("blue-grey") << "3302808" << QColor(0x326598);
        QTest::newRow("black") << "0" << QColor(Qt::black);
        QTest::newRow("white") << QString::number(0xFFFFFF) << QColor(Qt::white);
    }

    void colourForms()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QCOMPARE(PreferClass::ColorToStr(colour), text);
        QCOMPARE(PreferClass::StrToColor(text), colour);
    }

    void colourFromAnyText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        // A negative number is read by its low 24 bits, which are all set for -1 and give white.
        QTest::newRow("minus one") << "-1" << QColor(0xFFFFFF);
        // 0x1000000 has its single set bit just above the 24 colour bits, so nothing of it remains
        // and the colour is black.
        QTest::newRow("beyond 24 bits") << QString::number(0x1000000) << QColor(Qt::black);
        // The fraction is cut off, not rounded: 12.9 gives 12, which is 0x0C in blue, where
        // rounding would give 0x0D.
        QTest::newRow("fraction") << "12.9" << QColor(0x00000C);
        QTest::newRow("letters") << "red" << QColor(Qt::black);
        QTest::newRow("empty") << "" << QColor(Qt::black);
        // A number too large for 64 bits still counts as a number and gives white, unlike letters
        // or an empty text, which give black.
        QTest::newRow("beyond 64 bits") << "99999999999999999999999" << QColor(0xFFFFFF);
    }

    void colourFromAnyText()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QCOMPARE(PreferClass::StrToColor(text), colour);
        // In a QRgb the bits above the colour hold alpha, so a large number must not end up as
        // transparency.
        QCOMPARE(PreferClass::StrToColor(text).alpha(), 255);
    }

    // The expected values fit a brightness raised by one half with hue and saturation kept: 0x7F
    // is 127/255 = 0.498 and becomes about 0.998, and black goes from 0 to 0.5, a mid grey.
    void blackBackgroundColour()
    {
        const QColor red = PreferClass::ConvBWColor(QColor(0x7F0000), 1);
        QCOMPARE(red.hsvHue(), 0);
        QCOMPARE(red.hsvSaturation(), 255);
        QVERIFY(red.valueF() > 0.99f && red.valueF() <= 1.0f);
        const QColor grey = PreferClass::ConvBWColor(QColor(Qt::black), 1);
        QCOMPARE(grey.hsvSaturation(), 0);
        QVERIFY(qAbs(grey.valueF() - 0.5f) < 0.01f);
        // Held at full brightness instead of turning black.
        QCOMPARE(PreferClass::ConvBWColor(QColor(Qt::white), 1), QColor(Qt::white));
        // The largest channel, 0xFE, is already 0.996 of full brightness, so adding one half would
        // pass 1.0; the result is held at 255.
        QCOMPARE(PreferClass::ConvBWColor(QColor(0x4359FE), 1).value(), 255);
        // Only mode 1 converts; 0 and 2 hand the colour back unchanged.
        for (const QColor colour : {QColor(0x326598), QColor(Qt::white), QColor(Qt::black)}) {
            QCOMPARE(PreferClass::ConvBWColor(colour, 0), colour);
            QCOMPARE(PreferClass::ConvBWColor(colour, 2), colour);
        }
    }

    void syntaxColourPairs()
    {
        const PreferClass pref;
        QCOMPARE(RegModule::gRemcolor[0], QColor(0x7F0000));
        QCOMPARE(RegModule::gOpcolor[0], QColor(0x0080FE));
        QCOMPARE(RegModule::gLoopcolor[1], PreferClass::ConvBWColor(QColor(0x00A000), 1));

        // Index 0 of a pair is the light colour and index 1 the black-background one. The latter
        // is kept here to show that SetForeSyntaxColor leaves it alone.
        const QColor oldBlack = RegModule::gVarcolor[1];
        RegModule::gRemcolor[0] = Qt::blue;
        RegModule::gVarcolor[0] = Qt::blue;
        PreferClass::SetForeSyntaxColor();
        QCOMPARE(RegModule::gRemcolor[0], QColor(0x7F0000));
        QCOMPARE(RegModule::gVarcolor[1], oldBlack);

        RegModule::gVarcolor[0] = Qt::blue;
        RegModule::gHexcolor[0] = Qt::blue;
        // Two pairs with the same light colour must come out with the same black one, which shows
        // that index 1 is computed from the current index 0 and not from a fixed table.
        PreferClass::SetBlackSyntaxColor();
        QCOMPARE(RegModule::gVarcolor[1], RegModule::gHexcolor[1]);
        QCOMPARE(RegModule::gVarcolor[1], PreferClass::ConvBWColor(Qt::blue, 1));
        // The order matters: the black colours are derived from the light ones, so deriving them
        // first would keep values computed from blue for later tests.
        PreferClass::SetForeSyntaxColor();
        PreferClass::SetBlackSyntaxColor();
    }

    // The colouring rules of every firmware take both colours of a pair, and
    // only when the black-background colours are derived again.
    void colouringRulesFollowThePairs()
    {
        const PreferClass pref;
        const RegModule::SyntaxColorPair defaults{QColor(0x7F0000), PreferClass::ConvBWColor(QColor(0x7F0000), 1)};
        for (int boardType = 1; boardType <= 3; ++boardType)
            QCOMPARE(commentRuleColours(boardType), defaults);

        // Changing the array alone reaches neither the rules nor the pair's black colour; the
        // rules keep their earlier colours until SetBlackSyntaxColor runs.
        RegModule::gRemcolor[0] = QColor(0x123456);
        QCOMPARE(commentRuleColours(1), defaults);
        QCOMPARE(RegModule::gRemcolor[1], defaults[1]);

        PreferClass::SetBlackSyntaxColor();
        const RegModule::SyntaxColorPair changed{QColor(0x123456), PreferClass::ConvBWColor(QColor(0x123456), 1)};
        for (int boardType = 1; boardType <= 3; ++boardType)
            QCOMPARE(commentRuleColours(boardType), changed);
        // These arrays outlive the test, so the default light colours come back first and the
        // black ones and the rules are then derived from them.
        PreferClass::SetForeSyntaxColor();
        PreferClass::SetBlackSyntaxColor();
    }

    void preferencesFolderAndFiles()
    {
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        const QString folder = config + "/Sendrel Utilities/Halvick";
        QCOMPARE(PreferClass::PreferFile(), folder + "/qorv.txt");
        // Checked after PreferFile() was called: whoever receives the path can open the file for
        // writing without creating the folder.
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(PreferClass::PreferChrFile(0), folder + "/qorvchr.txt");
        QCOMPARE(PreferClass::PreferChrFile(1), folder + "/qorvchrij.txt");
        QCOMPARE(PreferClass::PreferChrFile(2), folder + "/qorvchril.txt");
        // Numbers other than 1 and 2 share the file of number 0, so 3 and 7 name the same path.
        QCOMPARE(PreferClass::PreferChrFile(3), folder + "/qorvchr.txt");
        QCOMPARE(PreferClass::PreferChrFile(7), folder + "/qorvchr.txt");
    }

    void toolsBesideTheProgram()
    {
        QTemporaryDir app;
        QVERIFY(QDir(app.path()).mkpath("lpc21isp"));
        QVERIFY(QDir(app.path()).mkpath("IchigoJam-Pin"));
        // A folder without its program names no program beside the program.
        QCOMPARE(BesideApplication::Program(app.path(), "lpc21isp", "no-such-program-xyz"), QString());
        // The file is empty and not marked executable, so Program answers on existence alone.
        QFile program(app.path() + "/lpc21isp/no-such-program-xyz");
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.close();
        QCOMPARE(BesideApplication::Program(app.path(), "lpc21isp", "no-such-program-xyz"), program.fileName());
        QCOMPARE(BesideApplication::Folder(app.path(), "IchigoJam-Pin"), app.path() + "/IchigoJam-Pin");
        QCOMPARE(BesideApplication::Folder(app.path(), "IchigoJam-Refer"), QString());
    }

    // Installed, the program is in bin/ and what ships with it in share/halvick/.
    void foldersOfAnInstalledProgram()
    {
        QTemporaryDir prefix;
        const QDir root(prefix.path());
        // Resources is made in both places and Font only under share, which separates the search
        // order from the fallback.
        QVERIFY(root.mkpath("bin") && root.mkpath("share/halvick/Font") && root.mkpath("bin/Resources")
                && root.mkpath("share/halvick/Resources"));
        const QString bin = root.filePath("bin");
        QCOMPARE(BesideApplication::Folder(bin, "Font"), root.filePath("share/halvick/Font"));
        QCOMPARE(BesideApplication::Folder(bin, "Resources"), root.filePath("bin/Resources"));  // beside first
        QCOMPARE(BesideApplication::Folder(bin, "IchigoJam-Pin"), QString());
    }

    // The web helper and the network module: beside the program in the
    // build, in Halvick's folder of the install's library folder once
    // installed, wherever the configured install puts that folder.
    void helpersOfAnInstalledProgram_data()
    {
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<QString>("helperFolder");
        QTest::newRow("lib/halvick") << "bin" << "lib/halvick";
        QTest::newRow("Debian's multiarch library folder") << "bin" << "lib/x86_64-linux-gnu/halvick";
        QTest::newRow("programs in a folder of their own") << "usr/games" << "usr/lib64/halvick";
    }

    void helpersOfAnInstalledProgram()
    {
        QFETCH(QString, programFolder);
        QFETCH(QString, helperFolder);
        QTemporaryDir prefix;
        const QDir root(prefix.path());
        QVERIFY(root.mkpath(programFolder) && root.mkpath(helperFolder));
        const QString bin = root.filePath(programFolder);
        // The helper folder is passed relative to the program's folder, so the installation can
        // move as a whole: bin and lib/halvick give "../lib/halvick", usr/games and
        // usr/lib64/halvick give "../lib64/halvick".
        const QString fromProgram = QDir(bin).relativeFilePath(root.filePath(helperFolder));
        // Opening for writing creates an empty file, and the QFile closes it on return; the result
        // says whether that worked.
        const auto make = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly);
        };
        // Neither: the expected place.
        QCOMPARE(BesideApplication::HelperFile(bin, "helper", fromProgram), bin + "/helper");
        // The files appear one at a time, the installed helper first, because the one beside the
        // program hides it as soon as it exists.
        QVERIFY(make(root.filePath(helperFolder + "/helper")));
        QCOMPARE(BesideApplication::HelperFile(bin, "helper", fromProgram), root.filePath(helperFolder + "/helper"));
        QVERIFY(make(bin + "/helper"));
        QCOMPARE(BesideApplication::HelperFile(bin, "helper", fromProgram), bin + "/helper");  // beside first
    }
};

HALVICK_TEST_MAIN(TestPreferDefaults)
#include "tst_preferdefaults.moc"
