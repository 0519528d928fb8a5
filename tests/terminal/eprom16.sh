#!/usr/bin/env bash
# eprom16-40pin in a tmux pane as shipped (DEVPROG_SIM_CHIP unset): four blank M27C4002
# (256K words) in the sockets; a binary srec_cat made from 512 KB of random bytes is
# loaded, P programs and verifies it on all four ("Verify OK !" on each socket's line);
# a zero image is loaded over it, R reads socket 1 back and key 3 saves bytes 0 to
# 7FFFFh, a binary equal to the image.
#   eprom16.sh PATH-TO-eprom16-40pin
set -euo pipefail

program=${1:?usage: eprom16.sh PATH-TO-eprom16-40pin}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux srec_cat cmp
pane_setup eprom16

srec_cat -generate 0 0x80000 -random -o "$work/img.bin" -binary
srec_cat -generate 0 0x80000 -constant 0 -o "$work/zero.bin" -binary

start_program "$program" ""
screen | grep -qF "M27C4002" || fail "the first type is the M27C4002"
load img.bin B
keys P
wait_for "Ready to program (Y/Even/Odd/<CR>)?"
keys Y
wait_for "Program complete !"
[ "$(screen | grep -c "Verify OK !")" -eq 4 ] || fail "Verify OK ! on the line of each socket"
keys Enter
load zero.bin B
keys R
wait_for "Ready to read (Y/Even/Odd/<CR>)?"
keys Y
wait_for "Read ok"
keys Enter
wait_for "Select function ?"
save_zone out.bin "Ok !" 7FFFF "byte "
keys Q
wait_for "exit=0"
cmp "$work/out.bin" "$work/img.bin" || fail "the saved binary is the image"
echo "PASS"
