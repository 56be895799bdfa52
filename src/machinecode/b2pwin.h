#pragma once
// The machine-code window ("bin2poke / Hand Assemble"): C source or hand
// assembly in cEF becomes BASIC that loads the machine code (bEF), its BASE16
// loader (b16EF) or IchigoLatte JavaScript, with the tools' messages or the
// assembler's report in rEF. One window per use; each keeps its own source
// and files. The conversions and the files are core (assemblyconversion,
// bin2pokerun, b2psourcefiles); this window reads its controls and shows
// their results.

#include "controls/autoquoteoffta.h"
#include "controls/txbbb.h"
#include "machinecode/b2pmodule.h"
#include "machinecode/b2presult.h"
#include "machinecode/b2psourcefiles.h"
#include "menus/menucommandtarget.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

class B2PWin : public QWidget, public MenuCommandTarget {
    Q_OBJECT
public:
    static constexpr QSize kDesignSize{600, 600};
    static QString DefaultTitle();

    // Makes the window the program's machine-code window: AppModule::NewB2P
    // and OpenB2P open B2PWin from now on.
    static void Register();
    // A new window, shown; with a file, holding source and named after file.
    static B2PWin* Open(const QString& source, const QString& file);

    explicit B2PWin(QWidget* parent = nullptr);
    ~B2PWin() override;

    const MenuHandlers& menuHandlers() const override { return mMenuHandlers; }

    QLabel* Label1() const { return mLabels[0]; }
    QLabel* Label2() const { return mLabels[1]; }
    QLabel* Label3() const { return mLabels[2]; }
    QLabel* Label4() const { return mLabels[3]; }
    QLabel* Label5() const { return mLabels[4]; }
    QComboBox* sOpt() const { return msOpt; }
    QComboBox* oOpt() const { return moOpt; }
    QComboBox* dOpt() const { return mdOpt; }
    QComboBox* cOpt() const { return mcOpt; }
    AutoQuoteOffTA* bEF() const { return mbEF; }
    AutoQuoteOffTA* cEF() const { return mcEF; }
    QPlainTextEdit* rEF() const { return mrEF; }
    TxBBB* NewBB() const { return mNewBB; }
    TxBBB* OpenBB() const { return mOpenBB; }
    TxBBB* SaveBB() const { return mSaveBB; }
    QCheckBox* CSaveCB() const { return mCSaveCB; }
    QCheckBox* BSaveCB() const { return mBSaveCB; }
    TxBBB* PrefBB() const { return mPrefBB; }
    QTimer* CheckDataTimer() const { return mCheckDataTimer; }
    AutoQuoteOffTA* b16EF() const { return mb16EF; }
    QCheckBox* useRemCB() const { return museRemCB; }
    QComboBox* aOpt() const { return maOpt; }
    TxBBB* BevelButton1() const { return mBevelButton1; }
    TxBBB* BevelButton2() const { return mBevelButton2; }
    QComboBox* SamplePM() const { return mSamplePM; }
    QPushButton* ConvBB(int index) const { return mConvBB.at(size_t(index)); }
    QPushButton* BevelButton3() const { return mBevelButton3; }

    // The window's files (mCFile, mBFile).
    B2PSourceFiles& Files() { return mFiles; }
    bool KeyDown() const { return mKeyDown; }
    // True while the source differs from what was last opened or saved.
    bool IsSourceChanged() const;

    void SetTitle();
    void CheckHenMoji();
    void ConvertAssemble(int target);
    void ConvertBin2Poke(int target);
    // Saving the source as C (".c") or hand assembly (".ias"), the BASIC
    // program (".bas").
    B2PSourceFiles::Outcome SaveB2P();
    B2PSourceFiles::Outcome SaveASM();
    B2PSourceFiles::Outcome SaveBASIC();

public slots:
    void NewBB_Action();
    void OpenBB_Action();
    void SaveBB_Action();
    void PrefBB_Action();
    void CheckDataTimer_Action();
    void BevelButton1_Action();
    void BevelButton2_Action();
    void SamplePM_Change(int row);
    void ConvBB_Action(int index);
    void BevelButton3_Action();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createConnections();
    void AddMenuHandlers();
    B2PModule::OptionTexts OptionTexts() const;
    void Show(const B2PResult& result);
    // Saves the source as its kind; false when it was not written (the
    // user cancelled, or the save failed), which ends a Save.
    bool SaveSource();
    B2PSourceFiles::Outcome SaveAs(B2PSourceFiles::Kind kind, const QString& text);
    B2PSourceFiles::Outcome SaveSourceAs(B2PSourceFiles::Kind kind);
    void NeedToolSettings();

    std::array<QLabel*, 5> mLabels{};
    QComboBox* msOpt = nullptr;
    QComboBox* moOpt = nullptr;
    QComboBox* mdOpt = nullptr;
    QComboBox* mcOpt = nullptr;
    AutoQuoteOffTA* mbEF = nullptr;
    AutoQuoteOffTA* mcEF = nullptr;
    QPlainTextEdit* mrEF = nullptr;
    TxBBB* mNewBB = nullptr;
    TxBBB* mOpenBB = nullptr;
    TxBBB* mSaveBB = nullptr;
    QCheckBox* mCSaveCB = nullptr;
    QCheckBox* mBSaveCB = nullptr;
    TxBBB* mPrefBB = nullptr;
    QTimer* mCheckDataTimer = nullptr;
    AutoQuoteOffTA* mb16EF = nullptr;
    QCheckBox* museRemCB = nullptr;
    QComboBox* maOpt = nullptr;
    TxBBB* mBevelButton1 = nullptr;
    TxBBB* mBevelButton2 = nullptr;
    QComboBox* mSamplePM = nullptr;
    std::array<QPushButton*, 2> mConvBB{};
    QPushButton* mBevelButton3 = nullptr;

    MenuHandlers mMenuHandlers;
    B2PSourceFiles mFiles;
    QString mSavedSource;
    bool mKeyDown = false;
};
