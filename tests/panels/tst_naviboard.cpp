// What a navigation panel's board type chooses, where the board type comes
// from, and how the terminal's board picture switches boards.
#include "panels/naviboard.h"
#include "testmain.h"

#include <QtTest>

using NaviBoard::CommandPanel;
using NaviBoard::KeyCaptions;

// Lets the enum and the optional captions be columns of the test data.
Q_DECLARE_METATYPE(CommandPanel)
Q_DECLARE_METATYPE(std::optional<KeyCaptions>)

namespace {
// The captions stand in the order Home, PageUp, PageDown, the three keys whose names differ
// between the boards.
const std::optional<KeyCaptions> kIchigoJamKeys = KeyCaptions{"Home", "PageUp", "PageDown"};
const std::optional<KeyCaptions> kLatteKeys = KeyCaptions{"Ctrl+D", "vi", "ms"};
// An empty optional means that the look leaves the captions as they are, which is different from
// setting empty ones.
const std::optional<KeyCaptions> kUnchanged;
// The index is the board type: element 0 is the main font, used when no board fits, and 1 to 3
// belong to the three boards. The four names differ, so a wrong index shows up in the comparison.
const std::array<QString, 4> kFonts = {"IchigoJam-per-Kesmit-MN 1.2", "IchigoJam-per-Kesmit 1.4",
                                       "IchigoLatte-per-Kesmit", "IchigonQuest-per-Kesmit"};
} // namespace

// Checks the rules behind the navigation panel as plain functions, without building a panel.
// BoardTypeFor settles the board type; LookFor, FontName and SwitchedBoard take that type and
// derive the rest from it, while PictureAtOpen starts from the same two inputs as BoardTypeFor.
class TestNaviBoard : public QObject {
    Q_OBJECT
private slots:
    void theBoardTypeComesFromTheLastChoiceOrTheMainBoard_data()
    {
        QTest::addColumn<int>("shared");
        QTest::addColumn<qint64>("mainOS");
        QTest::addColumn<int>("boardType");
        // The main board counts from 0, while the board type counts from 1 and keeps 0 for none.
        // Main boards 0, 1 and 2 thus become types 1, 2 and 3, and a value outside that range,
        // such as 3 or -1, becomes 0.
        QTest::newRow("none chosen, main IchigoJam") << 0 << qint64(0) << 1;
        QTest::newRow("none chosen, main IchigoLatte") << 0 << qint64(1) << 2;
        QTest::newRow("none chosen, main IchigonQuest") << 0 << qint64(2) << 3;
        QTest::newRow("none chosen, main board unknown") << 0 << qint64(3) << 0;
        QTest::newRow("none chosen, main board negative") << 0 << qint64(-1) << 0;
        // A type chosen earlier wins over the main board: 3 stays 3, although main board 0 alone
        // would give 1.
        QTest::newRow("IchigonQuest chosen over main IchigoJam") << 3 << qint64(0) << 3;
        QTest::newRow("IchigoJam chosen over main IchigoLatte") << 1 << qint64(1) << 1;
    }
    void theBoardTypeComesFromTheLastChoiceOrTheMainBoard()
    {
        QFETCH(int, shared);
        QFETCH(qint64, mainOS);
        QFETCH(int, boardType);
        QCOMPARE(NaviBoard::BoardTypeFor(shared, mainOS), boardType);
    }

    void theBoardTypeChoosesTheLook_data()
    {
        QTest::addColumn<int>("boardType");
        QTest::addColumn<CommandPanel>("commandPanel");
        QTest::addColumn<bool>("keyPadShown");
        QTest::addColumn<std::optional<KeyCaptions>>("captions");
        QTest::addColumn<bool>("insEndShown");
        QTest::addColumn<QString>("picture");
        QTest::newRow("IchigoJam BASIC") << 1 << CommandPanel::IchigoJam << true << kIchigoJamKeys << true
                                         << "MeisonJar";
        QTest::newRow("IchigoLatte") << 2 << CommandPanel::Latte << true << kLatteKeys << false << "LatteCap";
        // The key pad is hidden for this board, so its captions don't matter and are left
        // unchanged.
        QTest::newRow("IchigonQuest") << 3 << CommandPanel::Quest << false << kUnchanged << false << "QuestSord";
        // Without a known board the pad stays visible, but Ins/Over and End are hidden and the
        // picture's name is empty.
        QTest::newRow("none") << 0 << CommandPanel::None << true << kUnchanged << false << "";
        QTest::newRow("unknown") << 7 << CommandPanel::None << true << kUnchanged << false << "";
    }
    void theBoardTypeChoosesTheLook()
    {
        QFETCH(int, boardType);
        QFETCH(CommandPanel, commandPanel);
        QFETCH(bool, keyPadShown);
        QFETCH(std::optional<KeyCaptions>, captions);
        QFETCH(bool, insEndShown);
        QFETCH(QString, picture);
        const NaviBoard::Look look = NaviBoard::LookFor(boardType);
        QCOMPARE(look.commandPanel, commandPanel);
        QCOMPARE(look.keyPadShown, keyPadShown);
        // Two empty optionals compare equal, and an empty one never equals a filled one, so this
        // also tells "unchanged" from a set of captions.
        QVERIFY(look.keyCaptions == captions);
        QCOMPARE(look.insEndShown, insEndShown);
        QCOMPARE(look.picture, picture);
    }

