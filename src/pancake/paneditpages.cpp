// The PanCake command assistant's later pages: the sprite, sound, music,
// reset, output-port and speed commands.

#include "pancake/paneditwin.h"

#include "controls/backdropcanvas.h"
#include "pancake/paneditrows.h"
#include "pancake/pcpalcan.h"
#include "pancake/segmentedcontrol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int kSprites = 16;
// The tone and pitch popups are wider than the 60 pixels of the sound rows'
// layout, so that their closed field shows "F: Mute" and "E: Noise" whole;
// the pitch label, aligned right, gives up the pixels the tone popup takes.
constexpr int kToneLeft = 181;
// The popup ends at 181 + 65 = 246, where the pitch label begins. Widening it narrows that label
// by the same amount.
constexpr int kToneWidth = 65;
// The label's right edge is fixed and its width follows from it: 284 - 246 = 38 pixels on page 14.
// It ends 6 pixels before the pitch popup.
constexpr int kPitchLabelRight = 284;
constexpr int kPitchLeft = 290;
// The popup ends at 290 + 70 = 360, which leaves 5 pixels before the Mute button at 365. Any
// further widening has to move that button.
constexpr int kPitchWidth = 70;
const QString kColourData = QStringLiteral("2282828222288822222282222202222020222022222202222202222022222022");

// The label has no parent, so it must be handed to OnPage, which puts it on its page.
QLabel* Label(const QString& text, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter)
{
    auto* label = new QLabel(text);
    label->setAlignment(alignment);
    return label;
}

// The selection is made before the caller connects a handler, so it triggers nothing. A row beyond
// the end of the list would leave the popup with no selection.
QComboBox* Popup(const QStringList& rows, int selected = 0)
{
    auto* popup = new QComboBox;
    popup->addItems(rows);
    popup->setCurrentIndex(selected);
    return popup;
}

} // namespace

