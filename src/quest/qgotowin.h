#pragma once
// "GOTO": the jump target among the program's lines (the listing's lines,
// then line numbers up to 64). For GOTO it gives the target's four hex
// digits; for GOIF it goes on to the comparison and gives the whole record.

#include "quest/questlistpicker.h"

class QGotoWin : public QuestListPicker {
public:
    explicit QGotoWin(QuestPickerHost& host);

    // code: "05" GOTO, "10" GOIF; listing: the readable listing.
    QString DoCmd(QuestPicker* parent, const QString& code, const QString& listing);

    QString mPrg;
    QString mID;

protected:
    void Action() override;
};
