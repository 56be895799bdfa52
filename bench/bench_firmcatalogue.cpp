// Speed of reading ESP firmware descriptions: a list whose one record is
// closed as often as a file may (so it stands in the list that many times)
// and then changed by line after line, up to the 4 MB the reader takes.
// Reading must grow in step with the file: each 10 times larger file may
// take at most 20 times longer.

#include "benchreport.h"
#include "firmware/firmcatalogue.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

constexpr int kRounds = 3;
constexpr double kLinearGrowthLimit = 20.0;

QByteArray Description(qsizetype size)
{
    QByteArray text = "[\n{\n\"name\": \"n\",\n\"commands\": [\n]\n";
    text += QByteArray("},\n").repeated(FirmCatalogue::kMaxPresetsPerFile - 1);
    const QByteArray change = "\"version\": \"2\",\n";
    text += change.repeated(std::max<qsizetype>(0, (size - text.size() - 4) / change.size()));
    return text + "}\n]\n";
}

double BestMs(const QString& path)
{
    double best = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        FirmCatalogue catalogue;
        QElapsedTimer timer;
        timer.start();
        catalogue.LoadFirmJsonFile(path, false);
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main()
{
    QTemporaryDir folder;
    bool ok = true;
    double smaller = 0;
    for (qsizetype size : {40 * 1024, 400 * 1024, 4000 * 1024}) {
        const QString path = folder.filePath(QStringLiteral("list%1.json").arg(size));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(Description(size)) < 0)
            return 1;
        file.close();
        const double ms = BestMs(path);
        QString verdict;
        if (smaller > 0) {
            const bool linear = ms < kLinearGrowthLimit * std::max(smaller, 0.5);
            ok = ok && linear;
            verdict = linear ? QStringLiteral("ok") : QStringLiteral("GROWS FASTER THAN THE FILE");
        }
        smaller = ms;
        Out() << qSetFieldWidth(60) << Qt::left
              << QStringLiteral("firmware list of %1 KB, one record listed %2 times").arg(size / 1024).arg(
                     FirmCatalogue::kMaxPresetsPerFile)
              << qSetFieldWidth(0) << QString::number(ms, 'f', 2) << " ms  " << verdict << Qt::endl;
    }
    return ok ? 0 : 1;
}
