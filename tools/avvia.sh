#!/usr/bin/env bash
# Installs what is missing, builds ZEPA and starts the desktop program.
# Without a display it says how to run it under Xvfb and classifies the
# example cases with the command-line tool instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/installa-dipendenze.sh
BUILD=${ZEPA_BUILD:-build-avvio}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEPA_TESTS=OFF -DZEPA_BENCHMARKS=OFF > /dev/null
cmake --build "$BUILD"

if [ -x "$BUILD/bin/zepa" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec "$BUILD/bin/zepa"
fi

if [ -x "$BUILD/bin/zepa" ]; then
  echo "Nessun display grafico: per avviare ZEPA senza schermo usare"
  echo "  xvfb-run -a $BUILD/bin/zepa"
  echo
fi
for caso in data/esempi/*.caso; do
  echo "== $caso"
  "$BUILD/bin/zepa-calcola" --separatore . "$caso" || true
  echo
done
echo "== sorgenti di esempio del progetto modello"
"$BUILD/bin/zepa-calcola" --progetto "$BUILD/share/zepa/ZEPA.ZPR" --tutte || true