// Must run after createStampPages, which makes the DataCEF field that is placed on page 13. The
// first four pages share a sprite popup and a strip under the numbers 0 to 3; the user page has a
// popup of its own, stored as StampPM 2.
void PanEditWin::createSpritePages()
{
    const int spriteLefts[4] = {53, 55, 55, 55};
    for (int i = 0; i < 4; ++i) {
        // The controls are numbered from 0 but the pages from 9, so i = 2 is page 11. The handlers
        // get i and not the page number.
        const int page = 9 + i;
        SpriteNumLV.at(size_t(i)) = OnPage(Label(QStringLiteral("Sprite #: ")), page, QRect(0, 367, 50, 20));
        auto* sprite = OnPage(Popup(PanEditRows::Numbers(kSprites)), page, QRect(spriteLefts[i], 367, 80, 20));
        SpriteNumPM.at(size_t(i)) = sprite;
        auto* strip = OnPage(new BackdropCanvas, page, QRect(145, 368, 192, 48));
        sprcan.at(size_t(i)) = strip;
        connect(sprite, &QComboBox::currentIndexChanged, this, [this, i] { SpriteNumPM_Change(i); });
        // The click arrives as a position in the strip, together with the strip's number, so one
        // handler can serve the four pages.
        connect(strip, &BackdropCanvas::MouseDown, this, [this, i](int x, int y) { sprcan_MouseDown(i, x, y); });
    }

    // SPRITE CREATE
    auto* stamp = OnPage(Popup({QStringLiteral("FF"), QStringLiteral("00"), QStringLiteral("01")}), 9,
                         QRect(53, 436, 80, 20));
    StampPM.at(1) = stamp;
    sprprev.at(1) = OnPage(new BackdropCanvas, 9, QRect(145, 436, 48, 48));
    mExeBtn2 = OnPage(new QPushButton(QStringLiteral("Apply")), 9, QRect(205, 436, 60, 20));
    connect(mExeBtn2, &QPushButton::clicked, this, &PanEditWin::ExeBtn2_Action);
    StampLv.at(1) = OnPage(Label(QStringLiteral("si: ")), 9, QRect(0, 437, 50, 20));
    auto* select = OnPage(new QPushButton(QStringLiteral("Select")), 9, QRect(53, 464, 80, 20));
    StampPB.at(1) = select;
    connect(select, &QPushButton::clicked, this, [this] { StampPB_Action(1); });
    connect(stamp, &QComboBox::currentIndexChanged, this, [this] { StampPM_Change(1); });

    // SPRITE MOVE
    createCoordinateRow(13, 10, QStringLiteral("px:"), std::array{9, 30, 51, 343, 59, 407}, 429, 0, 80, 40);
    createCoordinateRow(14, 10, QStringLiteral("py:"), std::array{8, 30, 50, 342, 59, 406}, 461, 0, 45, 22);

    // SPRITE FLIP and SPRITE ROTATE
    FliipLv.at(1) = OnPage(Label(QStringLiteral("Flip:")), 11, QRect(0, 423, 50, 20));
    auto* flip = OnPage(new SegmentedControl({QStringLiteral("OFF"), QStringLiteral("ON")}, 40), 11,
                        QRect(55, 423, 80, 24));
    FlipSC.at(1) = flip;
    connect(flip, &SegmentedControl::Action, this, [this](int segment) { FlipSC_Action(1, segment); });
    // Same captions in the same order as on page 5, since RotateSC_Action gets only the segment
    // number along with the control's number.
    auto* rotate = OnPage(new SegmentedControl({QStringLiteral("0"), QStringLiteral("-90"), QStringLiteral("180"),
                                                QStringLiteral("90")},
                                               40),
                          12, QRect(55, 426, 160, 24));
    RotateSC.at(1) = rotate;
    connect(rotate, &SegmentedControl::Action, this, [this](int segment) { RotateSC_Action(1, segment); });
    RotateLv.at(1) = OnPage(Label(QStringLiteral("Rotate:")), 12, QRect(0, 427, 50, 20));

    // SPRITE USER
    SpriteNumLV.at(4) = OnPage(Label(QStringLiteral("User #: ")), 13, QRect(0, 367, 50, 20));
    auto* user = OnPage(Popup({QStringLiteral("FD"), QStringLiteral("FE")}), 13, QRect(57, 367, 80, 20));
    StampPM.at(2) = user;
    connect(user, &QComboBox::currentIndexChanged, this, [this] { StampPM_Change(2); });
    sprprev.at(2) = OnPage(new BackdropCanvas, 13, QRect(145, 368, 48, 48));
    createColourChooser(5, 13, QStringLiteral("tc: "), QRect(0, 423, 45, 20), QRect(57, 423, kNarrowColourWidth, 20),
                        QRect(36, 450, 0, 0));
    // Only places the field: its text, scroll bars and connection to DataCEF_TextChange come from
    // createStampPages.
    OnPage(DataCEF(1), 13, QRect(54, 482, 192, 63));
    auto* edit = OnPage(new QPushButton(QStringLiteral("Edit")), 13, QRect(271, 483, 60, 20));
    EditColSprPB.at(1) = edit;
    connect(edit, &QPushButton::clicked, this, [this] { EditColSprPB_Action(1); });
    cLv.at(8) = OnPage(Label(QStringLiteral("ccc..:")), 13, QRect(0, 484, 45, 20));
    mExeBtn1 = OnPage(new QPushButton(QStringLiteral("Apply")), 13, QRect(271, 516, 60, 20));
    connect(mExeBtn1, &QPushButton::clicked, this, &PanEditWin::ExeBtn1_Action);
}

