#pragma once
// The IchigoJam BASIC command panel: three rows of one-click commands (NEW,
// CLS, FILES, LOAD, SAVE, LIST and two LIST ranges, RENUM, five USER
// commands, ?FREE() and RUN), each typed into the board after the break
// sequence. The popups beside LOAD, SAVE and RUN choose the slot, the range
// fields the lines and slots listed, the field beside RUN a start line; the
// slots and ranges chosen are kept in the preferences for the next panel.

#include "panels/commandpanel.h"

class ComFunkCC : public CommandPanel {
    Q_OBJECT
public:
    explicit ComFunkCC(QWidget* parent = nullptr);

private slots:
    void LoadPU_Change(int index);
    void SavePU_Change(int index);
    void OutPU_Change(int index);
    void RunPU_Change(int index);
    void RunLineEF_TextChange(const QString& text);
    void ListRangeST_TextChange(int index);

private:
    void createControls();
    void createConnections();
    void Open();
};
