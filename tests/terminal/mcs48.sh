#!/usr/bin/env bash
# 8748-mcu in a tmux pane on four simulated 8748H parts: T 1 selects the type, key 2
# loads a binary srec_cat made, P shows " %d: ok" for the four sockets after programming
# and after verifying, R reads socket 1 into a buffer loaded with zeros, key 3 saves the
# zone and cmp finds it equal to the file. Then with socket 3 empty: that socket fails
# at the file's first byte that is not FFh (an empty socket reads FFh) in the program
# and in the verify that follows, the others ok.
#   mcs48.sh PATH-TO-8748-mcu
set -euo pipefail

program=${1:?usage: mcs48.sh PATH-TO-8748-mcu}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux srec_cat cmp od
pane_setup mcs48

srec_cat -generate 0 0x400 -random -o "$work/img.bin" -binary
srec_cat -generate 0 0x400 -constant 0 -o "$work/zero.bin" -binary
first=$(od -An -v -tx1 "$work/img.bin" | awk '{ for (i = 1; i <= NF; i++) { if ($i != "ff") { printf "%04X", n; exit } n++ } }')

select_8748h() {
  keys T
  wait_for "SELECT NUMBER ?"
  keys 1
  wait_for "* TYPE: 8748H"
  keys Enter
  wait_for "Select function ?"
}
program_all() {
  keys P
  wait_for "Ready to program (Y/<CR>)?"
  keys Y
  wait_for "END"
}

start_program "$program"
select_8748h
load img.bin B
program_all
wait_rows ": ok              " 4
for s in 1 2 3 4; do
  screen | grep -qF "│ $s: ok              $s: ok" || fail "socket $s not ok after programming and verifying"
done
keys Enter
load zero.bin B
keys R
wait_for "Ready to read (Y/<CR>)?"
keys Y
wait_for "Read ok"
keys Enter
save_zone out.bin
keys Q
wait_for "exit=0"
cmp "$work/out.bin" "$work/img.bin" || fail "the saved binary is the programmed file"

start_program "$program" "DEVPROG_SIM_CHIP=8748h:blank,blank,-,blank"
select_8748h
load img.bin B
program_all
screen | grep -qF " 3 error at $first" || fail "socket 3 reports no error at $first"
for s in 1 2 4; do
  screen | grep -qF "│ $s: ok              $s: ok" || fail "socket $s not ok beside the empty socket"
done
screen | grep -qF " 3: error at $first" || fail "the empty socket's verify reports no error at $first"
keys Enter
keys Q
wait_for "exit=0"
echo "PASS"