// Builds five rows of the same kind: 0 to 3 stand under each other on page 14, at 369, 401, 433
// and 465, and row 4 stands alone on page 15. The row number n is the index in all the control
// arrays and the argument of the handlers, so octave, tone, pitch and Mute of one row find each
// other by it.
void PanEditWin::createSoundPages()
{
    constexpr int kOctaveStart = 4;
    for (int n = 0; n < 5; ++n) {
        const bool sound1 = n == 4;
        const int page = sound1 ? 15 : 14;
        const int top = sound1 ? 399 : 369 + 32 * n;
        // Moves the tone and pitch controls of page 15 to the left by 5, in step with its octave
        // popup at 65 instead of 70 and its Mute button at 360 instead of 365. The gaps in the row
        // stay as on page 14.
        const int shift = sound1 ? -5 : 0;
        if (sound1) {
            MuteBtn.at(4) = OnPage(new QPushButton(QStringLiteral("Mute")), page, QRect(360, top, 53, 20));
            SoundNumLv.at(0) = OnPage(Label(QStringLiteral("Sound #: ")), page, QRect(0, 367, 60, 20));
            SoundNumPM.at(0) = OnPage(Popup(PanEditRows::Numbers(4)), page, QRect(65, 367, 60, 20));
        }
        const QString octave = sound1 ? QStringLiteral("Octave: ") : QStringLiteral("%1. Octave: ").arg(n);
        OctaveLv.at(size_t(n)) = OnPage(Label(octave), page, QRect(sound1 ? 0 : 5, top, 60, 20));
        // kOctaveStart is a row number, so the popup opens on the fifth row of Octaves(). A change
        // to that list can shift which octave this is.
        OctavePM.at(size_t(n)) = OnPage(Popup(PanEditRows::Octaves(), kOctaveStart), page,
                                        QRect(sound1 ? 65 : 70, top, 60, 20));
        ToneLV.at(size_t(n)) = OnPage(Label(QStringLiteral("Tone: ")), page, QRect(137 + shift, top, 40, 20));
        TonePM.at(size_t(n)) = OnPage(Popup(PanEditRows::Tones()), page,
                                      QRect(kToneLeft + shift, top, kToneWidth, 20));
        const int pitchLabelLeft = kToneLeft + kToneWidth;
        PitchLV.at(size_t(n)) = OnPage(Label(QStringLiteral("Pitch: ")), page,
                                       QRect(pitchLabelLeft + shift, top, kPitchLabelRight - pitchLabelLeft, 20));
        // The flag picks the list of pitches, so the row on page 15 may offer other rows than
        // those on page 14.
        PitchPM.at(size_t(n)) = OnPage(Popup(PanEditRows::Pitches(sound1)), page,
                                       QRect(kPitchLeft + shift, top, kPitchWidth, 20));
        if (!sound1)
            MuteBtn.at(size_t(n)) = OnPage(new QPushButton(QStringLiteral("Mute")), page, QRect(365, top, 53, 20));
        connect(OctavePM(n), &QComboBox::currentIndexChanged, this, [this, n] { OctavePM_Change(n); });
        connect(TonePM(n), &QComboBox::currentIndexChanged, this, [this, n] { TonePM_Change(n); });
        connect(PitchPM(n), &QComboBox::currentIndexChanged, this, [this, n] { PitchPM_Change(n); });
        connect(MuteBtn(n), &QPushButton::clicked, this, [this, n] { MuteBtn_Action(n); });
    }
    // Outside the loop because there is one such popup for the five rows; inside, it would not
    // exist yet in the first passes.
    connect(SoundNumPM(0), &QComboBox::currentIndexChanged, this, [this] { SoundNumPM_Change(0); });
}

