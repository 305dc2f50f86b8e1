#!/usr/bin/env bash
# Builds the Debian package torvane-quillon_VERSION_ARCH.deb: a Release build for /usr in
# build/package, packed by CPack with the dependencies dpkg-shlibdeps computes.
#   scripts/package.sh            configure and build build/package, then pack
#   scripts/package.sh BUILD_DIR  pack an existing build (the test command packs its own)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh $(cat scripts/build-packages.txt) dpkg-dev file

dir=${1:-}
if [ -z "$dir" ]; then
  dir=build/package
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DQUILLON_BUILD_TESTS=OFF -DQUILLON_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$dir" -j"$(nproc)"
(cd "$dir" && cpack -G DEB -B "$PWD/deb" >/dev/null)
ls "$dir"/deb/*.deb
