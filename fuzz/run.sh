#!/usr/bin/env bash
# Builds the fuzz targets with clang in their own build directory and runs each for FUZZ_SECONDS (default 60).
# Seeds: fuzz/corpus/<target>/ and, for the key file, the real shared files in tests/fixtures/real/. What a
# run finds new goes to <build>/corpus/<target>/; a failing input is left as <build>/<target>-crash-* and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
targets=(keyfile tips hive windows_path blp)

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEYCARD_FUZZ=ON >/dev/null
cmake --build "$build" -j2

export ASAN_OPTIONS=halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for target in "${targets[@]}"; do
  seeds=("fuzz/corpus/$target")
  [ "$target" = keyfile ] && seeds+=(tests/fixtures/real)
  mkdir -p "$build/corpus/$target"
  echo "== ${target}_fuzz for ${seconds}s"
  log="$build/${target}_fuzz.log"
  status=0
  "$build/fuzz/${target}_fuzz" -max_total_time="$seconds" -print_final_stats=1 -max_len=200000 \
    -artifact_prefix="$build/${target}-" "$build/corpus/$target" "${seeds[@]}" >"$log" 2>&1 || status=$?
  grep -E '^#[0-9]+[[:space:]]+DONE|number_of_executed_units|property failed|ERROR|SUMMARY|Test unit written' "$log" || true
  [ "$status" -eq 0 ] || { echo "${target}_fuzz failed ($log); the input is in $build/"; exit 1; }
done
