#!/usr/bin/env bash
# st62t-mcu in a tmux pane. On a simulated blank ST62T/E15 an Intel HEX file srec_cat made
# for 800h-FFFh is programmed (P, Y: "Program ok", "Verify ok"), the buffer is loaded with
# zeros, R reads the part back and key 3 saves a binary that srec_cmp finds equal to the
# file on the programmed addresses and zero below 880h and in the reserved areas. With an
# ST62T/E65B, A programs and verifies code, data EEPROM and option byte.
#   st62t.sh PATH-TO-st62t-mcu
set -euo pipefail

program=${1:?usage: st62t.sh PATH-TO-st62t-mcu}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux srec_cat srec_cmp
pane_setup st62t

srec_cat -generate 0x800 0x1000 -random -o "$work/img.hex" -intel -address-length=2
srec_cat -generate 0x800 0x1000 -constant 0 -o "$work/zero.hex" -intel -address-length=2
srec_cat -generate 0 0x1000 -random -o "$work/img4k.hex" -intel -address-length=2

go() {
  keys "$1"
  wait_for "$2"
  keys Y
}

start_program "$program" DEVPROG_SIM_CHIP=
load img.hex I 2
go P "Ready to program (Y/<CR>)?"
wait_for "Verify ok"
screen | grep -qF "Program ok" || fail "\"Program ok\" before the verify"
keys Enter
load zero.hex I 2
go R "Ready to read (Y/<CR>)?"
wait_for "Read ok"
keys Enter
save_zone out.bin
# The programmed addresses hold the file; nothing was programmed below 880h or in the
# reserved areas (an erased byte reads 00h).
programmed=(-crop 0x880 0xFA0 0xFF0 0xFF8 0xFFC 0x1000)
reserved=(-crop 0x800 0x880 0xFA0 0xFF0 0xFF8 0xFFC)
srec_cmp "$work/out.bin" -binary -offset 0x800 "${programmed[@]}" "$work/img.hex" -intel "${programmed[@]}" ||
  fail "the part holds the file on the programmed addresses"
srec_cmp "$work/out.bin" -binary -offset 0x800 "${reserved[@]}" "$work/zero.hex" -intel "${reserved[@]}" ||
  fail "nothing programmed below 880h or in the reserved areas"

keys T
wait_for "SELECT NUMBER ?"
keys 2
wait_for "* TYPE: ST62T/E65B"
keys Enter
wait_for "Select function ?"
load img4k.hex I 2
wait_for "E. EEPROM Program"
go A "Ready to start (Y/<CR>)?"
wait_for "Programming option byte now..."
wait_for "program ok"
screen | grep -qF "Verify ok" || fail "code and EEPROM verified before the option byte"
keys Enter
keys Q
wait_for "exit=0"
echo "PASS"
