#pragma once
// "What?": whether a value is a number (QNumWin) or a box (QItemWin), and
// the value placed into the argument its caller names. For LC and SCR it
// asks for Y as well. Gives "" when anything on the way was cancelled.

#include "quest/questlistpicker.h"

class QWhatWin : public QuestListPicker {
public:
    explicit QWhatWin(QuestPickerHost& host);

    // code: the record's code digits; flagCode: "01", "04" or "10", the
    // argument that takes the value and its box flag; title: "" keeps "What?".
    QString DoCmd(QuestPicker* parent, const QString& code, const QString& flagCode, const QString& title);

    QString mID;
    QString mAp;

protected:
    void Action() override;

private:
    // The numbers the value may take, by the command and argument it fills.
    std::pair<int, int> NumberRange() const;
};
