#!/usr/bin/env bash
# Builds the suite and starts one program in this terminal on the simulated programmer.
#   scripts/run.sh PROGRAM [ARGS...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${SUITE_BUILD_DIR:-$top/build}
if [[ $# -lt 1 ]]; then
  echo "usage: scripts/run.sh PROGRAM [ARGS...]" >&2
  exit 2
fi
program=$1; shift
"$top/scripts/build.sh" >/dev/null
exe=$(find "$build/bin" "$build/tests/tools" -maxdepth 2 -type f -name "$program" -perm -u+x 2>/dev/null | head -n 1)
if [[ -z $exe ]]; then
  echo "no program named $program" >&2
  exit 2
fi
exec "$exe" "$@"
