#pragma once

// What the benchmarks share: an environment that shows nothing, and the
// main() that starts Qt before the measures. Header only.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <string>

#include "AmbienteMuto.h"

namespace zepa::bench {

// Runs the registered benchmarks inside a Qt application of the given kind
// (fonts and widgets want one, Qt SQL loads its driver as a plugin through
// it), on the offscreen platform unless another is asked for.
template <class Applicazione>
int EseguiMisure(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Applicazione app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace zepa::bench
