/*
 * Offers board characters, a blank or a box and encodes the choice as the first argument of a
 * record. DoCmd rebuilds the list on each call, and Action works back from the row position to the
 * character code, so the order of the added rows and the arithmetic in Action must change
 * together.
 */
#include "quest/qprintwin.h"

#include "quest/qitemwin.h"
#include "quest/questlanguage.h"
#include "quest/questrecord.h"
#include "quest/questtojam.h"

namespace L = QuestLanguage;

namespace {
constexpr int kFirstCode = 255;
constexpr int kLastCode = 224;
constexpr int kBlank = 32;
}

QPrintWin::QPrintWin(QuestPickerHost& host)
    : QuestListPicker(host, QStringLiteral("CHR"), {QSize(90, 300), false}, {QStringLiteral(" "), QStringLiteral("ITEM")},
                      {25, 14, true})
{
}

QString QPrintWin::DoCmd(QuestPicker* parent, const QString& id)
{
    mID = id;
    // The constructor's rows are dropped; the glyphs must come first because Action takes row 0 as
    // code 255.
    lb().DeleteAllRows();
    for (int code = kFirstCode; code >= kLastCode; --code)
        lb().AddRow(QString(QuestModule::DisplayChar(code)));
    lb().AddRow(QStringLiteral(" "));
    lb().AddRow(QStringLiteral("Item"));
    L::SetReplaceMenu(lb(), L::gQItem);
    lb().SetListIndex(0);
    return Show(parent);
}

void QPrintWin::Action()
{
    const QString rest = QStringLiteral("00000000");
    const int rows = lb().RowCount();
    const int row = lb().ListIndex();
    // Of the 34 rows, 32 is the blank and 33 the box.
    if (row == rows - 2) {
        mHex = mID + QStringLiteral("00") + QuestModule::Int16toHex(kBlank) + rest;
    } else if (row == rows - 1) {
        const QString box = QItemWin(Host()).DoCmd(this, 0);
        if (!box.isEmpty())
            mHex = mID + QStringLiteral("01") + box + rest;
    } else {
        // Row 0 gives 255 and row 31 gives 224.
        mHex = mID + QStringLiteral("00") + QuestModule::Int16toHex(kFirstCode - row) + rest;
    }
}
