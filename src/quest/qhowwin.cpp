/*
 * Takes the target box, lets the user choose an operation, then asks QWhatWin for the value and
 * merges both into one record.
 */
#include "quest/qhowwin.h"

#include "quest/qwhatwin.h"
#include "quest/questlanguage.h"
#include "quest/questrecord.h"

namespace L = QuestLanguage;

QHowWin::QHowWin(QuestPickerHost& host)
    : QuestListPicker(host, QStringLiteral("HOW?"), {QSize(120, 155), false},
                      {QStringLiteral("= LET"), QStringLiteral("+ ADD"), QStringLiteral("- SUB"),
                       QStringLiteral("* MUL"), QStringLiteral("/ DIV"), QStringLiteral("% MOD")})
{
}

QString QHowWin::DoCmd(QuestPicker* parent, const QString& targetBox)
{
    // Other variants keep the title "HOW?".
    if (L::gQLn == 1 || L::gQLn == 2)
        SetTitle(QStringLiteral(u"どうする？"));
    for (const QStringList* words : {&L::gQLet, &L::gQAdd, &L::gQSub, &L::gQMul, &L::gQDiv, &L::gQMod})
        L::SetReplaceMenu(lb(), *words);
    lb().SetListIndex(0);
    mA1 = targetBox;
    return Show(parent);
}

void QHowWin::Action()
{
    // The operation codes follow one another from kLET in row order, so SUB, row 2, is kLET + 2;
    // reordering the rows would change the operation.
    const QString code = QuestModule::HEX2(lb().ListIndex() + QuestModule::kLET);
    const QString base = code + QStringLiteral("00") + mA1 + QStringLiteral("00000000");
    const QString value = QWhatWin(Host()).DoCmd(this, code, QStringLiteral("04"), QString());
    // Without a value mHex stays as it was, so a cancelled value yields no half-built record.
    if (!value.isEmpty())
        mHex = QuestModule::MargeQCode(base, value, QString());
}
