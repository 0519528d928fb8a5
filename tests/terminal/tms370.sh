#!/usr/bin/env bash
# tms370-mcu in a tmux pane: with an empty socket P, 2, Y gives the device error and no
# "OK !"; on a simulated blank TMS370C758A (T, 2, Enter) an Intel HEX file srec_cat made
# for 2000h-9FFFh is programmed (P, 2, Y: "OK !" after programming and both verifies);
# the buffer is then loaded with zeros, R reads the part back, and key 3 saves a binary
# of 2000h-9FFFh equal to srec_cat's binary of the file.
#   tms370.sh PATH-TO-tms370-mcu
set -euo pipefail

program=${1:?usage: tms370.sh PATH-TO-tms370-mcu}
for tool in tmux srec_cat cmp; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed: skipped"
    exit 77
  fi
done

socket="tms370-$$"
work=$(mktemp -d)
pane=tms370
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
keys() { tm send-keys -t "$pane" "$@"; }
# Waits up to 240 s for a text: a whole-part operation runs long in a sanitizer build.
wait_long() {
  local i
  for ((i = 0; i < 2400; i++)); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "\"$1\" never showed"
}

srec_cat -generate 0x2000 0xA000 -random -o "$work/img.hex" -intel
srec_cat "$work/img.hex" -intel -offset -0x2000 -o "$work/img.bin" -binary
srec_cat -generate 0x2000 0xA000 -constant 0 -o "$work/zero.hex" -intel

start() {
  tm new-session -d -s "$pane" -x 80 -y 25 \
    "cd '$work' && LANG=C.UTF-8 DEVPROG_SIM_CHIP='$1' '$program'; echo exit=\$?; sleep 30"
  wait_for "Select function ?"
}
load_hex() {
  keys 2
  wait_for "File name:"
  keys -l "$1"
  keys Enter
  wait_for "<B>in,<I>ntel HEX"
  keys I
  wait_for "File start seg."
  keys Enter
  wait_for "Don't care"
  keys 2
  wait_for "Ok !"
  keys Enter
  wait_for "Select function ?"
}
program_eprom() {
  keys P
  wait_for "Choose Rom Type"
  keys 2
  wait_for "Ready to program (Y/<CR>)?"
  keys Y
  wait_long "$1"
  sleep 0.5
}

start none
program_eprom "Error while accessing Device!"
screen | grep -qF "OK !" && fail "no OK ! for an empty socket"
keys Escape
keys Q
wait_for "exit=0"
tm kill-session -t "$pane"

start ""
keys T
wait_for "SELECT NUMBER ?"
keys 2 Enter
wait_for "TYPE: TMS370C758A"
keys Enter
wait_for "Select function ?"
load_hex img.hex
program_eprom "High voltage verifying now"
for ((i = 0; i < 2400; i++)); do
  [ "$(screen | grep -c 'OK !')" -ge 3 ] && break
  sleep 0.1
done
[ "$(screen | grep -c 'OK !')" -eq 3 ] || fail "OK ! after programming and both verifies"
screen | grep -qF "Programming now..." || fail "Programming now..."
screen | grep -qF "Low voltage verifying now..." || fail "Low voltage verifying now..."
keys Escape
wait_for "Select function ?"
load_hex zero.hex
keys R
wait_for "Ready to read (Y/<CR>)?"
keys Y
wait_long "OK !"
keys Escape
wait_for "Select function ?"
keys 3
wait_for "File name:"
keys -l out.bin
keys Enter
wait_for "Start address"
keys -l 2000
keys Enter
wait_for "End address"
keys -l 9FFF
keys Enter
wait_for "Ok !"
keys Enter
keys Q
wait_for "exit=0"
cmp "$work/out.bin" "$work/img.bin" || fail "the saved binary is srec_cat's binary of the file"
echo "PASS"
