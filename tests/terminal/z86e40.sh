#!/usr/bin/env bash
# z86e40-mcu in a tmux pane. With an empty socket and a buffer of zeros P, Y gives the
# program error at 0000 and no "Program ok". On a simulated blank Z86E40 an Intel HEX file srec_cat made for
# 0-FFFh is programmed (P, Y: "Program ok", "Verify ok"), the buffer is loaded with
# zeros, R reads the part back, key 3 saves a binary equal to srec_cat's binary of the
# file; L then sets the lock bit.
#   z86e40.sh PATH-TO-z86e40-mcu
set -euo pipefail

program=${1:?usage: z86e40.sh PATH-TO-z86e40-mcu}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux srec_cat cmp
pane_setup z86e40

srec_cat -generate 0 0x1000 -random -o "$work/img.hex" -intel -address-length=2
srec_cat "$work/img.hex" -intel -o "$work/img.bin" -binary
srec_cat -generate 0 0x1000 -constant 0 -o "$work/zero.hex" -intel -address-length=2

go() {
  keys "$1"
  wait_for "$2"
  keys Y
}

# Zeros: an empty socket reads FFh, so a random first byte of FFh would program "fine".
start_program "$program" DEVPROG_SIM_CHIP=none
load zero.hex I 2
go P "Ready to program (Y/<CR>)?"
wait_for "Program error ! at 0000"
screen | grep -qF "Program ok" && fail "no \"Program ok\" on an empty socket"
keys Enter
keys Q
wait_for "exit=0"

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
go L "Ready to program (Y/<CR>)?"
wait_for "Programming now..."
wait_for "│ok"
keys Enter
keys Q
wait_for "exit=0"
cmp "$work/out.bin" "$work/img.bin" || fail "the saved binary is the programmed file"
echo "PASS"
