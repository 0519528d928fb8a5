#!/usr/bin/env bash
# Builds the fuzz targets of the file readers with clang and runs each for a bounded time.
#   scripts/fuzz.sh [SECONDS]   (default 30 a target; build in $SUITE_FUZZ_DIR or build-fuzz/)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${SUITE_FUZZ_DIR:-$top/build-fuzz}
seconds=${1:-30}
command -v clang++ >/dev/null || { echo "fuzz: clang++ is not installed" >&2; exit 1; }
CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DSUITE_BUILD_FUZZ=ON -DSUITE_BUILD_TESTS=OFF \
  -DSUITE_BUILD_BENCH=OFF >/dev/null
targets=(fuzz_intel_hex fuzz_srec fuzz_binary fuzz_jedec fuzz_pof fuzz_prg fuzz_pic_hex fuzz_settings fuzz_key_file)
cmake --build "$build" -j "${SUITE_FUZZ_JOBS:-4}" --target "${targets[@]}"
for t in "${targets[@]}"; do
  corpus=$(mktemp -d)
  cp "$top"/fuzz/corpus/* "$corpus"/
  echo "fuzz: $t for ${seconds}s"
  "$build/fuzz/$t" -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=0 \
    -artifact_prefix="$build/$t-" "$corpus" 2>"$build/$t.log" || { tail -40 "$build/$t.log"; rm -rf "$corpus"; exit 1; }
  rm -rf "$corpus"
  grep -E '^Done|#[0-9]+.*DONE' "$build/$t.log" | tail -1 || true
done
echo "fuzz: every target ran ${seconds}s without a finding"
