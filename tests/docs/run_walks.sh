#!/usr/bin/env bash
# Runs every ```walk block of a family guide as a terminal test: each block is a bash
# fragment over tests/terminal/tmux_pane.sh (start_program, keys, wait_for, screen,
# fail, ...), run in a fresh scratch directory ($work, also the current directory) with
# the programs' directory in $bin. A guide without a walk block fails.
#   run_walks.sh GUIDE.md BIN-DIR
set -euo pipefail

guide=${1:?usage: run_walks.sh GUIDE.md BIN-DIR}
bin=$(cd "${2:?usage: run_walks.sh GUIDE.md BIN-DIR}" && pwd)
pane_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")/../terminal" && pwd)/tmux_pane.sh
scripts=$(mktemp -d)
trap 'rm -rf "$scripts"' EXIT

awk -v dir="$scripts" '
  /^```walk[[:space:]]*$/ { n++; file = sprintf("%s/walk-%02d.sh", dir, n); inside = 1; next }
  inside && /^```[[:space:]]*$/ { inside = 0; close(file); next }
  inside { print > file }
  END { if (inside) { print "unterminated walk block" > "/dev/stderr"; exit 2 } }
' "$guide"

shopt -s nullglob
blocks=("$scripts"/walk-*.sh)
[ ${#blocks[@]} -gt 0 ] || { echo "$guide: no walk block"; exit 1; }

status=0
for block in "${blocks[@]}"; do
  name=$(basename "$block" .sh)
  echo "== $guide: $name"
  set +e
  bash -c 'set -euo pipefail; bin=$1; . "$2"; pane_setup "guide-$3"; cd "$work"; . "$4"' \
    walk "$bin" "$pane_lib" "$name" "$block"
  rc=$?
  set -e
  case $rc in
    0) ;;
    77) [ $status -eq 0 ] && status=77 ;;
    *) echo "$guide: $name failed ($rc)"; status=1 ;;
  esac
done
exit $status
