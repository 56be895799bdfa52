#pragma once
// The list of the board's program slots ("ROM List"): one row per slot of
// the chosen board and EEPROM chip, with the first line of the program last
// read from it and a note the user types. "FILES0" reads the board's list
// into the first lines; Import, SAVE, LOAD and LRUN act on the chosen slot
// through the terminal. The rows of each board and EEPROM choice are kept in
// list files in the folder the preferences name.

#include "app/folderviewer.h"
#include "app/slotlistreceiver.h"

#include <QSet>
#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QProgressBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class RomWin : public QWidget, public FolderViewer, public SlotListReceiver {
    Q_OBJECT
public:
    static constexpr QSize kDesignSize{660, 400};
    static constexpr int kPauseMs = 20;

    // The slot list, made, shown and its list loaded when none is open.
    static RomWin* instance();
    // The open slot list; nullptr while none is.
    static RomWin* existing();
    // Makes the window known to the window directory as "RomWin", the
    // folder viewer the palette's "ROM List" opens on the list folder.
    static void Register();

    // The rows from the list files of the choices the preferences hold.
    void LoadROM();
    void LoadFolder() override { LoadROM(); }
    // Every row into the two list files; a failure is told (once, until a
    // save succeeds again).
    void SaveROMdata();
    // Asks the terminal for the board's list of slots (no question).
    void DoSearch();
    // Centres the wheel in the window.
    void SearchPWpos();

    void FinishSearchROM(const QByteArray& lines) override;
    void SearchROMFailed() override;

    QComboBox* OnPM() const { return mOnPM; }
    QComboBox* RomPM() const { return mRomPM; }
    QToolButton* SearchBB() const { return mSearchBB; }
    QToolButton* LoadBB() const { return mLoadBB; }
    QToolButton* SaveBB() const { return mSaveBB; }
    QToolButton* LrunBB() const { return mLrunBB; }
    QToolButton* ImportBB() const { return mImportBB; }
    QTreeWidget* rlb() const { return mRlb; }
    QProgressBar* SearchPW() const { return mSearchPW; }
    bool mUpdate = false;

    // The row's first line as read from the board; empty when not known.
    static QString Headline(const QTreeWidgetItem* row);

public slots:
    void SearchBB_Action();
    void ImportBB_Action();
    void SaveBB_Action();
    void LoadBB_Action();
    void LrunBB_Action();
    void rlb_Change();
    void OnPM_Change();
    void RomPM_Change();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RomWin();
    void createControls();
    QString SelectedSlot() const;
    bool ConnectionTest() const;
    // The board's program stopped and command typed, as one turn; runs:
    // the command starts a program, which an open screen monitor hears.
    void SendAfterBreak(const QString& command, bool runs);
    // Tells the user the list files were not written, and why.
    static void TellNotSaved(const QString& error);

    QLabel* mLabel1 = nullptr;
    QComboBox* mOnPM = nullptr;
    QLabel* mLabel2 = nullptr;
    QComboBox* mRomPM = nullptr;
    QToolButton* mSearchBB = nullptr;
    QToolButton* mLoadBB = nullptr;
    QToolButton* mSaveBB = nullptr;
    QToolButton* mLrunBB = nullptr;
    QToolButton* mImportBB = nullptr;
    QTreeWidget* mRlb = nullptr;
    QProgressBar* mSearchPW = nullptr;
    // The choices a listing under way was asked for: its lines go to their
    // files whatever the popups show when it comes.
    std::optional<std::pair<int, int>> mSearchChoice;
    // Slots the board listed without a program: known to be free.
    QSet<QString> mListedEmpty;
    // A failed save of the list has been told: every loss of the list's
    // focus saves again, and the message itself takes the focus.
    bool mSaveFailureTold = false;
};
