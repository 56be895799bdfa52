#pragma once
// What the IchigonQuest pickers need of their surroundings: a picker shown
// modally (a window on screen, a script in tests) and the one setting they
// read.

class QuestPicker;

class QuestPickerHost {
public:
    virtual ~QuestPickerHost() = default;
    // Shows picker modally against the right edge of parent, top edges
    // level (the first picker of a chain, without parent, where its opener
    // asked), and returns when the picker has closed.
    virtual void Run(QuestPicker& picker, QuestPicker* parent) = 0;
    // The micro:Dake option: the command list then offers ACCEL to DRAW.
    virtual bool MicroDake() const = 0;
};
