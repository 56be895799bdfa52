/*
 * Lists the program's lines as jump targets and returns the chosen one, or for code "10" passes it
 * on to QWhatIsWin, whose answer becomes the result.
 */
#include "quest/qgotowin.h"

#include "quest/qwhatiswin.h"
#include "quest/questrecord.h"

QGotoWin::QGotoWin(QuestPickerHost& host)
    : QuestListPicker(host, QStringLiteral("GOTO"), {QSize(250, 250), true}, {}, {22, 12, true})
{
}

QString QGotoWin::DoCmd(QuestPicker* parent, const QString& code, const QString& listing)
{
    mPrg = listing;
    // "\r\n" goes first, or each pair would become two line breaks.
    mPrg.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    lb().DeleteAllRows();
    for (const QString& line : mPrg.split(u'\n'))
        if (!line.isEmpty())
            lb().AddRow(line);
    // Numbering continues after the listing: three lines are followed by " 4", " 5" and so on.
    for (int k = lb().RowCount() + 1; k <= QuestModule::kImageRecords; ++k)
        lb().AddRow(k < 10 ? QStringLiteral(" %1").arg(k) : QString::number(k));
    lb().SetListIndex(0);
    mID = code;
    return Show(parent);
}

void QGotoWin::Action()
{
    // Targets count from 0, so the fifth row gives "0400".
    const QString target = QuestModule::Int16toHex(lb().ListIndex());
    mHex = mID == u"10" ? QWhatIsWin(Host()).DoCmd(this, mID, target) : target;
}
