#!/usr/bin/env bash
# cop8sa-mcu in a tmux pane on a simulated blank part of the selected type. COP8SAC740 is
# selected; an Intel HEX file srec_cat made from a random 4 KB image with the ECON byte
# and the eight UES bytes after it is loaded; P, Y shows "EPROM SIZE : 4 K", "Program ok"
# and "Verify ok"; zeros are loaded, R reads the part back and key 3 saves a binary equal
# to srec_cat's input. Key E then reads ECON, edits it and programs ECON alone, then the
# first UES byte likewise (43h to 47h: a one-time-programmable byte only gains bits).
#   cop8sa.sh PATH-TO-cop8sa-mcu
set -euo pipefail

program=${1:?usage: cop8sa.sh PATH-TO-cop8sa-mcu}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux srec_cat cmp
pane_setup cop8sa

head -c 4096 /dev/urandom > "$work/img.bin"
printf '\004COP8SA-1' >> "$work/img.bin"   # ECON 04h (128-byte RAM, watchdog off), the UES
srec_cat "$work/img.bin" -binary -o "$work/img.hex" -intel
head -c 4105 /dev/zero > "$work/zero.bin"

go() {
  keys "$1"
  wait_for "$2"
  keys Y
}
econ_entry() {
  keys "$1"
  wait_for "$2"
}

start_program "$program" DEVPROG_SIM_CHIP=
keys T
wait_for "SELECT NUMBER ?"
keys 1 Enter
wait_for "SELECT NUMBER ?"
keys Enter
wait_for "Please use ADAPTER -COP8SAX-D40"
load img.hex I
go P "Ready to program (Y/<CR>)?"
wait_for "Verify ok"
screen | grep -qF "EPROM SIZE : 4 K" || fail "\"EPROM SIZE : 4 K\" before the program step"
screen | grep -qF "Program ok" || fail "\"Program ok\" before the verify"
keys Enter
load zero.bin B
go R "Ready to read (Y/<CR>)?"
wait_for "Read ok"
keys Enter
save_zone out.bin
cmp "$work/out.bin" "$work/img.bin" || fail "the saved binary is srec_cat's input"

keys E
wait_for "SELECT NUMBER ( (1 - 6) /<CR> )?"
econ_entry 2 "Read ok"
econ_entry 1 "input ECON bits"
keys -l 45
keys Enter
wait_for "current ECON bits : 45"
econ_entry 3 " Program ok"
econ_entry 4 "Edit UES Data"
keys -l 47   # an OTP byte only gains bits: 43h becomes 47h
keys Enter
econ_entry 6 " Program ok"
econ_entry 5 "ASCII"
wait_for "47  4F  50  38"
keys Escape
wait_for "Select function ?"
keys Q
wait_for "exit=0"
echo "PASS"
