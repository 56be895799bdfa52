#pragma once
// The IchigoLatte command panel: one-click shell commands and JavaScript
// calls for IchigoLatte's console (">.", "cls()", "ls", "cat . > @0",
// "cat @0 > .", "cat .", "cat @0", "cat uart > .", "ms .", "lrun(0)"), typed
// without a break sequence. The popups beside load, save, show and run choose
// the slot, 0 to 63. It keeps the IchigoJam panel's control names and button
// numbers; the controls IchigoLatte has no use for are parked out of sight.

#include "panels/commandpanel.h"

class ComLatteFunkCC : public CommandPanel {
    Q_OBJECT
public:
    explicit ComLatteFunkCC(QWidget* parent = nullptr);

    QComboBox* LoadCatPU() const { return mLoadCatPU; }

private slots:
    void LoadPU_Change(int index);
    void SavePU_Change(int index);
    void LoadCatPU_Change(int index);
    void OutPU_Change(int index);
    void RunPU_Change(int index);
    void RunLineEF_TextChange(const QString& text);

private:
    void createControls();
    void createConnections();
    void Open();

    QComboBox* mLoadCatPU = nullptr;
};
