#!/usr/bin/env bash
# peel22cv10 and peel18cv8 in a tmux pane, as a new user would: a PEEL22CV10Z map of
# 5873 random fuses jedutil made is programmed into four simulated parts ("OK ! " in the
# four columns), read back, saved (jedutil converts the file back to the same fuses)
# and run through the auto sequence; a part with a stuck cell in socket 4 shows its
# error in the leftmost column while the other three pass; peel18cv8 makes the same
# round trip with 2696 fuses.
#   peel.sh PATH-TO-peel22cv10 PATH-TO-peel18cv8
set -euo pipefail
export LC_ALL=C.UTF-8  # the pane's box characters count as one column each

cv10=${1:?usage: peel.sh PATH-TO-peel22cv10 PATH-TO-peel18cv8}
cv8=${2:?usage: peel.sh PATH-TO-peel22cv10 PATH-TO-peel18cv8}
for tool in tmux jedutil python3; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed: skipped"
    exit 77
  fi
done

socket="peel-$$"
work=$(mktemp -d)
pane=peel
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
keys() { tm send-keys -t "$pane" "$@"; }
. "$(dirname "${BASH_SOURCE[0]}")/jedec_steps.sh"

# The four socket columns of row 16 each start with TEXT.
four_columns() {
  local line
  line=$(screen | sed -n 17p)
  for column in 3 22 41 60; do
    [ "${line:$column:${#1}}" = "$1" ] || fail "\"$1\" at column $column of row 16"
  done
}

start() {
  tm kill-session -t "$pane" >/dev/null 2>&1 || true
  tm new-session -d -s "$pane" -x 80 -y 25 \
    "cd '$work' && LANG=C.UTF-8 DEVPROG_SIM_BREACH=stop DEVPROG_SIM_CHIP='$2' '$1'; echo exit=\$?; sleep 30"
  wait_for "Select function ?"
}

# Type 1 of the first maker: the PEEL22CV10Z.
select_z() {
  keys T
  wait_for "SELECT NUMBER ?"
  keys 1
  wait_for "TYPE: PEEL22CV10Z"
  keys Enter
  wait_for "Select function ?"
}

operation() {
  keys "$1"
  wait_for "$2"
  keys Y
}

random_map "$work/map.bin" "$work/map.jed" 5873 7

start "$cv10" ""
select_z
load_jedec map.jed
operation P "Ready to program (Y/<CR>)?"
wait_for "OK ! "
sleep 0.5
four_columns "OK ! "
screen | grep -qF "# 4                # 3                # 2                # 1" || fail "the socket header"
keys Enter
wait_for "Select function ?"
operation R "Ready to read (Y/<CR>)?"
wait_for "Read completed . "
keys Enter
wait_for "Select function ?"
save_jedec out.jed
wait_for "Select function ?"
same_fuses "$work/map.bin" "$work/out.jed"
operation A "Ready to start (Y/<CR>)?"
wait_for "Security OK . "
sleep 0.5
four_columns "Security OK . "
keys Enter
wait_for "Select function ?"
keys Q
wait_for "exit=0"

# A stuck cell in socket 4 where the map programs one: the first "0" fuse of the array.
stuck=$(python3 - "$work/map.bin" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()[4:]
first = next(i for i in range(5808) if not data[i // 8] >> (i % 8) & 1)
print(f"{first // 44}.{first % 44} {first // 44:03d} {first % 44:02d}")
PY
)
read -r cell term line <<<"$stuck"
start "$cv10" "peel22:z,z,z,z+stuck=$cell"
select_z
load_jedec map.jed
operation A "Ready to start (Y/<CR>)?"
wait_for "Security OK . "
sleep 0.5
# The text at (row, column) of the pane, rows and columns from 0.
at() {
  local line
  line=$(screen | sed -n "$(($1 + 1))p")
  printf '%s' "${line:$2:$3}"
}
[ "$(at 16 3 11)" = "Error at : " ] || fail "Error at : under # 4"
[ "$(at 17 3 17)" = "Product term: $term" ] || fail "Product term: $term under # 4"
[ "$(at 18 3 16)" = "Input   line: $line" ] || fail "Input   line: $line under # 4"
for column in 22 41 60; do
  [ "$(at 16 $column 14)" = "Security OK . " ] || fail "Security OK . at column $column"
done
keys Enter
wait_for "Select function ?"
keys Q
wait_for "exit=0"

random_map "$work/map8.bin" "$work/map8.jed" 2696 8
start "$cv8" ""
load_jedec map8.jed
operation P "Ready to program (Y/<CR>)?"
wait_for "OK ! "
sleep 0.5
four_columns "OK ! "
keys Enter
wait_for "Select function ?"
operation R "Ready to read (Y/<CR>)?"
wait_for " OK ! "
keys Enter
wait_for "Select function ?"
save_jedec out8.jed
wait_for "Select function ?"
same_fuses "$work/map8.bin" "$work/out8.jed"
keys Q
wait_for "exit=0"
echo "PASS: peel22cv10 program, read, save and auto on four parts, a stuck socket 4, and the peel18cv8 round trip in a terminal"
