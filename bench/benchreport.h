#pragma once
// What the benchmarks report with: their output, and the median and range
// of a run's figures.

#include <QTextStream>

#include <algorithm>
#include <cstdio>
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
