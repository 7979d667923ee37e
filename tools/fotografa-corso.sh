#!/usr/bin/env bash
# Takes the pictures of the instruction course: a gas and a liquid
# classification made from the program's windows, one picture per step, saved
# in help/corso/immagini. Under Xvfb when it is installed (the pictures then
# have the look of an X11 desktop), else on Qt's offscreen platform.
#   ZEPA_BUILD=build-test bash tools/fotografa-corso.sh   # reuse a build folder
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${ZEPA_BUILD:-build-corso}
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEPA_BENCHMARKS=OFF > /dev/null
fi
cmake --build "$BUILD" --target fotografa_corso
DEST=help/corso/immagini
mkdir -p "$DEST"
# A sanitised build reports Qt's own leaks at exit; they are not ours to judge here.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
if command -v xvfb-run > /dev/null; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "$BUILD/bin/fotografa_corso" "$DEST"
else
  QT_QPA_PLATFORM=offscreen "$BUILD/bin/fotografa_corso" "$DEST"
fi
