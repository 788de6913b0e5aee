#pragma once
// What the printing benchmarks time: one run's pages and seconds, the better of two runs, and the
// paper they print on.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPageSize>

#include "print/PainterSurface.h"

struct Run {
    int pages = 0;
    double seconds = 0;
};

// The faster of two runs that printed; a run of no pages failed.
template <typename R>
R best(const R& a, const R& b) {
    if (a.pages <= 0) return b;
    if (b.pages <= 0) return a;
    return a.seconds <= b.seconds ? a : b;
}

inline v32::PageSetup letter() { return v32::PageSetup{QPageSize(QPageSize::Letter), false, 1}; }

// The main of a printing benchmark: printing without a display, the benchmarks, then the table that
// compares them.
inline int RunPrintBenchmarks(int argc, char** argv, void (*printTable)()) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printTable();
    return 0;
}
