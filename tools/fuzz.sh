#!/usr/bin/env bash
# Builds the fuzz targets with clang (a build directory of their own) and runs
# each for a bounded time on a copy of its seeds: the committed ones in
# fuzz/corpus, the example case files, the shipped database template and the
# workbook templates (whole, and their sheets). A finding fails the script and
# prints the input that caused it.
#   ZEPA_FUZZ_SECONDI  seconds per target (60)
#   ZEPA_BUILD_FUZZ    build directory (build-fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/installa-dipendenze.sh
SECONDI=${ZEPA_FUZZ_SECONDI:-60}
BUILD=${ZEPA_BUILD_FUZZ:-build-fuzz}

lanciatore=()
if command -v ccache >/dev/null; then lanciatore=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
# Only the libraries behind the readers (the tool also writes workbooks): no
# windows, tests or benchmarks.
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
      -DZEPA_FUZZ=ON -DZEPA_TESTS=OFF -DZEPA_BENCHMARKS=OFF "-DZEPA_CARTELLE=engine;env;data;project;reports;app" \
      "${lanciatore[@]}" >/dev/null
cmake --build "$BUILD" --target zepa_fuzz

lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT

# Seeds of one target into a fresh corpus folder: the committed corpus plus the
# files given after the name. The repository's corpus is never written.
semina() {
    local nome=$1
    shift
    mkdir -p "$lavoro/$nome" "$lavoro/$nome-reperti"
    cp fuzz/corpus/"$nome"/* "$lavoro/$nome/"
    local f
    for f in "$@"; do cp "$f" "$lavoro/$nome/$(basename "$f")"; done
}

conta() { find "$1" -type f | wc -l; }
byte() { find "$1" -type f -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }'; }

fallito=0
corri() {
    local nome=$1
    shift
    local corpus=$lavoro/$nome reperti=$lavoro/$nome-reperti registro=$lavoro/$nome.log
    local prima byteprima
    prima=$(conta "$corpus")
    byteprima=$(byte "$corpus")
    echo "== fuzz_$nome: $SECONDI s"
    if "$BUILD/bin/fuzz_$nome" -max_total_time="$SECONDI" -timeout=30 -rss_limit_mb=2560 -print_final_stats=1 \
        -artifact_prefix="$reperti/" "$@" "$corpus" >"$registro" 2>&1; then
        local esecuzioni secondi
        esecuzioni=$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1/p' "$registro" | tail -1)
        secondi=$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\2/p' "$registro" | tail -1)
        echo "fuzz_$nome: nessun reperto; $esecuzioni esecuzioni in $secondi s; corpus da $prima file" \
             "($byteprima byte) a $(conta "$corpus") file ($(byte "$corpus") byte)"
    else
        fallito=1
        echo "fuzz_$nome: REPERTO"
        tail -n 80 "$registro"
        local r
        for r in "$reperti"/*; do
            [ -e "$r" ] || continue
            echo "-- ingresso $(basename "$r"), $(stat -c %s "$r") byte (base64, poi byte per byte):"
            base64 "$r"
            od -A d -t c "$r" | head -n 200
        done
    fi
}

# The readers behind Qt SQL keep caches for the life of the process: the case
# and project targets do not look for leaks; the engine's and the workbook
# module's do.
semina numeri
ASAN_OPTIONS=detect_leaks=1 corri numeri

semina caso data/esempi/*.caso
ASAN_OPTIONS=detect_leaks=0 corri caso -dict=fuzz/caso.dict

semina progetto "$BUILD/share/zepa/ZEPA.ZPR" "$BUILD/share/zepa/TMP.ZPR"
ASAN_OPTIONS=detect_leaks=0 corri progetto

# An xlsx is a zip: mutated bytes rarely get past the zip layer, so the
# templates the build generates are seeds beside the small hand-made ones.
semina xlsx "$BUILD"/share/zepa/*.xlsx
ASAN_OPTIONS=detect_leaks=1 corri xlsx -dict=fuzz/xlsx.dict

# The templates' sheets, each as the sheet of fuzz_foglio's fixed package.
semina foglio
/usr/bin/python3 - "$lavoro/foglio" "$BUILD"/share/zepa/*.xlsx <<'FINE'
import os, sys, zipfile
for modello in sys.argv[2:]:
    with zipfile.ZipFile(modello) as z:
        for parte in z.namelist():
            if parte.startswith("xl/worksheets/") and parte.endswith(".xml"):
                nome = os.path.basename(modello) + "-" + os.path.basename(parte)
                with open(os.path.join(sys.argv[1], nome), "wb") as f:
                    f.write(z.read(parte))
FINE
ASAN_OPTIONS=detect_leaks=1 corri foglio -dict=fuzz/xlsx.dict

exit "$fallito"
