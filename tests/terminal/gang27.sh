#!/usr/bin/env bash
# 27c512-gang in a tmux pane on four simulated blank parts of the selected type: type 9
# (x256, a 27256 at QUICK), an Intel HEX file srec_cat made from 32 KB of random bytes
# (the zone's sum is the file's byte sum), P, Y with " OK !" and " # n  OK" for every
# socket, R with 3 reads socket 3, key 3 saves a binary equal to srec_cat's, and S
# chooses NORMAL then QUICK with its levels; then a socket with a stubborn bit fails the
# verify with its address while the others pass.
#   gang27.sh PATH-TO-27c512-gang
set -euo pipefail

program=${1:?usage: gang27.sh PATH-TO-27c512-gang}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux srec_cat python3 cmp
pane_setup gang

srec_cat -generate 0 0x8000 -random -o "$work/img.bin" -binary
srec_cat "$work/img.bin" -binary -o "$work/img.hex" -intel
python3 -c "import sys; open(sys.argv[1], 'wb').write(bytes(0x8000))" "$work/zero.bin"
sum=$(python3 -c "import sys; print('%04X' % (sum(open(sys.argv[1], 'rb').read()) & 0xFFFF))" "$work/img.bin")

start() {
  start_program "$program" DEVPROG_SIM_BREACH=stop "DEVPROG_SIM_CHIP='$1'"
  keys T
  wait_for "TYPE SELECT"
  keys 9 Enter
  wait_for "*TYPE:x256"
  keys Enter
  wait_for "Select function ?"
}
program() {
  keys P
  wait_for "Ready to program (Y/<CR>)?"
  keys Y
  wait_for " # 4  "
}

start ""
load img.hex I
screen | grep -qF "Check Sum  :  $sum" || fail "the zone's sum is the file's byte sum $sum"
program
screen | grep -qF "│ OK !" || fail "the program pass is OK"
for s in 1 2 3 4; do
  screen | grep -qF " # $s  OK" || fail "socket $s verified"
done
keys Enter
keys R
wait_for "Ready to read (Y(1)/2/3/4/<CR>)?"
keys 3
wait_for " OK ! "
keys Enter
wait_for "Select function ?"
keys 3
wait_for "File name:"
keys -l out.bin
keys Enter
wait_for "Start address"
keys Enter
wait_for "End address[7FFF]"
keys Enter
wait_for "Press any key to continue"
keys Enter
wait_for "Select function ?"
cmp "$work/out.bin" "$work/img.bin" || fail "the saved binary is srec_cat's"
keys S
wait_for "SELECT NUMBER ?"
keys 0
wait_for "*PGMSPEED:NORMAL"
keys 2
wait_for "*PGMSPEED:QUICK"
screen | grep -qF "*VPP :12.75V" || fail "QUICK at 12.75 V"
screen | grep -qF "  *VCP :6.25V" || fail "QUICK at Vcc 6.25 V"
keys Enter
keys Q
wait_for "exit=0"
tm kill-session -t "$pane"

start "27c256:eprom,eprom+stuck=16.0,eprom,eprom"
load zero.bin B
program
screen | grep -qF " # 2  error at 0010" || fail "socket 2 fails programming at 0010"
for s in 1 3 4; do
  screen | grep -qF " # $s  OK" || fail "socket $s verified"
done
keys Enter
keys Q
wait_for "exit=0"
echo "PASS"
