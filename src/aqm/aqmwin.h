#pragma once
// The AQM0802 LCD initialisation builder: thirteen instruction rows, each
// showing its byte in binary, hexadecimal and decimal and composing it from
// its field popups; eight preset popups that choose the instructions of the
// sequence; and the output line "POKE #700,..." in the chosen number form.
// Nothing is sent to the board and nothing is stored.

#include "aqm/aqminstructions.h"

#include <QList>
#include <QWidget>

#include <array>

class LockLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class AqmWin : public QWidget {
    Q_OBJECT
public:
    // Taller than the layout's 550 by the lines the wide preset popups add.
    static constexpr QSize kDesignSize{640, 625};

    // The shared window, created (and shown) when none is open.
    static AqmWin* instance();
    // Makes the window known to the window directory as "AqmWin".
    static void Register();

    QLabel* FncLV(int index) const { return mFncLV.at(index); }
    // A row's number fields: 0 binary, 1 hexadecimal, 2 decimal.
    QLineEdit* NumberField(AqmInstructions::Row row, int index) const;
    // A row's field popups, left to right; nullptr past the last.
    QComboBox* FieldPopup(AqmInstructions::Row row, int index) const;
    QComboBox* PrisetPM(int index) const { return mPrisetPM.at(size_t(index)); }
    QLineEdit* CgramEF() const { return mCgramEF; }
    QLineEdit* AqmEF() const { return mAqmEF; }
    QComboBox* TypePM() const { return mTypePM; }
    QPushButton* PushButton1() const { return mPushButton1; }

    // The byte each preset position holds; -1 for an empty position.
    const std::array<qint64, AqmInstructions::kPresetCount>& mPriset() const { return mPresets; }

    // Recomputes position `index` from its preset popup and the decimal
    // field of the row it names.
    void SetPrisetData(int index);
    // Rebuilds the output line from the stored positions.
    void MakeAqmInit();

private slots:
    void d4pm_Change();
    void d8pm_Change();
    void d16pm_Change();
    void d32pm_Change();
    void d128pm_Change();
    void d16epm_Change();
    void d64epm_Change();
    void d80epm_Change();
    void d96epm_Change();
    void d112epm_Change();
    void CgramEF_TextChange();
    void PrisetPM_Change(int index);
    void TypePM_Change();
    void PushButton1_Action();

private:
    explicit AqmWin(QWidget* parent = nullptr);
    void createControls();
    void createRow(AqmInstructions::Row row);
    void Place(QWidget* control, const QRect& rect);
    void Event_Open();
    // Writes the row's byte, composed from its popups, into its number fields.
    void RowChanged(AqmInstructions::Row row);
    void SetBinHexDec(AqmInstructions::Row row, qint64 value);

    LockLayout* mLayout = nullptr;
    QList<QLabel*> mFncLV;
    std::array<std::array<QLineEdit*, 3>, AqmInstructions::kRowCount> mNumberFields{};
    std::array<QList<QComboBox*>, AqmInstructions::kRowCount> mFieldPopups;
    std::array<QComboBox*, AqmInstructions::kPresetCount> mPrisetPM{};
    QLineEdit* mCgramEF = nullptr;
    QLineEdit* mAqmEF = nullptr;
    QComboBox* mTypePM = nullptr;
    QPushButton* mPushButton1 = nullptr;
    std::array<qint64, AqmInstructions::kPresetCount> mPresets{};
};
