#!/usr/bin/env bash
# Builds everything and runs every test.
#   scripts/test.sh              the plain build, in build/ (or $SUITE_BUILD_DIR)
#   scripts/test.sh --sanitize   with the address and undefined-behaviour sanitizers and the
#                                fuzz targets, in build-sanitize/ (or $SUITE_SANITIZE_DIR); any
#                                report fails
# SUITE_CONFIGURE: further cmake options (.ci/run's -DSUITE_WERROR=ON).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${SUITE_BUILD_DIR:-$top/build}
# shellcheck disable=SC2206
configure=(${SUITE_CONFIGURE:-})
case "${1:-}" in
  "") ;;
  --sanitize)
    build=${SUITE_SANITIZE_DIR:-$top/build-sanitize}
    # The fuzz run is the sanitizers' own; the benchmarks measure nothing here.
    configure+=(-DSUITE_SANITIZE=ON -DSUITE_BUILD_FUZZ=ON -DSUITE_BUILD_BENCH=OFF)
    # clang: gcc 12's undefined-behaviour checks reject the catalog's constant tables.
    export CXX=${CXX:-clang++}
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
    ;;
  *) echo "usage: scripts/test.sh [--sanitize]" >&2; exit 2 ;;
esac
SUITE_BUILD_DIR=$build SUITE_CONFIGURE="${configure[*]}" "$top/scripts/build.sh"
cd "$build"
ctest --output-on-failure -j "$(nproc)" --timeout 600
