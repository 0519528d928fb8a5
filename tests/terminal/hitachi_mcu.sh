#!/usr/bin/env bash
# hd4074418-mcu, hd4074-mcu, hd647180-mcu, hd63701-mcu and tmp47p20x-mcu in a tmux pane on
# simulated parts of their first types. Each loads an image srec_cat generated (the
# HMCS400 images with bits 5-7 set), programs it (" OK ! " or "Program ok" and "Verify
# ok"), reads the part back (R) and saves the zone (key 3) to a file that srec_cmp finds
# equal to the loaded one. tmp47p20x-mcu's P names the missing size and sets no level
# or supply switch (port trace).
#   hitachi_mcu.sh DIR-OF-THE-EXECUTABLES
set -euo pipefail

bin=${1:?usage: hitachi_mcu.sh DIR-OF-THE-EXECUTABLES}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux srec_cat srec_cmp
pane_setup hitachi

srec_cat -generate 0 0x4000 -random -o "$work/any.bin" -binary
srec_cat "$work/any.bin" -binary -or 0xE0 -o "$work/five.hex" -intel -address-length=2
srec_cat "$work/any.bin" -binary -or 0xE0 -o "$work/five.bin" -binary
srec_cat -generate 0 0x1000 -random -o "$work/small.hex" -intel -address-length=2

# P, Y: PASS on two rows (after the program and after the verify).
program() {
  keys P
  wait_for "Ready to program (Y/<CR>)?"
  keys Y
  wait_for "Verifying now..."
  wait_rows "$1" 2
  keys Enter
}
read_part() {
  keys R
  wait_for "Ready to read (Y/<CR>)?"
  keys Y
  wait_for "$1"
  keys Enter
}
# round_trip IMAGE B|I PASS READ-PASS OUT: loads, programs, reads back, saves and quits.
round_trip() {
  load "$1" "$2"
  program "$3"
  read_part "$4"
  save_zone "$5"
  keys Q
  wait_for "exit=0"
}

start_program "$bin/hd4074418-mcu"
round_trip five.hex I "│ OK ! " "│ OK ! " out418.bin
srec_cmp "$work/five.hex" -intel "$work/out418.bin" -binary || fail "hd4074418-mcu: the saved file is the loaded one"

start_program "$bin/hd4074-mcu"
round_trip five.bin B "│ OK ! " "│ OK ! " out4074.bin
srec_cmp "$work/five.bin" -binary "$work/out4074.bin" -binary || fail "hd4074-mcu: the saved file is the loaded one"

start_program "$bin/hd647180-mcu"
round_trip any.bin B "│ OK ! " "│ OK ! " out180.bin
srec_cmp "$work/any.bin" -binary "$work/out180.bin" -binary || fail "hd647180-mcu: the saved file is the loaded one"

start_program "$bin/hd63701-mcu"
load small.hex I
keys P
wait_for "Ready to program (Y/<CR>)?"
keys Y
wait_for "Program ok"
wait_for "Verify ok"
keys Enter
read_part "Read ok"
save_zone out637.bin
keys Q
wait_for "exit=0"
srec_cmp "$work/small.hex" -intel "$work/out637.bin" -binary || fail "hd63701-mcu: the saved file is the loaded one"

start_program "$bin/tmp47p20x-mcu" "DEVPROG_PORT_TRACE='$work/trace.txt'"
keys P
wait_for "Ready to program (Y/<CR>)?"
keys Y
wait_for "Type size not known: refused"
keys Enter
keys Q
wait_for "exit=0"
# No level or supply switch was ever set (E7h and F6h also serve the start-up's model check).
set_levels=$(awk '$2 == "2E0" { code = $3 } $2 == "2E2" && $3 != "00" && code ~ /^(E5|E6|E8|E9|EA|EB|EC|ED|EE|F0|F1|F2|F3|F4|F5)$/ { print code }' \
  "$work/trace.txt" | sort -u)
[ -z "$set_levels" ] || fail "tmp47p20x-mcu's refused program set latches $set_levels"
echo "PASS"
