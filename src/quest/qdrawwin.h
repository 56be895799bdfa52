#pragma once
// The 5 by 5 dot picture of DRAW: each click on a dot turns it on or off;
// OK (or Return) gives the record, ten dots to an argument. Dot i (0 the
// top-right, 4 the top-left, 24 the bottom-left) is bit i mod 10 of
// argument i div 10 + 1.

#include "quest/questpicker.h"

#include <array>

class QDrawWin : public QuestPicker {
public:
    static constexpr int kDots = 25;

    explicit QDrawWin(QuestPickerHost& host);

    Kind PickerKind() const override { return Kind::Dots; }

    QString DoCmd(QuestPicker* parent, const QString& id);

    QString mID;
    // The picture, ten dots to a word.
    std::array<int, 3> mV{};

    bool IsOn(int dot) const;
    // The OK button's caption in the variant in use.
    QString DBtnCaption() const;

    // A press on dot index, with any button: turns it on or off.
    bool qd_MouseDown(int index);
    void DBtn_Action();
    // A key by its character code: Escape cancels, Return or line feed
    // confirms like OK.
    bool Event_KeyDown(int code);
    // A press on the window outside the dots: a contextual one cancels.
    bool Event_MouseDown(bool contextual);
};
