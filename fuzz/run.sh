#!/usr/bin/env bash
# Builds the fuzz targets with clang in build/fuzz (incrementally) and runs them side by side,
# each for SECONDS over its seed corpus, its kept regressions and what earlier runs found.
# Exits non-zero when a target crashes; skips with one line when clang's libFuzzer is missing.
# Usage: fuzz/run.sh [SECONDS] [TARGET...]   (targets: feed_parser library script_parser sqlite_store picture)
# FUZZ_SEED=N starts each target's mutations from the seed N, so that a short run is the same run
# every time; without it each run draws a new seed and explores further.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-5}"
seed="${FUZZ_SEED:-0}"
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(feed_parser library script_parser sqlite_store picture)
build=build/fuzz

probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' > "$probe/p.cpp"
if ! command -v clang++ >/dev/null 2>&1 || ! clang++ -fsanitize=fuzzer "$probe/p.cpp" -o "$probe/p" 2>/dev/null; then
  echo "Fuzzing skipped: clang++ with its libFuzzer runtime (Debian: clang libclang-rt-14-dev) is not installed."
  exit 0
fi

if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DTOBRISEN_FUZZ=ON -DTOBRISEN_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target fuzzers -- -j"$(nproc)"

pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/found/$t" "$build/artifacts"
  # A target with no kept regressions has no folder for them in a fresh clone.
  inputs=("$build/found/$t" "fuzz/corpus/$t")
  [ -d "fuzz/regressions/$t" ] && inputs+=("fuzz/regressions/$t")
  "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -seed="$seed" -timeout=10 -print_final_stats=1 -dict="fuzz/$t.dict" \
    -artifact_prefix="$build/artifacts/$t-" "${inputs[@]}" >"$build/$t.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$t.log")
    echo "fuzz $t: ${runs:-?} runs, no crash"
  else
    failed=1
    echo "fuzz $t: CRASHED; the log is $build/$t.log, its end:"
    tail -n 40 "$build/$t.log"
    echo "Reproduce: $build/fuzz/fuzz_$t $(sed -n "s/.*Test unit written to //p" "$build/$t.log" | tail -n 1)"
  fi
done
exit "$failed"