// The sound popups go on from number 0 on page 15: 1, 2 and 3 for the score, play and load pages.
// SoundNumPM_Change learns from that number which page was touched.
void PanEditWin::createMusicPages()
{
    // MUSIC SCORE
    SoundNumPM.at(1) = OnPage(Popup(PanEditRows::Numbers(4)), 16, QRect(65, 367, 60, 20));
    SoundNumLv.at(1) = OnPage(Label(QStringLiteral("Sound #: ")), 16, QRect(0, 367, 60, 20));
    OnPage(Label(QStringLiteral("Play: ")), 16, QRect(137, 367, 35, 20));
    OnPage(Label(QStringLiteral("Tempo: ")), 16, QRect(0, 399, 60, 20));
    mTempoPM = OnPage(Popup(PanEditRows::Tempos()), 16, QRect(65, 399, 60, 20));
    // Tone 5 follows the five sound rows but has no octave, pitch or Mute control with it, so
    // TonePM_Change(5) cannot be handled like 0 to 4.
    TonePM.at(5) = OnPage(Popup(PanEditRows::Tones()), 16, QRect(kToneLeft, 399, kToneWidth, 20));
    ToneLV.at(5) = OnPage(Label(QStringLiteral("Tone: ")), 16, QRect(137, 399, 40, 20));
    mMMLEF = OnPage(new QPlainTextEdit(QStringLiteral("$CDEFGAB>C")), 16, QRect(65, 429, 355, 58));
    mMMLEF->setTabChangesFocus(true);
    mMMLEF->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mMMLEF->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The caption of the score field is kept among the tone labels, under the next free number.
    ToneLV.at(6) = OnPage(Label(QStringLiteral("MML: ")), 16, QRect(20, 429, 40, 20));
    // Two segments of 94 make up the width of 188; the play control on page 17 is likewise 2 * 69
    // = 138.
    mPlaySC = OnPage(new SegmentedControl({QStringLiteral("Later"), QStringLiteral("Immediately")}, 94), 16,
                     QRect(177, 367, 188, 24));
    connect(SoundNumPM(1), &QComboBox::currentIndexChanged, this, [this] { SoundNumPM_Change(1); });
    connect(mTempoPM, &QComboBox::currentIndexChanged, this, &PanEditWin::TempoPM_Change);
    connect(TonePM(5), &QComboBox::currentIndexChanged, this, [this] { TonePM_Change(5); });
    // Tempo and score text share one handler. It takes no arguments, so it fits both signals, and
    // it runs at every edit of the text, including when the field becomes empty.
    connect(mMMLEF, &QPlainTextEdit::textChanged, this, &PanEditWin::TempoPM_Change);
    connect(mPlaySC, &SegmentedControl::Action, this, &PanEditWin::PlaySC_Action);

    // MUSIC PLAY
    OnPage(Label(QStringLiteral("Play: ")), 17, QRect(11, 367, 35, 20));
    SoundNumPM.at(2) = OnPage(Popup(PanEditRows::Numbers(4)), 17, QRect(68, 399, 60, 20));
    SoundNumLv.at(2) = OnPage(Label(QStringLiteral("Sound #: ")), 17, QRect(3, 399, 60, 20));
    mPlayPlaySC = OnPage(new SegmentedControl({QStringLiteral("Stop"), QStringLiteral("Start")}, 69), 17,
                         QRect(51, 367, 138, 24));
    connect(SoundNumPM(2), &QComboBox::currentIndexChanged, this, [this] { SoundNumPM_Change(2); });
    connect(mPlayPlaySC, &SegmentedControl::Action, this, &PanEditWin::PlayPlaySC_Action);

    // MUSIC LOAD
    SoundNumLv.at(3) = OnPage(Label(QStringLiteral("Sound #: ")), 18, QRect(0, 367, 60, 20));
    SoundNumPM.at(3) = OnPage(Popup(PanEditRows::Numbers(4)), 18, QRect(65, 367, 60, 20));
    OnPage(Label(QStringLiteral("MML #: ")), 18, QRect(0, 397, 60, 20));
    mMMLNumPM = OnPage(Popup(PanEditRows::MusicNumbers()), 18, QRect(65, 397, 60, 20));
    connect(SoundNumPM(3), &QComboBox::currentIndexChanged, this, [this] { SoundNumPM_Change(3); });
    connect(mMMLNumPM, &QComboBox::currentIndexChanged, this, &PanEditWin::MMLNumPM_Change);
}

void PanEditWin::createSystemPages()
{
    // RESET has no controls. OUT:
    constexpr int kRate115200 = 10;
    // Four boxes to a row: n = 5 gives "OUT 6" at left 55 + 75 * 1 = 130 and top 399 + 24 * 1 =
    // 423. The array counts from 0, the captions from 1.
    for (int n = 0; n < 8; ++n) {
        auto* box = OnPage(new QCheckBox(QStringLiteral("OUT %1").arg(n + 1)), 20,
                           QRect(55 + 75 * (n % 4), 399 + 24 * (n / 4), n == 4 ? 63 : 65, 20));
        OutPortCB.at(size_t(n)) = box;
        if (n == 0)
            OnPage(Label(QStringLiteral("OUT PORT ON/OFF:"), Qt::AlignLeft | Qt::AlignVCenter), 20,
                   QRect(11, 367, 144, 20));
        // The connection passes no box number, unlike the numbered controls elsewhere. The toggled
        // signal also comes when code changes a box, not just on a click.
        connect(box, &QCheckBox::toggled, this, &PanEditWin::OutPortCB_Action);
    }

    // BPS
    mBpsCB = OnPage(Popup(PanEditRows::Rates(), kRate115200), 21, QRect(57, 367, 97, 20));
    // Lets the user type a rate that is not in the list.
    mBpsCB->setEditable(true);
    // An editable combo box would otherwise complete what is typed from its rows and add digits
    // the user did not enter. This must follow setEditable, since the completer belongs to the
    // line edit made there.
    mBpsCB->setCompleter(nullptr);
    // Return would otherwise add the typed rate to the list as a new row.
    mBpsCB->setInsertPolicy(QComboBox::NoInsert);
    // Typing does not change the index, so the text signal is needed here. It comes at each
    // keystroke, so BpsCB_Change also runs for a half-typed rate, such as 11 on the way to 115200,
    // and for an empty field.
    connect(mBpsCB, &QComboBox::currentTextChanged, this, &PanEditWin::BpsCB_Change);
    OnPage(Label(QStringLiteral("BPS: ")), 21, QRect(0, 367, 52, 20));
}
