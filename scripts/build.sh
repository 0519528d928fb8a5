#!/usr/bin/env bash
# Configures and builds the suite into build/ (or $SUITE_BUILD_DIR).
#   scripts/build.sh [BUILD ARGS...]             the programs, the tests and the benchmarks
#   scripts/build.sh --programs [BUILD ARGS...]  what building and running the programs needs
#       only (scripts/run.sh): the packages of packages-build.txt; a build folder configured
#       here first has no tests or benchmarks until the first full build
# BUILD ARGS go to `cmake --build` (`--target gal16v8-pld`).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${SUITE_BUILD_DIR:-$top/build}
lists=(build test)
configure=(-DSUITE_BUILD_TESTS=ON -DSUITE_BUILD_BENCH=ON)
if [[ ${1:-} == --programs ]]; then
  shift
  lists=(build)
  configure=()
  [[ -f $build/CMakeCache.txt ]] || configure=(-DSUITE_BUILD_TESTS=OFF -DSUITE_BUILD_BENCH=OFF)
fi
"$top/scripts/ensure-packages.sh" "${lists[@]}"
# SUITE_CONFIGURE: further cmake options (scripts/test.sh --sanitize), after the ones above.
# shellcheck disable=SC2086
cmake -S "$top" -B "$build" -G Ninja "${configure[@]}" ${SUITE_CONFIGURE:-} >/dev/null
cmake --build "$build" -j "$(nproc)" "$@"
