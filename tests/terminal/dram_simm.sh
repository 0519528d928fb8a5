#!/usr/bin/env bash
# dram-simm-test in a tmux pane on simulated modules: the type menu, a healthy 256K x 8
# module through the function test, a 4MB x 9 module through one loop pass stopped by
# ESC, the 8MB x 36 type kept across a restart and its data line 27 stuck low, and a
# 256K x 8 module with DRAM chip 8 stuck.
#   dram_simm.sh PATH-TO-dram-simm-test
set -euo pipefail

program=${1:?usage: dram_simm.sh PATH-TO-dram-simm-test}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
needs tmux
pane_setup dram
shows() { screen | grep -qF -- "$1" || fail "\"$1\" is not on the screen"; }
start() { start_program "$program" "DEVPROG_SIM_CHIP='$1'"; }
# A type chosen in the type menu, back at the main menu.
select_type() {
  keys T
  wait_for "Select which number ?"
  keys -l "$1"
  keys Enter
  wait_for "* TYPE: $2"
  keys Enter
  wait_for "Q. Quit"
}

# A fresh start: type 00 on RM1A with a healthy module.
start ""
shows "* TYPE: 256K x 8  (512x512)"
shows "ADAPTOR: -RM1A"
shows "Please use Adaptor -RM1A"

keys T
wait_for "Select which number ?"
for entry in "00. 256K x 8  (512x512)" "13. 512K x 36 (512x512x36x2)" "14. 2MB  x 32 (1024x1024x32x2)" \
  "17. 8MB  x 36 (2048x2048x36x2)"; do
  shows "$entry"
done
screen | sed -n 7p | grep -qF "14. 2MB" || fail "14 is not on row 6"
screen | sed -n 10p | grep -qF "17. 8MB" || fail "17 is not on row 9"
keys -l 00
keys Enter
wait_for "* TYPE: 256K x 8  (512x512)  "
keys Enter
wait_for "Select function ?"

keys F
wait_for "Ready to test (Y/<CR>)? "
keys Y
wait_for " OK ! "
shows "RAS   count: 0511"
shows "Error count: 0000"
keys Enter
wait_for "Select function ?"

# One loop pass of a 4MB x 9 module, stopped by ESC while it runs.
select_type 05 "4MB  x 9  (2048x2048)"
keys L
wait_for "Ready to test (Y/<CR>)? "
keys Y
wait_for "Function testing now"
keys Escape
wait_for " OK ! "
shows "Loop  count: 0001"
keys Enter
wait_for "Select function ?"

select_type 17 "8MB  x 36 (2048x2048x36x2)"
shows "ADAPTOR: -RM1B"
keys Q
wait_for "exit=0"
[ "$(sed -n 2p "$work/dram-simm-test.dat")" = "11" ] || fail "dram-simm-test.dat does not keep type 17: $(cat "$work/dram-simm-test.dat")"

# The type stays; its module has data line 27 stuck low.
start "simm:module+dq=27"
shows "* TYPE: 8MB  x 36 (2048x2048x36x2)"
keys F
wait_for "Ready to test (Y/<CR>)? "
keys Y
wait_for "Error bit: "
line=$(screen | sed -n 11p)
[[ "$line" =~ [^0-9]27\ +[^0-9]*$ ]] || fail "data line 27 alone is not named: $line"
keys Enter
wait_for "Select function ?"
keys Q
wait_for "exit=0"

# A 256K x 8 module whose DRAM chip 8 is bad.
printf 'E\n0\n' >"$work/dram-simm-test.dat"
start "simm:module+chip=8"
keys F
wait_for "Ready to test (Y/<CR>)? "
keys Y
wait_for "No.8 DRAM on Module is bad ..."
shows "Module's pins may be bad. "
keys Enter
wait_for "Select function ?"
keys Q
wait_for "exit=0"
echo "PASS"
