#!/usr/bin/env bash
# Runs every device benchmark of a Release build and prints one table: each case with its
# simulated time, wall time, the pulses the algorithm prescribes and the ratio of the
# simulated time to them, and whether it passed within its wall-time bound.
#   scripts/bench-table.sh                 the benchmarks in build-release/ (or $SUITE_BENCH_DIR)
#   scripts/bench-table.sh --steps         each case's breakdown by step under its row
# Builds nothing: configure with -DCMAKE_BUILD_TYPE=Release and build the bench_ targets first.
# The exit code is 1 when any case failed or went over its bound.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${SUITE_BENCH_DIR:-$top/build-release}/bench
steps=0
case "${1:-}" in
  "") ;;
  --steps) steps=1 ;;
  *) echo "usage: scripts/bench-table.sh [--steps]" >&2; exit 2 ;;
esac
[ -d "$dir" ] || { echo "no benchmarks in $dir" >&2; exit 2; }

status=0
printf '%-34s %-44s %14s %9s %14s %9s %s\n' benchmark case simulated_ms wall_s prescribed_ms ratio verdict
for bench in "$dir"/bench_*; do
  [ -x "$bench" ] || continue
  out=$("$bench" --benchmark_min_time=0 2>/dev/null) || status=1
  # Only the device benchmarks print a breakdown; the others have no row.
  printf '%s\n' "$out" | awk -v bench="$(basename "$bench")" -v steps="$steps" '
    /^(PASS|FAIL) .*: simulated / {
      verdict = $1
      name = $0; sub(/^(PASS|FAIL) /, "", name); sub(/: simulated .*/, "", name)
      match($0, /simulated [0-9.]+ ms/); sim = substr($0, RSTART + 10, RLENGTH - 13)
      match($0, /wall [0-9.]+ s/); wall = substr($0, RSTART + 5, RLENGTH - 7)
      match($0, /prescribed [0-9.]+ ms/); pre = substr($0, RSTART + 11, RLENGTH - 14)
      ratio = pre + 0 > 0 ? sprintf("%.2f", sim / pre) : "-"
      printf "%-34s %-44s %14s %9s %14s %9s %s\n", bench, name, sim, wall, pre, ratio, verdict
      next
    }
    steps && /^    / { print }'
done
exit $status
