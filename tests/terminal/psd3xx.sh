#!/usr/bin/env bash
# psd3xx-periph in a tmux pane on a simulated PSD301: maker WSI, the type menu's two
# columns side by side, type PSD301, an Intel HEX file srec_cat made from random EPROM
# bytes and configuration bytes loaded and saved; P shows every area's program and
# verify line, R the read lines, a second save equals the first, C "Compare ok"; E with
# ACR byte 3 set to 05 shows the SECA warning.
#   psd3xx.sh PATH-TO-PROGRAM
set -euo pipefail

program=${1:?usage: psd3xx.sh PATH-TO-PROGRAM}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux srec_cat cmp
pane_setup psd3xx

# The EPROM, the PAD cells after the 64 that are never programmed, the ACR bytes with
# SECA 1, the PORT bytes.
srec_cat -generate 0 0x8000 -random -generate 0x8040 0x81C0 -random \
  -generate 0x81D0 0x81D4 -repeat-data 0x05 0x07 0x0B 0x07 \
  -generate 0x81E0 0x81E5 -repeat-data 0x12 0x34 0x56 0x78 0x05 \
  -o "$work/img.hex" -intel -address-length=3

start_program "$program" "XDG_RUNTIME_DIR='$work'"
keys M
wait_for "SELECT NUMBER ?"
keys 0 Enter
wait_for "Select function ?"
keys T
wait_for "SELECT NUMBER ?"
# The second column from row 10 beside the first, at column 58.
screen | sed -n 11p | grep -qF "│ 0.PSD301        A.PSD303L            │" || fail "type A at row 10, column 58"
screen | sed -n 18p | grep -qF "│ 7.PSD311L       H.ZPSD313V           │" || fail "type H at row 17, column 58"
keys 0 Enter
wait_for "* TYPE: PSD301"
wait_for "Select function ?"

keys 2
wait_for "File name:"
keys -l img.hex
keys Enter
wait_for "<B>in,<I>ntel HEX"
keys I
wait_for "Don't care"
keys 1
wait_for "Ok !"
keys Enter
wait_for "Select function ?"
save_zone first.bin

keys P
wait_for "Ready to program (Y/<CR>)?"
keys Y
wait_for "ACR Program................... [ OK ]"
wait_rows "       Verify................. [ OK ]" 4
for line in "EPROM Program................. [ OK ]" "PAD Program................... [ OK ]" \
  "PORT Program.................. [ OK ]"; do
  screen | grep -qF "$line" || fail "$line"
done
keys Escape
keys R
wait_for "Ready to read (Y/<CR>)?"
keys Y
wait_for "PORT Read..................... [ OK ]"
screen | grep -qF "EPROM Read ................... [ OK ]" || fail "EPROM Read"
keys Escape
wait_for "Select function ?"
save_zone second.bin
cmp "$work/first.bin" "$work/second.bin" || fail "the second save equals the first"

keys C
wait_for "Ready to compare (Y/<CR>)?"
keys Y
wait_for "Compare ok"
keys Escape
wait_for "Select function ?"

keys E
wait_for "Select which number (1/2/3/<CR>)?"
keys 2
wait_for "select number to edit"
keys 3
wait_for "value change"
keys -l 05
keys Enter
wait_for "Device will be secured"
screen | grep -qF "Warnning! 81D3H bit1 (SECA) value = 0" || fail "the SECA warning"
keys Escape
wait_for "Select which number (1/2/3/<CR>)?"
keys Escape
wait_for "Select function ?"
keys Q
wait_for "exit=0"
