#pragma once
// The PanCake command assistant: the user picks one of the 22 PanCake
// commands, sets its arguments on the command's page, and the window keeps
// the command up to date in its text form and its packet form (a CHR$
// expression). Apply runs the text form on the window's simulated screen
// PanCan; Copy puts either form on the clipboard as a print statement of the
// board's BASIC; quick buttons reset, clear, fill with an image or start
// sprites on the screen directly. Nothing goes to the board.
//
// The commands themselves are written by PanCakeBuild; the window reads its
// controls (coordinates as their sliders hold them, within range) and shows
// the result. Controls of one kind on several pages form control sets,
// reached by index like the window's other controls; an index a set does not
// have gives nullptr.

#include "menus/menucommandtarget.h"
#include "pancake/pancakebuilders.h"

#include <QByteArray>
#include <QWidget>

#include <array>
#include <span>

class BackdropCanvas;
class PanCakeCan;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QStackedWidget;
class QTimer;
class SegmentedControl;
class TxBBB;
class UpDownArrows;
class pcimgcan;
class pcpalcan;

// Members of a control set by index; nullptr for an index it lacks.
template <class Control, size_t Count>
class ControlSet {
public:
    Control* operator()(qint64 index) const
    {
        return index >= 0 && index < qint64(Count) ? mMembers[size_t(index)] : nullptr;
    }
    Control*& at(size_t index) { return mMembers[index]; }

private:
    std::array<Control*, Count> mMembers{};
};

class PanEditWin : public QWidget, public MenuCommandTarget {
    Q_OBJECT
public:
    static constexpr QSize kDesignSize{440, 565};
    static constexpr int kPages = 22;
    static constexpr int kOpenDelayMs = 500;
    // The top of the page panel: controls on its pages are placed in window
    // coordinates.
    static constexpr int kPanelTop = 363;
    // The colour popups of CIRCLE and SPRITE USER, narrower than the others,
    // are still wide enough that their closed field shows the longest colour
    // row whole.
    static constexpr int kNarrowColourWidth = 130;

    // The assistant, created and shown when none is open.
    static PanEditWin* instance();
    static PanEditWin* existing();
    // Makes the assistant known to the window directory as "PanEditWin".
    static void Register();

    ~PanEditWin() override;

    const MenuHandlers& menuHandlers() const override { return mMenuHandlers; }

