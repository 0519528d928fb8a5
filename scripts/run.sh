#!/usr/bin/env bash
# Builds one program (its progress and any error shown) and starts it in this terminal,
# on the simulated programmer unless DEVPROG_PORT says otherwise.
#   scripts/run.sh PROGRAM [ARGS...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${SUITE_BUILD_DIR:-$top/build}
if [[ $# -lt 1 ]]; then
  echo "usage: scripts/run.sh PROGRAM [ARGS...]" >&2
  exit 2
fi
program=$1; shift
echo "run.sh: building $program in $build" >&2
if ! "$top/scripts/build.sh" --target "$program" >&2; then
  echo "run.sh: the build of $program failed (the errors are above)" >&2
  exit 1
fi
exe=$(find "$build/bin" "$build/tests/tools" -maxdepth 2 -type f -name "$program" -perm -u+x 2>/dev/null | head -n 1)
if [[ -z $exe ]]; then
  echo "run.sh: no program named $program" >&2
  exit 2
fi
exec "$exe" "$@"
