#!/usr/bin/env bash
# 87c196-mcu in a tmux pane on a simulated 87C196KR: T 9 selects it, key 2 loads an Intel
# HEX image at 2000h (srec_cat -offset; FFh in the reserved window 205Eh-207Fh, which is
# never programmed), P shows "Program ok" and "Verify ok", R reads the part back into a
# buffer loaded with zeros, key 3 saves the zone and srec_cmp finds it equal.
#   mcs96.sh PATH-TO-87c196-mcu
set -euo pipefail

program=${1:?usage: mcs96.sh PATH-TO-87c196-mcu}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux srec_cat srec_cmp
pane_setup mcs96

srec_cat -generate 0 0x4000 -random -offset 0x2000 -exclude 0x205E 0x2080 \
  -generate 0x205E 0x2080 -constant 0xFF -o "$work/img.hex" -intel
srec_cat -generate 0x2000 0x6000 -constant 0 -o "$work/zero.hex" -intel

# Key 2's load of an Intel HEX file, the bytes it leaves out FFh.
load_hex() {
  keys 2
  wait_for "File name:"
  keys -l "$1"
  keys Enter
  wait_for "<I>ntel HEX ?"
  keys I
  wait_for "Unused bytes will be"
  keys 2
  wait_for "Ok !"
  keys Enter
  wait_for "Select function ?"
}

start_program "$program"
keys T
wait_for "SELECT NUMBER ?"
keys 9
wait_for "* TYPE: 87C196KR"
keys Enter
wait_for "Select function ?"
load_hex img.hex
keys P
wait_for "Ready to program (Y/<CR>)?"
keys Y
wait_for "Verify ok"
screen | grep -qF "│Program ok" || fail "\"Program ok\" after programming"
keys Enter
load_hex zero.hex
keys R
wait_for "Ready to read (Y/<CR>)?"
keys Y
wait_for "Read ok"
keys Enter
keys 3
wait_for "File name:"
keys -l out.bin
keys Enter
wait_for "Start address (2000)"
keys Enter
wait_for "End   address (5FFF)"
keys Enter
wait_for "Saving now..."
for _ in $(seq 120); do
  [ "$(stat -c %s "$work/out.bin" 2>/dev/null || echo 0)" -eq 16384 ] && break
  sleep 1
done
keys Enter
keys Q
wait_for "exit=0"
srec_cmp "$work/img.hex" -intel "$work/out.bin" -binary -offset 0x2000 || fail "the saved zone holds the HEX image"
echo "PASS"
