#!/usr/bin/env bash
# Builds ZEPA for distribution (Release, with Debian's hardening flags), makes
# the Debian package with cpack and checks it with lintian, which must find no
# error. The package lands in the build folder:
#   sudo apt-get install ./build-pacchetto/zepa_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/installa-dipendenze.sh
BUILD=${ZEPA_BUILD_PACCHETTO:-build-pacchetto}

# Files made by the build go into the package with the mode they get here.
umask 022
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEPA_TESTS=OFF -DZEPA_BENCHMARKS=OFF \
      -DZEPA_SANITIZE=OFF \
      -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
      -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" > /dev/null
cmake --build "$BUILD"
rm -f "$BUILD"/zepa_*.deb
(cd "$BUILD" && cpack -G DEB)

pacchetto=$(ls "$BUILD"/zepa_*.deb)
echo "== lintian $pacchetto"
lintian --fail-on error --info "$pacchetto"
echo "Pacchetto pronto: $pacchetto"