    // The window's controls.
    QComboBox* CommandPM() const { return mCommandPM; }
    PanCakeCan* PanCan() const { return mPanCan; }
    QStackedWidget* CmdPP() const { return mCmdPP; }
    ControlSet<QLabel, 15> xyLv;
    ControlSet<QSlider, 15> xySld;
    ControlSet<UpDownArrows, 15> xyUD;
    ControlSet<QLineEdit, 15> xyEF;
    ControlSet<QLabel, 9> cLv;
    ControlSet<QComboBox, 6> ColorPM;
    ControlSet<QLabel, 2> FliipLv;
    ControlSet<QLabel, 2> RotateLv;
    ControlSet<SegmentedControl, 2> FlipSC;
    ControlSet<SegmentedControl, 2> RotateSC;
    ControlSet<QComboBox, 2> ImageNumPM;
    ControlSet<QComboBox, 4> SpriteNumPM;
    ControlSet<QComboBox, 3> StampPM;
    ControlSet<QLabel, 5> SpriteNumLV;
    ControlSet<QLabel, 5> OctaveLv;
    ControlSet<QComboBox, 5> OctavePM;
    ControlSet<QLabel, 7> ToneLV;
    ControlSet<QComboBox, 6> TonePM;
    ControlSet<QLabel, 5> PitchLV;
    ControlSet<QComboBox, 5> PitchPM;
    ControlSet<QPushButton, 5> MuteBtn;
    ControlSet<QLabel, 4> SoundNumLv;
    ControlSet<QComboBox, 4> SoundNumPM;
    ControlSet<QCheckBox, 8> OutPortCB;
    ControlSet<QPlainTextEdit, 2> DataCEF;
    ControlSet<QLabel, 2> StampLv;
    ControlSet<pcimgcan, 2> imgcan;
    ControlSet<pcpalcan, 7> palcan;
    ControlSet<BackdropCanvas, 4> sprcan;
    ControlSet<BackdropCanvas, 3> sprprev;
    ControlSet<QPushButton, 2> StampPB;
    ControlSet<QPushButton, 2> EditColSprPB;
    ControlSet<QLineEdit, 2> CmdEF;
    ControlSet<QPushButton, 2> CopyBtn;
    SegmentedControl* SegmentedControl3() const { return mSegmentedControl3; }
    QComboBox* TempoPM() const { return mTempoPM; }
    SegmentedControl* PlaySC() const { return mPlaySC; }
    QPlainTextEdit* MMLEF() const { return mMMLEF; }
    SegmentedControl* PlayPlaySC() const { return mPlayPlaySC; }
    QComboBox* MMLNumPM() const { return mMMLNumPM; }
    QComboBox* BpsCB() const { return mBpsCB; }
    QLineEdit* DataBEF() const { return mDataBEF; }
    QPushButton* EditBWSprPB() const { return mEditBWSprPB; }
    QPushButton* ExeBtn() const { return mExeBtn; }
    QPushButton* ExeBtn1() const { return mExeBtn1; }
    QPushButton* ExeBtn2() const { return mExeBtn2; }
    TxBBB* ResetBB() const { return mResetBB; }
    TxBBB* ClearBB() const { return mClearBB; }
    TxBBB* ImageBB() const { return mImageBB; }
    TxBBB* SpriteStartBB() const { return mSpriteStartBB; }
    QComboBox* PopupMenu1() const { return mPopupMenu1; }
    QComboBox* PopupMenu2() const { return mPopupMenu2; }
    QComboBox* PopupMenu3() const { return mPopupMenu3; }
    QTimer* OpenDelayTimer() const { return mOpenDelayTimer; }
    QLabel* Label17() const { return mLabel17; }

    // The segments last chosen: mFlip and mRotete by the member of FlipSC
    // and RotateSC (0 the STAMPS page, 1 the sprite page).
    std::array<int, 6> mFlip{};
    std::array<int, 6> mRotete{};
    int mVideo = 0;
    int mPlayNow = 0;
    int mMusicPlay = 0;

    // Sets the controls of a CLEAR, LINE or CIRCLE command from its line in
    // any form; any other line, or one too short for its command, sets nothing.
    void DecodePanCmd(const QByteArray& line);

    // The builders: each writes its page's command into CmdEF 0 (text form)
    // and CmdEF 1 (packet form).
    void PCClear();
    void PCLine();
    void PCCircle();
    void PCStamp();
    void PCStamp1();
    void PCStamps();
    void PCImage();
    void PCVideo();
    void PCSpriteStart();
    void PCSpriteCreate();
    void PCSpriteMove();
    void PCSpriteFlip();
    void PCSpriteRotate();
    void PCSpriteUser();
    void PCSound();
    void PCSound1();
    void PCMusicScore();
    void PCMusicPlay();
    void PCMusicLoad();
    void PCReset();
    void PCOut();
    void PCBps();

    // The previews: the screen's sixteen sprites in sprcan(n), the stamp
    // chosen in StampPM(n) in sprprev(n).
    void DrawSpritePreview(int n);
    void DrawStampPreview(int n);

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void CommandPM_Change(int index);
    void CmdPP_Change();
    void OpenDelayTimer_Action();
    void CopyBtn_Action(int index);
    void ExeBtn_Action();
    void ExeBtn1_Action();
    void ExeBtn2_Action();
    void ResetBB_Action();
    void ClearBB_Action();
    void ImageBB_Action();
    void SpriteStartBB_Action();
    void PopupMenu1_Change(int row);
    void PopupMenu2_Change(int row);
    void PopupMenu3_Change(int row);

private:
    PanEditWin();
    // Building the window (paneditlayout.cpp, paneditpages.cpp).
    void createControls();
    void createCommandArea();
    void createDrawingPages();
    void createStampPages();
    void createImagePages();
    void createSpritePages();
    void createSoundPages();
    void createMusicPages();
    void createSystemPages();
    void createCoordinateRow(int i, int page, const QString& caption, std::span<const int, 6> lefts, int top,
                             int minimum, int maximum, int value);
    void createColourChooser(int i, int page, const QString& caption, const QRect& label, const QRect& popup,
                             const QRect& strip);
    QWidget* Page(int page) const;
    // The control placed at its window coordinates on its page.
    template <class Control>
    Control* OnPage(Control* control, int page, const QRect& windowRect)
    {
        control->setParent(Page(page));
        control->setGeometry(windowRect.translated(0, -kPanelTop));
        return control;
    }
    void Open();

