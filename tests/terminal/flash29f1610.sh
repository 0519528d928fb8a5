#!/usr/bin/env bash
# flash-29f1610 in a tmux pane: "MX29F1610(Page program)" on a blank simulated part, an
# Intel HEX file srec_cat made from 2 MB of random bytes, P, Y with "Programming
# now... ", " OK ! ", "Verifying now... ", " OK ! ", R reads it back and key 3 saves a
# binary equal to srec_cat's; then a part whose top group is protected answers P with
# " Protect bit programed ! " until N in the protection menu (S), after which P, Y
# programs it.
#   flash29f1610.sh PATH-TO-flash-29f1610
set -euo pipefail

program=${1:?usage: flash29f1610.sh PATH-TO-flash-29f1610}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux srec_cat cmp
pane_setup mx

srec_cat -generate 0 0x200000 -random -o "$work/img.bin" -binary
srec_cat "$work/img.bin" -binary -o "$work/img.hex" -intel -address-length=4

# The part $1 (empty: a blank part of the type), type 03.
start() {
  start_program "$program" DEVPROG_SIM_BREACH=stop "DEVPROG_SIM_CHIP='$1'"
  keys T
  wait_for "TYPE SELECT"
  keys 03 Enter
  wait_for "*TYPE: MX29F1610(Page program)"
  keys Enter
  wait_for "Select function ?"
}
program_part() {
  keys P
  wait_for "Ready to program (Y/Even/Odd/<CR>)?"
  keys Y
  wait_rows " OK ! " 2
  screen | grep -qF "Programming now... " || fail "the program step"
  screen | grep -qF "Verifying now... " || fail "the verify step"
  keys Escape
  wait_for "Select function ?"
}

start ""
load img.hex I
program_part
keys R
wait_for "Ready to read (Y/Even/Odd/<CR>)?"
keys Y
wait_for " OK ! "
keys Escape
wait_for "Select function ?"
keys 3
wait_for "File name:"
keys -l out.bin
keys Enter
wait_for "Start address"
keys Enter
wait_for "End address[1FFFFF]"
keys Enter
wait_for "Press any key to continue"
keys Enter
wait_for "Select function ?"
cmp "$work/out.bin" "$work/img.bin" || fail "the saved binary is srec_cat's"
keys Q
wait_for "exit=0"
tm kill-session -t "$pane"

start "mx29f1610:blank+protect=top"
load img.hex I
keys P
wait_for "Ready to program (Y/Even/Odd/<CR>)?"
keys Y
wait_for " Protect bit programed ! "
wait_for "Program error ! at"
keys Escape
wait_for "Select function ?"
keys S
wait_for "Select which number ?"
screen | grep -qF "3 : top    unprotect[000000-01FFFF]" || fail "the 16-Mbit choices"
keys N
# "ok" on row 19 of the window once both groups are unprotected.
for ((i = 0; i < 1200; i++)); do
  screen | sed -n 20p | grep -qF "ok" && break
  sleep 0.1
done
screen | sed -n 20p | grep -qF "ok" || fail "the unprotect's ok"
keys Enter
wait_for "Select function ?"
program_part
keys Q
wait_for "exit=0"
echo "PASS"
