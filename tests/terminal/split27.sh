#!/usr/bin/env bash
# eprom-27c512 in a tmux pane on four simulated blank parts of the selected type: type 9
# (x256, a 27256), L then 1 (Split 2), an Intel HEX file srec_cat made from 64 KB of
# random bytes, P, Y programs sockets 1 and 2; R reads each socket and key 3 saves it:
# srec_cat's -split 2 0 and -split 2 1 halves; H (shuffle read) over a cleared buffer
# rebuilds the image and the saved file equals it.
#   split27.sh PATH-TO-eprom-27c512
set -euo pipefail

program=${1:?usage: split27.sh PATH-TO-eprom-27c512}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux srec_cat python3 cmp
pane_setup split27

srec_cat -generate 0 0x10000 -random -o "$work/img.bin" -binary
srec_cat "$work/img.bin" -binary -o "$work/img.hex" -intel
srec_cat "$work/img.bin" -binary -split 2 0 -o "$work/even.bin" -binary
srec_cat "$work/img.bin" -binary -split 2 1 -o "$work/odd.bin" -binary
python3 -c "import sys; open(sys.argv[1], 'wb').write(bytes(0x10000))" "$work/zero.bin"

start_program "$program" DEVPROG_SIM_BREACH=stop "DEVPROG_SIM_CHIP=''"
keys T
wait_for "TYPE SELECT"
keys 9
wait_for "*TYPE:x256"
keys Enter
keys L
wait_for "Select which mode ?"
keys 1
wait_for "Split 2"
keys Enter
wait_for "Select function ?"
load img.hex I
keys P
wait_for "Ready to program (Y/<CR>)?"
keys Y
wait_for "#2 Verify OK ! "
for n in 1 2; do
  screen | grep -qF "#$n Program OK ! " || fail "socket $n programmed"
  screen | grep -qF "#$n Verify OK ! " || fail "socket $n verified"
done
screen | grep -qF "#3 " && fail "socket 3 takes no part in Split 2"
keys Enter
wait_for "Select function ?"

# Each socket read on its own: the halves srec_cat's -split gives.
for n in 1 2; do
  keys R
  wait_for "Ready to read (Y(1)/2/3/4/<CR>)?"
  keys $n
  wait_for " OK ! "
  keys Enter
  wait_for "Select function ?"
  save_zone "s$n.bin" "Press any key to continue" 7FFF
done
cmp "$work/s1.bin" "$work/even.bin" || fail "socket 1 holds the even bytes"
cmp "$work/s2.bin" "$work/odd.bin" || fail "socket 2 holds the odd bytes"

load zero.bin B
keys H
wait_for "Ready to shuffle (Y/CR)?"
keys Y
wait_for " OK ! "
keys Enter
wait_for "Select function ?"
save_zone whole.bin
cmp "$work/whole.bin" "$work/img.bin" || fail "the shuffle read rebuilds the image"
keys Q
wait_for "exit=0"
echo "PASS"
