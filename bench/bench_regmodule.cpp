// Speed of the editor's program-text work: colouring and token analysis of a
// 4 KB and a 64 KB program (colouring 4 KB must take under 5 ms), recolouring
// one edited line, renumbering and number removal of a 64 KB program,
// renumbering with labels removed of a program ending in label lines (it
// must grow in step with their count), texts that made colouring grow with
// the square of their length (only blanks, only line ends, only CRs, runs of
// blanks ending in "-" with no digit after it: each must grow in step with
// its length), and the number-base conversion of a selection (at least
// 50 MB/s: it reads each line of the selection as the board does, a 1 MB
// selection in 20 ms).

#include "benchreport.h"
#include "benchprogram.h"
#include "boardtext/numbernotation.h"
#include "syntax/numberselection.h"
#include "syntax/regmodule.h"
#include "syntax/renumbering.h"
#include "syntax/syntaxcolor.h"
#include "syntax/syntaxforfind.h"

#include <QTextStream>

#include <functional>

namespace {

constexpr int kRounds = 5;
constexpr double kColouring4KBLimitMs = 5.0;
constexpr double kConversionTargetMBPerSecond = 50.0;
// A text 16 times longer may take this many times longer and still count
// as growing in step with its length.
constexpr double kLinearGrowthLimit = 32.0;

void Report(const QString& what, double ms, const QString& verdict = QString())
{
    Out() << qSetFieldWidth(52) << Qt::left << what << qSetFieldWidth(0) << QString::number(ms, 'f', 2)
          << " ms" << (verdict.isEmpty() ? QString() : QStringLiteral("  ") + verdict) << Qt::endl;
}

bool Colouring()
{
    bool ok = true;
    for (int board = 1; board <= 3; ++board) {
        for (qsizetype size : {4096, 65536}) {
            const QString text = BenchProgram(size);
            const double ms = BestMs(kRounds, [&] { RegModule::SyntaxColor(board, text, QColor(Qt::black)); });
            QString verdict;
            if (size == 4096) {
                const bool fast = ms < kColouring4KBLimitMs;
                ok = ok && fast;
                verdict = fast ? QStringLiteral("ok") : QStringLiteral("SLOW (limit 5 ms)");
            }
            Report(QStringLiteral("colouring %1 KB, board type %2").arg(size / 1024).arg(board), ms, verdict);
        }
    }
    const QString program = BenchProgram(65536);
    const QString line = program.section(u'\n', 1000, 1000);
    Report(QStringLiteral("recolouring one edited line of 64 KB"),
           BestMs(kRounds, [&] { RegModule::SyntaxColorLine(1, line, QColor(Qt::black)); }));
    return ok;
}

void Analysis()
{
    for (qsizetype size : {4096, 65536}) {
        const QString text = BenchProgram(size);
        Report(QStringLiteral("token analysis %1 KB").arg(size / 1024),
               BestMs(kRounds, [&] { RegModule::SyntaxForFind(1, text); }));
    }
}

bool Renumbering()
{
    const QString text = BenchProgram(65536);
    const struct {
        const char* name;
        std::function<RegModule::RenumResult()> run;
    } operations[] = {
        {"renumbering with labels 64 KB", [&] { return RegModule::RegRenum2(text, false, 10, 10, 1, true); }},
        {"plain renumbering 64 KB", [&] { return RegModule::RegRenum(text, 10); }},
        {"line-number removal 64 KB", [&] { return RegModule::RegDelnum(text, false); }},
    };
    bool ok = true;
    for (const auto& operation : operations) {
        const bool done = !operation.run().refused;
        ok = ok && done;
        Report(QLatin1String(operation.name), BestMs(kRounds, [&] { operation.run(); }),
               done ? QString() : QStringLiteral("REFUSED"));
    }
    return ok;
}

// Label lines at a program's end, each of which renumbering with labels
// removed drops after asking whether a jump names it.
bool TrailingLabelLines()
{
    double small = 0;
    bool ok = true;
    for (int count : {400, 6400}) {
        QString text = QStringLiteral("10 PRINT\n");
        for (int label = 0; label < count; ++label)
            text += QStringLiteral("@L%1\n").arg(label);
        const double ms = BestMs(kRounds, [&] { RegModule::RegRenum2(text, false, 10, 10, 1, true); });
        QString verdict;
        if (count == 6400) {
            const bool linear = ms < kLinearGrowthLimit * std::max(small, 0.05);
            ok = ok && linear;
            verdict = linear ? QStringLiteral("ok") : QStringLiteral("GROWS FASTER THAN THE LINES");
        }
        small = ms;
        Report(QStringLiteral("labels removed, %1 label lines at the end").arg(count), ms, verdict);
    }
    return ok;
}

bool HardTexts()
{
    const struct {
        const char* name;
        QString unit;
    } kinds[] = {
        {"only blanks", QStringLiteral(" ")},
        {"only line ends", QStringLiteral("\n")},
        {"only CRs", QStringLiteral("\r")},
        {"blanks ending in - without digit", QStringLiteral("               -")},
        {"only [", QStringLiteral("[")},
    };
    bool ok = true;
    for (const auto& kind : kinds) {
        double small = 0;
        for (qsizetype size : {4096, 65536}) {
            const QString text = kind.unit.repeated(size / kind.unit.size());
            const double ms = BestMs(kRounds, [&] { RegModule::SyntaxColor(1, text, QColor(Qt::black)); });
            QString verdict;
            if (size == 65536) {
                const bool linear = ms < kLinearGrowthLimit * std::max(small, 0.05);
                ok = ok && linear;
                verdict = linear ? QStringLiteral("ok") : QStringLiteral("GROWS FASTER THAN THE TEXT");
            }
            small = ms;
            Report(QStringLiteral("colouring %1 KB, %2").arg(size / 1024).arg(QLatin1String(kind.name)), ms,
                   verdict);
        }
    }
    return ok;
}

bool NumberConversion()
{
    const QString selection = BenchProgram(1 << 20);
    const double ms = BestMs(
        kRounds, [&] { RegModule::ConvertSelectedNumbers(selection, 0, selection.size(), IJPKModule::kToHex); });
    const double rate = selection.size() / 1e6 / (ms / 1e3);
    const bool fast = rate >= kConversionTargetMBPerSecond;
    Out() << qSetFieldWidth(52) << Qt::left << "number-base conversion of a 1 MB selection" << qSetFieldWidth(0)
          << QString::number(rate, 'f', 1) << " MB/s  " << (fast ? "ok" : "SLOW (target 50 MB/s)") << Qt::endl;
    return fast;
}

} // namespace

int main()
{
    RegModule::MakeSyntaxColor();
    bool ok = Colouring();
    Analysis();
    ok = Renumbering() && ok;
    ok = TrailingLabelLines() && ok;
    ok = HardTexts() && ok;
    ok = NumberConversion() && ok;
    return ok ? 0 : 1;
}
