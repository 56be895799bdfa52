#pragma once
// The preferences window: six pages (ppp) chosen by the bold labels along its
// top (FncLV), OK and Cancel below, and a few controls parked above the
// window where nobody sees them. It is shown modally and lives for one
// showing: every opening fills the pages afresh from the preferences, and
// opening it changes none of them. The pages' values, OK, the pickers, the
// colour samples and the character-set actions are core (prefpanes.h,
// preffill.h, prefok.h, prefpickers.h, prefsyntaxcolours.h, prefcharsets.h);
// this window shows them and reads its controls back.

#include "app/preferencewindow.h"
#include "prefwin/prefpanes.h"
#include "prefwin/prefpickers.h"

#include <QDialog>
#include <QImage>
#include <QStringList>

#include <array>

class Canvas;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QWidget;

class PrefWin final : public QDialog, public PreferenceWindow {
    Q_OBJECT
public:
    static constexpr QSize kContentSize{480, 434};
    // The colours of the chosen page's label and of the others.
    static constexpr QRgb kChosenTabColour = 0x007733;
    static constexpr QRgb kTabColour = 0x000000;

    // The open preferences window, created (and filled) when none is.
    static PrefWin* instance();
    // Makes the window the program's preferences (WindowName::PrefWin).
    static void Register();

    ~PrefWin() override;

    // PreferenceWindow: shows page and the window modally.
    void NeedSetting(int page) override;
    // Colours the labels for page n (all black for a page that is none).
    void SelectTab(int n);
    // Paints the twelve colour samples from the working colours.
    void SetAllSyntaxColor();

    // What the pages hold now, as OK would store it.
    PrefPanes Panes() const;
    // The picture the character preview shows.
    QImage CharBackdrop() const { return mCharBackdrop; }
    // The working colours of the samples and their background.
    const std::array<QColor, kSyntaxSampleCount>& SyntaxColours() const { return mSyntaxColor; }
    QColor BackColour() const { return mBackColor; }