    void theOpeningPictureFollowsTheBoardType_data()
    {
        QTest::addColumn<int>("shared");
        QTest::addColumn<qint64>("mainOS");
        QTest::addColumn<QString>("picture");
        QTest::newRow("IchigoJam chosen") << 1 << qint64(1) << "MeisonJar";
        QTest::newRow("IchigoLatte chosen") << 2 << qint64(0) << "LatteCap";
        QTest::newRow("IchigonQuest chosen") << 3 << qint64(0) << "QuestSord";
        QTest::newRow("none chosen, main IchigoJam") << 0 << qint64(0) << "MeisonJar";
        QTest::newRow("none chosen, main IchigoLatte") << 0 << qint64(1) << "LatteCap";
        QTest::newRow("none chosen, main IchigonQuest") << 0 << qint64(2) << "QuestSord";
        // Main board 9 gives board type 0, for which LookFor names no picture. The opening picture
        // still has to be one, and falls back to MeisonJar.
        QTest::newRow("none chosen, main board unknown") << 0 << qint64(9) << "MeisonJar";
    }
    void theOpeningPictureFollowsTheBoardType()
    {
        QFETCH(int, shared);
        QFETCH(qint64, mainOS);
        QFETCH(QString, picture);
        QCOMPARE(NaviBoard::PictureAtOpen(shared, mainOS), picture);
    }

    void thePictureSwitchesBetweenIchigoJamAndIchigoLatte_data()
    {
        QTest::addColumn<int>("boardType");
        QTest::addColumn<int>("switched");
        QTest::newRow("IchigoJam to IchigoLatte") << 1 << 2;
        QTest::newRow("IchigoLatte to IchigoJam") << 2 << 1;
        // Type 3 can be left by a switch but not reached by one: from 3 the picture leads to 2,
        // and from there to 1.
        QTest::newRow("IchigonQuest to IchigoLatte") << 3 << 2;
        QTest::newRow("none stays") << 0 << 0;
    }
    void thePictureSwitchesBetweenIchigoJamAndIchigoLatte()
    {
        QFETCH(int, boardType);
        QFETCH(int, switched);
        QCOMPARE(NaviBoard::SwitchedBoard(boardType), switched);
    }

    void twoSwitchesBringBackTheBoard()
    {
        // Type 3 is left out, because 3 goes to 2 and then to 1. For the other two the switch
        // undoes itself: 1 to 2 to 1.
        for (int boardType : {1, 2})
            QCOMPARE(NaviBoard::SwitchedBoard(NaviBoard::SwitchedBoard(boardType)), boardType);
    }

    void theDisplayFontIsTheBoardTypesElement_data()
    {
        QTest::addColumn<int>("boardType");
        QTest::addColumn<QString>("font");
        QTest::newRow("none: the main font") << 0 << kFonts[0];
        QTest::newRow("IchigoJam") << 1 << kFonts[1];
        QTest::newRow("IchigoLatte") << 2 << kFonts[2];
        QTest::newRow("IchigonQuest") << 3 << kFonts[3];
        // The array has four elements, so 4 is the first index past its end. It and -1 must give
        // element 0 instead of reading outside the array.
        QTest::newRow("past the end: the main font") << 4 << kFonts[0];
        QTest::newRow("negative: the main font") << -1 << kFonts[0];
    }
    void theDisplayFontIsTheBoardTypesElement()
    {
        QFETCH(int, boardType);
        QFETCH(QString, font);
        QCOMPARE(NaviBoard::FontName(kFonts, boardType), font);
    }

    void theKanaCaptionFollowsTheDisplayFont_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("caption");
        // The name serves as both the row's title and its value. These IchigoJam fonts, with and
        // without a version number, share one caption.
        for (const char* font : {"IchigoJam-per-Kesmit", "IchigoJam", "IchigoJam-per-Kesmit 1.2", "IchigoJam 1.2",
                                 "IchigoJam-per-Kesmit 1.4", "IchigoJam 1.4"})
            QTest::newRow(font) << font << "KataKana";
        QTest::newRow("IchigoJam-per-Kesmit-MN") << "IchigoJam-per-Kesmit-MN" << "Mongolian";
        QTest::newRow("IchigoJam-per-Kesmit-MN 1.2") << "IchigoJam-per-Kesmit-MN 1.2" << "Mongolian";
        QTest::newRow("IchigoLatte-per-Kesmit") << "IchigoLatte-per-Kesmit" << "Hiragana";
        QTest::newRow("IchigonQuest-per-Kesmit") << "IchigonQuest-per-Kesmit" << "Hiragana";
        // A font that is known but has no caption of its own gets the same caption as an unknown
        // one.
        QTest::newRow("Vietnamese: no kana of its own") << "IchigoJam-per-Kesmit-VI 1.2" << "KataKana";
        // Names are matched by exact letter case: this one would give Hiragana if case were
        // ignored.
        QTest::newRow("a name in other letter case") << "ichigolatte-per-kesmit" << "KataKana";
        QTest::newRow("no font") << "" << "KataKana";
    }
    void theKanaCaptionFollowsTheDisplayFont()
    {
        QFETCH(QString, font);
        QFETCH(QString, caption);
        QCOMPARE(NaviBoard::KanaCaption(font), caption);
    }
};

HALVICK_TEST_GUILESS_MAIN(TestNaviBoard)
#include "tst_naviboard.moc"
