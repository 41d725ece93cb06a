#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

namespace kosha {

// The main of a benchmark program whose benchmarks need the application object: the benchmarks run inside a
// QApplication on the offscreen platform, unless QT_QPA_PLATFORM names another.
inline int RunWidgetBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace kosha
