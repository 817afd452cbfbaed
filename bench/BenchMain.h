#pragma once

#include "BenchTeardown.h"

#include <QByteArray>
#include <QtGlobal>
#include <benchmark/benchmark.h>
#include <functional>

// The main() of a benchmark program: the Qt application it needs (offscreen
// when there is no display), then prepare() (making or copying the shop, which
// must not be timed), then the benchmarks; what they kept in statics is let
// go (benchteardown::atEnd) before the application. A prepare() that finds
// nothing to measure says why and returns false: no benchmark runs.
template <class QtApplication>
int runBenchmarksIf(int argc, char **argv, const std::function<bool()> &prepare)
{
    // a display set (Xvfb) is painted on; without one, the offscreen platform
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QtApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!prepare || prepare())
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    benchteardown::run();
    return 0;
}

template <class QtApplication>
int runBenchmarks(int argc, char **argv, const std::function<void()> &prepare = {})
{
    return runBenchmarksIf<QtApplication>(argc, argv, [&prepare] {
        if (prepare)
            prepare();
        return true;
    });
}
