#pragma once
// What the board type of a navigation panel chooses: the command panel shown,
// the special keys shown and their captions, the board picture, the board
// display font and the caption of the kana page button; and how the
// terminal's board picture switches between IchigoJam BASIC and IchigoLatte.
//
// Board types: 1 IchigoJam BASIC, 2 IchigoLatte, 3 IchigonQuest, 0 while
// none is chosen. The main board preference counts from 0 (0 IchigoJam BASIC,
// 1 IchigoLatte, 2 IchigonQuest).

#include <QString>

#include <array>
#include <optional>

namespace NaviBoard {

inline constexpr int kNone = 0;
inline constexpr int kIchigoJam = 1;
inline constexpr int kLatte = 2;
inline constexpr int kQuest = 3;

// The board pictures by their names in the image set.
inline constexpr char kMeisonJar[] = "MeisonJar";
inline constexpr char kLatteCap[] = "LatteCap";
inline constexpr char kQuestSord[] = "QuestSord";

enum class CommandPanel { None, IchigoJam, Latte, Quest };

struct KeyCaptions {
    QString home;
    QString pageUp;
    QString pageDown;
    friend bool operator==(const KeyCaptions&, const KeyCaptions&) = default;
};

struct Look {
    CommandPanel commandPanel;
    bool keyPadShown;
    std::optional<KeyCaptions> keyCaptions;  // nothing: the captions stay
    bool insEndShown;                        // the Ins/Over and End keys
    QString picture;                         // empty: the picture stays
};

// The panel's board type: the shared one, or when that is none the main
// board preference's (none when that is no board either).
int BoardTypeFor(int sharedType, qint64 mainOS);

// The look of a panel of that board type.
Look LookFor(int boardType);

// The picture a panel shows when it opens with that shared board type: the
// picture of the board type BoardTypeFor gives, the IchigoJam picture (the
// one it is made with) when that type has none.
QString PictureAtOpen(int sharedType, qint64 mainOS);

// The board type after a click on the terminal's board picture: IchigoLatte
// from IchigoJam BASIC or IchigonQuest, IchigoJam BASIC from IchigoLatte;
// any other type stays.
int SwitchedBoard(int boardType);

// The board display font of a board type (0 to 3) among the four font names;
// a type outside them has the main font, element 0.
QString FontName(const std::array<QString, 4>& fonts, int boardType);

// The caption of the kana page button for a board display font.
QString KanaCaption(const QString& fontName);

} // namespace NaviBoard