    // The argument controls' handlers (paneditargs.cpp).
    void xySld_ValueChanged(int i);
    void xyUD_Down(int i);
    void xyUD_Up(int i);
    void xyEF_TextChange(int i);
    void xyEF_Open(int i);
    void ColorPM_Change(int i);
    void FlipSC_Action(int i, int segment);
    void RotateSC_Action(int i, int segment);
    void ImageNumPM_Change(int i);
    void SegmentedControl3_Action(int segment);
    void SpriteNumPM_Change(int i);
    void StampPM_Open(int i);
    void StampPM_Change(int i);
    void OctavePM_Change(int i);
    void TonePM_Change(int i);
    void PitchPM_Change(int i);
    void MuteBtn_Action(int i);
    void SoundNumPM_Change(int i);
    void TempoPM_Change();
    void PlaySC_Action(int segment);
    void PlayPlaySC_Action(int segment);
    void MMLNumPM_Change();
    void BpsCB_Change();
    void OutPortCB_Action();
    void DataCEF_TextChange(int i);
    void DataBEF_TextChange();
    void imgcan_imgclicked(int i, int image);
    void palcan_palclicked(int i, int colour);
    void sprcan_MouseDown(int i, int x, int y);
    void StampPB_Action(int i);
    void EditBWSprPB_Action();
    void EditColSprPB_Action(int i);

    // The sprite strip of the page in view redrawn, after the screen's sprites
    // may have changed; on other pages nothing.
    void DrawSpriteStripInView();
    // The rebuilt command of the page a coordinate row stands on.
    void BuildCoordinatePage(int i);
    void SetCommand(const PanCakeCommandLine& line);
    // A coordinate's value as its slider holds it.
    int Coordinate(int i) const;
    PanCakeBuild::SoundChannel Channel(int i) const;

    QComboBox* mCommandPM = nullptr;
    PanCakeCan* mPanCan = nullptr;
    QStackedWidget* mCmdPP = nullptr;
    std::array<QWidget*, kPages> mPages{};
    SegmentedControl* mSegmentedControl3 = nullptr;
    QComboBox* mTempoPM = nullptr;
    SegmentedControl* mPlaySC = nullptr;
    QPlainTextEdit* mMMLEF = nullptr;
    SegmentedControl* mPlayPlaySC = nullptr;
    QComboBox* mMMLNumPM = nullptr;
    QComboBox* mBpsCB = nullptr;
    QLineEdit* mDataBEF = nullptr;
    QPushButton* mEditBWSprPB = nullptr;
    QPushButton* mExeBtn = nullptr;
    QPushButton* mExeBtn1 = nullptr;
    QPushButton* mExeBtn2 = nullptr;
    TxBBB* mResetBB = nullptr;
    TxBBB* mClearBB = nullptr;
    TxBBB* mImageBB = nullptr;
    TxBBB* mSpriteStartBB = nullptr;
    QComboBox* mPopupMenu1 = nullptr;
    QComboBox* mPopupMenu2 = nullptr;
    QComboBox* mPopupMenu3 = nullptr;
    QTimer* mOpenDelayTimer = nullptr;
    QLabel* mLabel17 = nullptr;
    MenuHandlers mMenuHandlers;
};
