/*
 * Shows the edit menu and hands back a row number where the record pickers return hex text.
 */
#include "quest/qmodifywin.h"

#include "quest/questlanguage.h"

namespace L = QuestLanguage;

QModifyWin::QModifyWin(QuestPickerHost& host)
    : QuestListPicker(host, QStringLiteral("Modify"), {QSize(270, 155), true},
                      {QStringLiteral("MODIFY"), QStringLiteral("INSERT"), QStringLiteral("DELETE"),
                       QStringLiteral("DELETE EMPTY LINE"), QStringLiteral("DELETE ALL"), QStringLiteral("COPY")})
{
}

int QModifyWin::DoCmd()
{
    for (const QStringList* words : {&L::gQModify, &L::gQInsert, &L::gQDelete, &L::gQDelEmpLine, &L::gQDeleteAll, &L::gQCopy})
        L::SetReplaceMenu(lb(), *words);
    lb().SetListIndex(0);
    // The text from Show() is not needed: Action() leaves the choice in mType.
    Show(nullptr);
    return mType;
}

void QModifyWin::Action()
{
    // The index is read as the enum Row, so the rows and that enum must keep the same order.
    mType = lb().ListIndex();
}
