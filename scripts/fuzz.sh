#!/usr/bin/env bash
# Builds the libFuzzer harnesses (clang, ASan+UBSan) in build/fuzz and runs each for SECONDS
# (default 30), seeded from samples/ and tests/data/. What each run finds is kept in
# build/fuzz/findings/, the inputs it learned in build/fuzz/corpus/ for the next run.
#   scripts/fuzz.sh [SECONDS] [HARNESS...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
harnesses=("$@")
((${#harnesses[@]})) || harnesses=(fuzz_printout fuzz_runlog_roundtrip fuzz_received_text)

dir=build/fuzz
echo "=== fuzz build (clang, ASan+UBSan+libFuzzer) in $dir"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DQUILLON_FUZZ=ON -DQUILLON_BUILD_UI=OFF -DQUILLON_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)" --target "${harnesses[@]}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$dir/findings"
failed=()
for harness in "${harnesses[@]}"; do
  # Short inputs run faster; these lengths still reach a full table (101 rows, 81 columns).
  dict=fuzz/printout.dict max_len=8192
  [ "$harness" = fuzz_runlog_roundtrip ] && dict=fuzz/runlog.dict max_len=16384
  corpus=$dir/corpus/$harness
  mkdir -p "$corpus"
  echo "=== fuzz $harness for ${seconds} s"
  if ! "$dir/fuzz/$harness" -max_total_time="$seconds" -max_len="$max_len" -dict="$dict" -print_final_stats=1 \
      -artifact_prefix="$dir/findings/$harness-" "$corpus" samples tests/data \
      >"$dir/$harness.log" 2>&1; then
    tail -n 40 "$dir/$harness.log"
    failed+=("$harness")
  else
    grep -E '^stat::number_of_executed_units|^Done' "$dir/$harness.log" || true
  fi
done
if ((${#failed[@]})); then
  echo "Fuzzing found faults in: ${failed[*]}; the inputs are in $dir/findings/"
  echo "Replay one with: $dir/fuzz/HARNESS FILE"
  exit 1
fi
echo "=== fuzzing found nothing"
