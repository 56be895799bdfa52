#pragma once
// The number entry of the IchigonQuest pickers: a field starting at "0",
// up and down arrows, and OK. It gives the number as four hex digits, low
// byte first, or "" when cancelled. A number beyond the range its caller
// gives is reported and the entry stays open: nothing is ever wrapped.

#include "quest/questpicker.h"

class QNumWin : public QuestPicker {
public:
    explicit QNumWin(QuestPickerHost& host);

    Kind PickerKind() const override { return Kind::Number; }

    // Opens beside parent for a number from min to max.
    QString DoCmd(QuestPicker* parent, int min = -32768, int max = 65535);

    // The field's text.
    QString mNum = QStringLiteral("0");
    // The OK button's caption in the variant in use.
    QString DBtnCaption() const;

    // A key in the field by its character code: Return or line feed
    // confirms, Escape cancels. false: the field still takes every key.
    bool num_KeyDown(int code);
    void UpDownArrows1_Up();
    void UpDownArrows1_Down();
    void DBtn_Action();
    // A press on the window outside its controls: a contextual one cancels.
    bool Event_MouseDown(bool contextual);

private:
    void DoAction();
    qint64 Whole() const;

    int mMin = -32768;
    int mMax = 65535;
};
