#!/usr/bin/env bash
# upd75p-mcu in a tmux pane on a simulated uPD75P116: T 2 selects it, key 2 loads an
# Intel HEX file srec_cat made, P shows "Program ok !" and "Verify ok !", R reads the
# part back into a buffer loaded with zeros (" OK ! "), key 3 saves the zone and
# srec_cmp finds it equal to the HEX file.
#   upd75p.sh PATH-TO-upd75p-mcu
set -euo pipefail

program=${1:?usage: upd75p.sh PATH-TO-upd75p-mcu}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux srec_cat srec_cmp
pane_setup upd75p

srec_cat -generate 0 0x4000 -random -o "$work/img.hex" -intel -address-length=2
srec_cat -generate 0 0x4000 -constant 0 -o "$work/zero.bin" -binary

start_program "$program"
keys T
wait_for "SELECT NUMBER ?"
keys 2 Enter
wait_for "*TYPE: uPD75P116CW/GF"
keys Enter
wait_for "Select function ?"
load img.hex I 2
keys P
wait_for "Ready to program (Y/<CR>)?"
keys Y
wait_for "Verify ok !"
screen | grep -qF "│Program ok !" || fail "\"Program ok !\" after programming"
keys Enter
load zero.bin B
keys R
wait_for "Ready to read (Y/<CR>)?"
keys Y
wait_for "│ OK ! "
keys Enter
save_zone out.bin
keys Q
wait_for "exit=0"
srec_cmp "$work/img.hex" -intel "$work/out.bin" -binary || fail "the saved file holds the HEX file's bytes"
echo "PASS"
