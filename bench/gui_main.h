// The main of a benchmark program that draws text: a GUI application on the offscreen platform
// (unless another is asked for), then the benchmarks.
#pragma once

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace varnbench {

inline int runWithGuiApplication(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qargc = 1;
    QGuiApplication app(qargc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace varnbench
