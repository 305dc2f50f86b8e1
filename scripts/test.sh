#!/usr/bin/env bash
# Builds everything and runs every test: a Release build (the configuration scripts/run.sh
# builds, benchmarks included), the same again under AddressSanitizer +
# UndefinedBehaviorSanitizer, the installed tree and the Debian package of the Release build,
# then each fuzzing harness for 30 s.
set -euo pipefail
cd "$(dirname "$0")/.."

echo "=== packages"
scripts/install-deps.sh $(cat scripts/build-packages.txt scripts/test-packages.txt)

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# release: what users build; asan: sanitizers need debug information and -O2 at most.
for variant in release asan; do
  dir=build/test-$variant
  if [ "$variant" = release ]; then
    options=(-DCMAKE_BUILD_TYPE=Release -DQUILLON_SANITIZE=OFF -DQUILLON_BUILD_BENCH=ON)
  else
    options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLON_SANITIZE=ON -DQUILLON_BUILD_BENCH=OFF)
  fi
  echo "=== $variant build in $dir"
  cmake -S . -B "$dir" "${options[@]}" >/dev/null
  cmake --build "$dir" -j"$jobs"
  echo "=== $variant tests"
  ctest --test-dir "$dir" --output-on-failure -j"$jobs"
done

echo "=== install and package check (release build)"
scripts/check-install.sh build/test-release

echo "=== fuzzing"
scripts/fuzz.sh 30