    // --- Controls
    QLabel* FncLV(int i) const { return mFncLV.at(size_t(i)); }
    QPushButton* OK() const { return mOK; }
    QPushButton* PushButton2() const { return mPushButton2; }
    QStackedWidget* ppp() const { return mppp; }
    QPushButton* PushButton3() const { return mPushButton3; }
    QComboBox* ChrVerPM() const { return mChrVerPM; }
    QLineEdit* PythonEF() const { return mPythonEF; }
    QPushButton* pythonBtn() const { return mpythonBtn; }
    QLineEdit* esptoolpyEF() const { return mesptoolpyEF; }
    // Page 0
    QLineEdit* UserEF(int i) const { return mUserEF.at(size_t(i)); }
    QComboBox* BitsPM() const { return mBitsPM; }
    QComboBox* ParityPM() const { return mParityPM; }
    QComboBox* StopPM() const { return mStopPM; }
    QCheckBox* DtrCB() const { return mDtrCB; }
    QCheckBox* RtsCB() const { return mRtsCB; }
    QLineEdit* MjUdpRemoteIPEF() const { return mMjUdpRemoteIPEF; }
    QLineEdit* MjUdpRemotePortEF() const { return mMjUdpRemotePortEF; }
    // Page 1
    QLineEdit* BasicEF(int i) const { return mBasicEF.at(size_t(i)); }
    QPushButton* BasicBtn(int i) const { return mBasicBtn.at(size_t(i)); }
    QPushButton* PinBtn() const { return mPinBtn; }
    QLineEdit* PinEF() const { return mPinEF; }
    QPushButton* HtmlBtn() const { return mHtmlBtn; }
    QLineEdit* HtmlEF() const { return mHtmlEF; }
    QPushButton* DataBtn() const { return mDataBtn; }
    QLineEdit* DataEF() const { return mDataEF; }
    QPushButton* RomBtn() const { return mRomBtn; }
    QLineEdit* RomEF() const { return mRomEF; }
    // Page 2
    QPushButton* PCGExportPB() const { return mPCGExportPB; }
    QPushButton* InportPCGPB() const { return mInportPCGPB; }
    Canvas* CharCV() const { return mCharCV; }
    QProgressBar* ProgBar() const { return mProgBar; }
    QComboBox* KeyBufferCB() const { return mKeyBufferCB; }
    QCheckBox* UseLabelCB() const { return mUseLabelCB; }
    QPushButton* AsInitChrPB() const { return mAsInitChrPB; }
    QCheckBox* BASisTextCB() const { return mBASisTextCB; }
    QPushButton* DefaultPCGApplyPB() const { return mDefaultPCGApplyPB; }
    QComboBox* FontPCGPM() const { return mFontPCGPM; }
    // Page 3
    QComboBox* MainOSPM() const { return mMainOSPM; }
    QComboBox* FontPM(int i) const { return mFontPM.at(size_t(i)); }
    QComboBox* FontSizePU(int i) const { return mFontSizePU.at(size_t(i)); }
    QComboBox* BackColorPM() const { return mBackColorPM; }
    QCheckBox* UseSyntaxColorCB() const { return mUseSyntaxColorCB; }
    QPushButton* PushButton7() const { return mPushButton7; }
    QLineEdit* SyntaxEF(int i) const { return mSyntaxEF.at(size_t(i)); }
    // Page 4
    QLineEdit* ProxyAddressEF() const { return mProxyAddressEF; }
    QLineEdit* ProxyPortEF() const { return mProxyPortEF; }
    QTableWidget* olb() const { return molb; }
    QTableWidget* dlb() const { return mdlb; }
    // Page 5
    QPushButton* lpc21ispBtn() const { return mlpc21ispBtn; }
    QLineEdit* lpc21ispEF() const { return mlpc21ispEF; }
    QPushButton* Stm32FlashBtn() const { return mStm32FlashBtn; }
    QLineEdit* Stm32FlashEF() const { return mStm32FlashEF; }
    QPushButton* esptoolBtn() const { return mesptoolBtn; }
    QLineEdit* esptoolEF() const { return mesptoolEF; }
    QLabel* Label38() const { return mLabel38; }
    QPushButton* bin2pokeBtn() const { return mbin2pokeBtn; }
    QLineEdit* bin2pokeEF() const { return mbin2pokeEF; }
    QPushButton* armbinBtn() const { return marmbinBtn; }
    QLineEdit* armbinEF() const { return marmbinEF; }
    QComboBox* ijapkeymapPM() const { return mijapkeymapPM; }
    QComboBox* ijapcharmapPM() const { return mijapcharmapPM; }
    QLineEdit* ijapEF() const { return mijapEF; }
    QPushButton* ijapBtn() const { return mijapBtn; }

public slots:
    void OK_Action();
    void PushButton2_Action();
    void PushButton3_Action();
    void FncLV_MouseDown(int index);
    void BasicBtn_Action(int index);
    void PinBtn_Action();
    void HtmlBtn_Action();
    void DataBtn_Action();
    void RomBtn_Action();
    void lpc21ispBtn_Action();
    void Stm32FlashBtn_Action();
    void esptoolBtn_Action();
    void bin2pokeBtn_Action();
    void armbinBtn_Action();
    void ijapBtn_Action();
    void pythonBtn_Action();
    void Label38_MouseDown();
    void PCGExportPB_Action();
    void InportPCGPB_Action();
    void AsInitChrPB_Action();
    void DefaultPCGApplyPB_Action();
    void BackColorPM_Change(int row);
    void PushButton7_Action();
    void SyntaxEF_MouseDown(int index);

    // Closing forgets the window at once: the next use makes a new one.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PrefWin();

    // Building (prefwinframe.cpp and prefwinpages.cpp).
    void createFrame();
    void createParkedControls();
    void createFuncSerialPage(QWidget* page);
    void createFoldersPage(QWidget* page);
    void createOtherPage(QWidget* page);
    void createFontCharPage(QWidget* page);
    void createWebPage(QWidget* page);
    void createUtilitiesPage(QWidget* page);
    void createFocusOrder();
    void createConnections();

    // Opening: the pages from the preferences (prefwinfill.cpp).
    void Event_Open();
    void FillFontRows();
    void FillLists(const PrefPanes& panes);
    void ShowCharChart();
    // An export that runs keeps this window's progress wheel turning.
    void FollowExport();

