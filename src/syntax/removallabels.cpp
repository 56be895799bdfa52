#include "syntax/removallabels.h"

#include "boardtext/elsesearch.h"
#include "syntax/asciicase.h"

namespace RegModule {
namespace {

constexpr int kShortestDigits = 4;
constexpr int kLongestDigits = 8;
constexpr int kLetters = 26;

// The two letters of the stem of attempt `n`: LV first, then on through
// the alphabet (LW .. ZZ, AA .. LU).
QString Stem(int n)
{
    const int first = (u'L' - u'A') * kLetters + (u'V' - u'A');
    const int stem = (first + n) % (kLetters * kLetters);
    return QString(QChar(u'A' + stem / kLetters)) + QChar(u'A' + stem % kLetters);
}

QString Label(int stem, int digits, qint64 number)
{
    return u'@' + Stem(stem) + QStringLiteral("%1").arg(number, digits, 10, QChar(u'0'));
}

} // namespace

QString RemovalLabels::first(qint64 number)
{
    return Label(0, kShortestDigits, number);
}

void RemovalLabels::take(const QString& label)
{
    mTaken.insert(AsciiFolded(label));
}

bool RemovalLabels::isFree(const QString& folded) const
{
    // A taken label that begins with this one sorts right after it.
    const auto after = mTaken.lower_bound(folded);
    if (after != mTaken.end() && after->startsWith(folded))
        return false;
    for (qsizetype length = 2; length <= folded.size(); ++length) {
        if (mTaken.count(folded.first(length)))
            return false;
    }
    return true;
}

QString RemovalLabels::choose(qint64 number)
{
    for (int stem = 0; stem < kLetters * kLetters; ++stem) {
        for (int digits = kShortestDigits; digits <= kLongestDigits; ++digits) {
            const QString label = Label(stem, digits, number);
            const QString folded = AsciiFolded(label);
            // A false IF's search for ELSE passes over its letters (an @IF
            // label would end it).
            if (isFree(folded) && IJPKModule::ElseSearchPassesOver(label)) {
                mTaken.insert(folded);
                return label;
            }
        }
    }
    return {};
}

} // namespace RegModule
