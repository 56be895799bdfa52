#pragma once
// What the benchmarks report with: their output, the best time of a few
// rounds, and the median and range of a run's figures.

#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

inline QTextStream& Out()
{
    static QTextStream out(stdout);
    return out;
}

// The middle value (the upper one of an even count).
template <class Values>
auto Median(Values values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The lowest and the highest value.
template <class Values>
auto Range(const Values& values)
{
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return std::make_pair(*low, *high);
}

// The best time of rounds runs of run, in milliseconds.
inline double BestMs(int rounds, const std::function<void()>& run)
{
    double best = 1e300;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}
