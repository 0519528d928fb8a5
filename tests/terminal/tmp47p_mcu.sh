#!/usr/bin/env bash
# tmp47p-mcu in a tmux pane on simulated parts: the first type (TMP90PM40N/F) loads an
# image srec_cat generated, programs it (" OK ! " after the program and the verify),
# reads it back and saves the zone to a file srec_cmp finds equal to the loaded one; the
# TMP87P844N programs device 6000h-7FFFh from buffer E000h-FFFFh, which a read into a
# cleared buffer gives back; the speed menu's 1 makes the TMP91P640 an INTL type.
#   tmp47p_mcu.sh TMP47P-MCU
set -euo pipefail

program=${1:?usage: tmp47p_mcu.sh TMP47P-MCU}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux srec_cat srec_cmp
pane_setup tmp47p

srec_cat -generate 0 0x8000 -random -o "$work/any.bin" -binary
srec_cat -generate 0 0x10000 -random -o "$work/big.bin" -binary
srec_cat -generate 0 0x10000 -constant 0 -o "$work/zero.bin" -binary

program_zone() {
  keys P
  wait_for "Ready to program (Y/<CR>)?"
  keys Y
  wait_for "Verifying now..."
  wait_rows "│ OK ! " 2
  keys Enter
}
read_part() {
  keys R
  wait_for "Ready to read (Y/<CR>)?"
  keys Y
  wait_rows "│ OK ! " 1
  keys Enter
}
choose_type() {
  keys T
  wait_for "SELECT NUMBER ?"
  keys "$1" Enter
  wait_for "*TYPE:$2"
  keys Enter
  wait_for "Select function ?"
}

start_program "$program"
load any.bin B
program_zone
read_part
save_zone out.bin
keys Q
wait_for "exit=0"
srec_cmp "$work/any.bin" -binary "$work/out.bin" -binary || fail "TMP90PM40: the saved file is the loaded one"

start_program "$program"
choose_type 5 TMP87P844N
wait_for "Device start addr.: 06000"
load big.bin B
program_zone
wait_for "07FFF"
load zero.bin B
read_part
save_zone out844.bin
keys Q
wait_for "exit=0"
srec_cmp "$work/big.bin" -binary -crop 0xE000 0x10000 -offset -0xE000 "$work/out844.bin" -binary ||
  fail "TMP87P844N: device 6000h-7FFFh holds buffer E000h-FFFFh"

start_program "$program"
choose_type 1 TMP91P640
wait_for "*PGMSPEED: QUICK"
keys S
wait_for "SELECT NUMBER ?"
keys 1
wait_for "*PGMSPEED: INTL"
keys Enter
wait_for "Select function ?"
load any.bin B
program_zone
keys Q
wait_for "exit=0"
echo "PASS"