    // A picker's choice into its working copy and field.
    void Pick(PrefPickers::Picker picker, QString& workingCopy, QLineEdit* field);
    // The glyph pictures were rebuilt: the chart and an open monitor follow.
    void CharSetChanged();

    std::array<QLabel*, PrefPages::kCount> mFncLV{};
    QPushButton* mOK = nullptr;
    QPushButton* mPushButton2 = nullptr;
    QStackedWidget* mppp = nullptr;
    QPushButton* mPushButton3 = nullptr;
    QComboBox* mChrVerPM = nullptr;
    QLineEdit* mPythonEF = nullptr;
    QPushButton* mpythonBtn = nullptr;
    QLineEdit* mesptoolpyEF = nullptr;

    std::array<QLineEdit*, 5> mUserEF{};
    QComboBox* mBitsPM = nullptr;
    QComboBox* mParityPM = nullptr;
    QComboBox* mStopPM = nullptr;
    QCheckBox* mDtrCB = nullptr;
    QCheckBox* mRtsCB = nullptr;
    QLineEdit* mMjUdpRemoteIPEF = nullptr;
    QLineEdit* mMjUdpRemotePortEF = nullptr;

    std::array<QLineEdit*, 6> mBasicEF{};
    std::array<QPushButton*, 6> mBasicBtn{};
    QPushButton* mPinBtn = nullptr;
    QLineEdit* mPinEF = nullptr;
    QPushButton* mHtmlBtn = nullptr;
    QLineEdit* mHtmlEF = nullptr;
    QPushButton* mDataBtn = nullptr;
    QLineEdit* mDataEF = nullptr;
    QPushButton* mRomBtn = nullptr;
    QLineEdit* mRomEF = nullptr;

    QPushButton* mPCGExportPB = nullptr;
    QPushButton* mInportPCGPB = nullptr;
    Canvas* mCharCV = nullptr;
    QProgressBar* mProgBar = nullptr;
    QComboBox* mKeyBufferCB = nullptr;
    QCheckBox* mUseLabelCB = nullptr;
    QPushButton* mAsInitChrPB = nullptr;
    QCheckBox* mBASisTextCB = nullptr;
    QPushButton* mDefaultPCGApplyPB = nullptr;
    QComboBox* mFontPCGPM = nullptr;

    QComboBox* mMainOSPM = nullptr;
    std::array<QComboBox*, 3> mFontPM{};
    std::array<QComboBox*, 3> mFontSizePU{};
    QComboBox* mBackColorPM = nullptr;
    QCheckBox* mUseSyntaxColorCB = nullptr;
    QPushButton* mPushButton7 = nullptr;
    std::array<QLineEdit*, kSyntaxSampleCount> mSyntaxEF{};

    QLineEdit* mProxyAddressEF = nullptr;
    QLineEdit* mProxyPortEF = nullptr;
    QTableWidget* molb = nullptr;
    QTableWidget* mdlb = nullptr;

    QPushButton* mlpc21ispBtn = nullptr;
    QLineEdit* mlpc21ispEF = nullptr;
    QPushButton* mStm32FlashBtn = nullptr;
    QLineEdit* mStm32FlashEF = nullptr;
    QPushButton* mesptoolBtn = nullptr;
    QLineEdit* mesptoolEF = nullptr;
    QLabel* mLabel38 = nullptr;
    QPushButton* mbin2pokeBtn = nullptr;
    QLineEdit* mbin2pokeEF = nullptr;
    QPushButton* marmbinBtn = nullptr;
    QLineEdit* marmbinEF = nullptr;
    QComboBox* mijapkeymapPM = nullptr;
    QComboBox* mijapcharmapPM = nullptr;
    QLineEdit* mijapEF = nullptr;
    QPushButton* mijapBtn = nullptr;

    // Working copies of the stored locations and colours (prefpanes.h).
    PrefPanes mWork;
    std::array<QColor, kSyntaxSampleCount> mSyntaxColor{};
    QColor mBackColor = Qt::black;
    // The rows of the board-font popups, the same in all three.
    QStringList mFontRows;
    // Which popups the user has chosen a row in: only those are stored.
    std::array<bool, 3> mFontChosen{};
    std::array<bool, 3> mFontSizeChosen{};
    QImage mCharBackdrop;
};
