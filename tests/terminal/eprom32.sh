#!/usr/bin/env bash
# eprom-32pin in a tmux pane on four simulated blank 1-Mbit parts: an Intel HEX file
# srec_cat made from 128 KB of random bytes is loaded (the checksum is the file's byte
# sum), P shows "#n OK" in both columns, R reads, C finds no difference, and key 3 saves
# a binary equal to the image; then with socket 3 holding a bit that will not program,
# P shows "#3 Err 00010" in both columns.
#   eprom32.sh PATH-TO-eprom-32pin
set -euo pipefail

program=${1:?usage: eprom32.sh PATH-TO-eprom-32pin}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux srec_cat python3 cmp
pane_setup eprom

srec_cat -generate 0 0x20000 -random -o "$work/img.bin" -binary
srec_cat "$work/img.bin" -binary -o "$work/img.hex" -intel -address-length=3
python3 -c "import sys; open(sys.argv[1], 'wb').write(bytes(0x20000))" "$work/zero.bin"
sum=$(python3 -c "import sys; print('%04X' % (sum(open(sys.argv[1], 'rb').read()) & 0xFFFF))" "$work/img.bin")

start() { start_program "$program" "DEVPROG_SIM_CHIP='$1'"; }
program() {
  keys P
  wait_for "Ready to program (Y/<CR>)?"
  keys Y
  # Socket 4's result in the verify column is the last thing drawn (up to 120 s: a loaded
  # machine or a sanitizer build programs 128 KB slowly).
  local i
  for ((i = 0; i < 1200; i++)); do
    [ "$(screen | grep -o '#4 ' | wc -l)" -ge 2 ] && return 0
    sleep 0.1
  done
  fail "socket 4's verify result never showed"
}

start ""
load img.hex I
screen | grep -qF "BYTE Check Sum  : $sum" || fail "the zone's sum is the file's byte sum $sum"
program
for s in 1 2 3 4; do
  [ "$(screen | grep -o "#$s OK" | wc -l)" -eq 2 ] || fail "#$s OK in the program and verify columns"
done
keys Enter
keys R
wait_for "Ready to read (Y/<CR>)?"
keys Y
wait_for "Read ok"
keys Enter
keys C
wait_for "Ready to compare (Y/<CR>)?"
keys Y
wait_for "Compare ok"
keys Enter
wait_for "Select function ?"
keys 3
wait_for "File name:"
keys -l out.bin
keys Enter
wait_for "Start address"
keys Enter
wait_for "End address"
keys Enter
wait_for "Ok !"
keys Enter
keys Q
wait_for "exit=0"
cmp "$work/out.bin" "$work/img.bin" || fail "the saved binary is the image"
tm kill-session -t "$pane"

start "eprom32:eprom,eprom,eprom+stuck=16.0,eprom"
load zero.bin B
program
[ "$(screen | grep -o '#3 Err 00010' | wc -l)" -eq 2 ] || fail "#3 Err 00010 in both columns"
for s in 1 2 4; do
  screen | grep -qF "#$s Ok              #$s OK" || fail "socket $s Ok and OK"
done
keys Enter
keys Q
wait_for "exit=0"
echo "PASS"
