#!/usr/bin/env bash
# Builds everything and runs every test twice: a plain build and one under
# AddressSanitizer + UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh $(cat scripts/build-packages.txt)

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

for variant in plain asan; do
  dir=build/test-$variant
  sanitize=OFF
  [ "$variant" = asan ] && sanitize=ON
  echo "=== $variant build"
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLON_SANITIZE=$sanitize \
    -DQUILLON_BUILD_BENCH=$([ "$variant" = plain ] && echo ON || echo OFF) >/dev/null
  cmake --build "$dir" -j"$jobs"
  echo "=== $variant tests"
  ctest --test-dir "$dir" --output-on-failure -j"$jobs"
done
