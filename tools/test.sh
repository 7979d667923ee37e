#!/usr/bin/env bash
# Checks the layout of every C++ file (tools/formato.sh), builds everything
# with AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors, and
# runs every test, then every fuzz target for a bounded time (tools/fuzz.sh).
# Installs what it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/installa-dipendenze.sh
bash tools/formato.sh
BUILD=${ZEPA_BUILD_TEST:-build-test}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZEPA_WERROR=ON -DZEPA_SANITIZE=ON -DZEPA_BENCHMARKS=ON
cmake --build "$BUILD"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir "$BUILD" --output-on-failure -j2
bash tools/fuzz.sh
