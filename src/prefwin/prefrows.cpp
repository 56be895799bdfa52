#include "prefwin/prefrows.h"

#include "boardtext/leadinginteger.h"
#include "syntax/asciicase.h"

#include <algorithm>
#include <array>

namespace {

// The largest size the popups offer; a larger one can only come from a
// preferences file edited by hand.
constexpr int kLargestSize = 128;

// The board font names the popups look for, IchigoJam, IchigoLatte, IchigonQuest.
const std::array<QString, 3> kBoardFontNames = {QStringLiteral("ichigojam-per-kesmit 1.4"),
                                                QStringLiteral("ichigolatte-per-kesmit"),
                                                QStringLiteral("ichigonquest-per-kesmit")};

// The board a family's name stands for: the first board name it holds, -1 for none.
int boardOfFamily(const QString& family)
{
    const QString folded = RegModule::AsciiFolded(family);
    for (int board = 0; board < int(kBoardFontNames.size()); ++board) {
        if (folded.contains(kBoardFontNames[size_t(board)]))
            return board;
    }
    return -1;
}

} // namespace

namespace PrefRows {

QStringList FontSizeRows()
{
    QStringList rows{QStringLiteral("0")};
    const struct {
        int first, last, step;
    } runs[] = {{6, 20, 1}, {22, 40, 2}, {44, 64, 4}, {72, 128, 8}};
    for (const auto& run : runs) {
        for (int size = run.first; size <= run.last; size += run.step)
            rows.append(QString::number(size));
    }
    return rows;
}

QStringList FontRows(const QStringList& families)
{
    return QStringList{QString()} + families;
}

int FontCandidateRow(const QStringList& rows, int member)
{
    int candidate = 0;
    for (int row = 1; row < rows.size(); ++row) {
        if (boardOfFamily(rows[row]) == member)
            candidate = row;
    }
    return candidate;
}

int RowOfText(const QStringList& rows, const QString& text)
{
    if (text.isEmpty())
        return -1;
    int found = -1;
    for (int row = 0; row < rows.size(); ++row) {
        if (RegModule::EqualIgnoringAsciiCase(rows[row], text))
            found = row;
    }
    return found;
}

QString ChosenRowText(const QStringList& rows, int row)
{
    return row >= 0 && row < rows.size() ? rows[row] : QString();
}

int PointSize(const QString& sizeText, int defaultSize)
{
    const qint64 size = IJPKModule::StrToInteger(sizeText);
    return size > 0 ? int(std::min<qint64>(size, kLargestSize)) : defaultSize;
}

} // namespace PrefRows
