#!/usr/bin/env bash
# Runs the fuzz targets of the file readers, each for a bounded time.
#   scripts/fuzz.sh [SECONDS]             builds them with clang first (default 30 s a target;
#                                         build in $SUITE_FUZZ_DIR or build-fuzz/)
#   scripts/fuzz.sh --run SECONDS TARGET...   runs targets a build made (-DSUITE_BUILD_FUZZ=ON)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
if [[ ${1:-} == --run ]]; then
  seconds=${2:?usage: fuzz.sh --run SECONDS TARGET...}
  shift 2
  targets=("$@")
  [[ ${#targets[@]} -gt 0 ]] || { echo "usage: fuzz.sh --run SECONDS TARGET..." >&2; exit 2; }
else
  build=${SUITE_FUZZ_DIR:-$top/build-fuzz}
  seconds=${1:-30}
  command -v clang++ >/dev/null || { echo "fuzz: clang++ is not installed" >&2; exit 1; }
  CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DSUITE_BUILD_FUZZ=ON -DSUITE_BUILD_TESTS=OFF \
    -DSUITE_BUILD_BENCH=OFF >/dev/null
  names=(fuzz_intel_hex fuzz_srec fuzz_binary fuzz_jedec fuzz_pof fuzz_prg fuzz_pic_hex fuzz_settings fuzz_key_file)
  cmake --build "$build" -j "${SUITE_FUZZ_JOBS:-4}" --target "${names[@]}"
  targets=("${names[@]/#/$build/fuzz/}")
fi
for target in "${targets[@]}"; do
  t=$(basename "$target")
  out=$(dirname "$target")
  corpus=$(mktemp -d)
  cp "$top"/fuzz/corpus/* "$corpus"/
  echo "fuzz: $t for ${seconds}s"
  "$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=0 \
    -artifact_prefix="$out/$t-" "$corpus" 2>"$out/$t.log" || { tail -40 "$out/$t.log"; rm -rf "$corpus"; exit 1; }
  rm -rf "$corpus"
  grep -E '^Done|#[0-9]+.*DONE' "$out/$t.log" | tail -1 || true
done
echo "fuzz: every target ran ${seconds}s without a finding"
