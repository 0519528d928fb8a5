#!/usr/bin/env bash
# flash-28f400 in a tmux pane: AMD Am29F400B/AB* on a simulated part wired as wiring 2
# (the program finds it), an Intel HEX file srec_cat made from 512 KB of random bytes,
# P, Y with "Programming now... ", " OK ! ", "Verifying now... ", " OK ! ", R reads it
# back and key 3 saves a binary equal to srec_cat's; then INTEL TB/PA28F400BX/BV-B*
# (status register, BOOT block) programmed the same way and E, Y erasing every block,
# which a blank check then finds blank.
#   flash28f400.sh PATH-TO-flash-28f400
set -euo pipefail

program=${1:?usage: flash28f400.sh PATH-TO-flash-28f400}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux srec_cat cmp
pane_setup flash

srec_cat -generate 0 0x80000 -random -o "$work/img.bin" -binary
srec_cat "$work/img.bin" -binary -o "$work/img.hex" -intel -address-length=4

# Maker $2, type $3 on the part $1.
start() {
  start_program "$program" DEVPROG_SIM_BREACH=stop "DEVPROG_SIM_CHIP='$1'"
  keys M
  wait_for "Mfr. SELECT"
  keys "$2" Enter
  wait_for "*Mfr.: $4"
  keys Enter
  wait_for "Select function ?"
  keys T
  wait_for "TYPE SELECT"
  keys "$3" Enter
  wait_for "*TYPE: $5"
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

start "am29f400b+wiring=2" 01 05 AMD "Am29F400B/AB*"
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
wait_for "End address[07FFFF]"
keys Enter
wait_for "Press any key to continue"
keys Enter
wait_for "Select function ?"
cmp "$work/out.bin" "$work/img.bin" || fail "the saved binary is srec_cat's"
keys Q
wait_for "exit=0"
tm kill-session -t "$pane"

start "i28f400b" 00 02 INTEL "TB/PA28F400BX/BV-B*"
load img.hex I
program_part
keys E
wait_for "Ready to Erase (Y/<CR>)?"
keys Y
wait_for " OK !"
screen | grep -qF "Block : 7" || fail "all seven blocks"
keys Enter
wait_for "Select function ?"
keys B
wait_for "Ready to check (Y/<CR>)?"
keys Y
wait_for " OK !"
keys Escape
keys Q
wait_for "exit=0"
echo "PASS"
