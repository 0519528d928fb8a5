#!/usr/bin/env bash
# Configures and builds the suite into build/ (or $SUITE_BUILD_DIR).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${SUITE_BUILD_DIR:-$top/build}
"$top/scripts/ensure-packages.sh"
# SUITE_CONFIGURE: further cmake options (scripts/test.sh --sanitize).
# shellcheck disable=SC2086
cmake -S "$top" -B "$build" -G Ninja ${SUITE_CONFIGURE:-} >/dev/null
cmake --build "$build" -j "$(nproc)" "$@"
