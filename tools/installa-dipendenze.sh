#!/usr/bin/env bash
# Installs, as root and without prompts, every Debian package that building,
# running, testing and packaging ZEPA needs. Packages already present are
# skipped, so a second run costs only the dpkg queries.
set -euo pipefail

PACCHETTI=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-svg-dev libqt6svg6
  qt6-qpa-plugins qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  libzip-dev libpugixml-dev libxlsxwriter-dev libdxflib-dev
  sqlite3 libsqlite3-dev
  fonts-comic-neue fonts-dejavu-core
  xvfb xauth python3 python3-openpyxl python3-ezdxf
  libreoffice-calc-nogui libreoffice-draw-nogui
  poppler-utils bc
  desktop-file-utils appstream man-db dpkg-dev file lintian
  # Fuzzing: clang and libFuzzer's runtime (libclang_rt.fuzzer comes with
  # libclang-rt-14-dev on Debian 12).
  clang-14 libclang-rt-14-dev libfuzzer-14-dev
  # The layout check of every C++ file (tools/formato.sh).
  clang-format
)

mancanti=()
for p in "${PACCHETTI[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    mancanti+=("$p")
  fi
done

if [ ${#mancanti[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
echo "Installazione pacchetti: ${mancanti[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${mancanti[@]}"
