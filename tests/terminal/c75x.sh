#!/usr/bin/env bash
# 87c751-mcu in a tmux pane on its simulated parts: T selects S87C751, an image made by
# srec_cat -generate loads as Intel HEX, A with Y runs blank check, program, verify and
# both lock bits, and the lock-bit menu reads them back programmed. T selects S87C054: the
# zone 0-CFFFh programs with no address of 4000h-BFFFh on the latches, and reads back
# with 00h there. An S87C752 puts data byte A5h on the latches as E4 = 85h, E3 = 2Ch.
#   c75x.sh PATH-TO-87c751-mcu
set -euo pipefail

program=${1:?usage: c75x.sh PATH-TO-87c751-mcu}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
needs tmux srec_cat srec_cmp
pane_setup c75x

srec_cat -generate 0 0x800 -repeat-string "87C751 walk-through " -o "$work/walk.hex" -intel
srec_cat -generate 0 0xD000 -repeat-data 0x12 0x34 0x56 0x78 0x9A -o "$work/walk054.hex" -intel
srec_cat -generate 0 0x800 -constant 0xA5 -o "$work/a5.hex" -intel

# Type menu: T, the type's number, its adaptor named, CR back to the main menu.
select_type() {
  keys T
  wait_for "SELECT NUMBER"
  keys "$1"
  wait_for "Please use ADAPTOR $2"
  keys Enter
  local i
  for ((i = 0; i < 1200; i++)); do
    screen | grep -qF "SELECT NUMBER" || return 0
    sleep 0.1
  done
  fail "the type menu never closed"
}
load_hex() {
  keys 2
  wait_for "File name:"
  keys -l "$1"
  keys Enter
  wait_for "<B>in ,<I>ntel HEX"
  keys I
  wait_for "Unused bytes will be"
  keys 1
  wait_for "Press any key to continue"
  keys Enter
  wait_for "Select function ?"
}
# An operation key, its prompt answered Y, its closing text, back at the main menu.
#   run_op KEY PROMPT DONE
run_op() {
  keys "$1"
  wait_for "$2"
  keys Y
  wait_for "$3"
  keys Enter
}
# The latch writes of the trace file $1 as LATCH=VALUE, one a line (the latch is
# selected at the base port, written at the base + 2).
latch_writes() {
  local base data
  base=$(awk '$1 == "out" { print $2; exit }' "$1")
  data=$(printf '%X' $((0x$base + 2)))
  awk -v base="$base" -v data="$data" \
    '$1 == "out" && $2 == base { selected = $3 } $1 == "out" && $2 == data { print selected "=" $3 }' "$1"
}

start_program "$program"
select_type 0 -751/-SS/751-PL
load_hex walk.hex
keys A
wait_for "Ready to start (Y/0/1/2/<CR>)?"
keys Y
wait_for "Verify ok"
wait_for "OK"
screen | grep -q "Blank check ok" || fail "the blank check before the program"
screen | grep -q "Program ok" || fail "Program ok before the verify"
keys Enter
keys L
wait_for "Select which (Y/1/2/3/<CR>)?"
keys 3
wait_for "Lock bit 2 is"
screen | grep -q "Lock bit 1 is programmed" || fail "lock bit 1 reads programmed"
screen | grep -q "Lock bit 2 is programmed" || fail "lock bit 2 reads programmed"
keys Enter
keys Q
wait_for "exit=0"

start_program "$program" "DEVPROG_PORT_TRACE=trace054.txt"
select_type 2 -054
load_hex walk054.hex
run_op P "Ready to program (Y/<CR>)?" "Verify ok"
run_op R "Ready to read (Y/<CR>)?" "Read ok"
rm -f "$work/out054.bin"
keys 3
wait_for "File name:"
keys -l out054.bin
keys Enter
wait_for "Start address"
keys -l 0
keys Enter
wait_for "End   address"
keys -l CFFF
keys Enter
wait_for "Press any key to continue"
keys Enter
wait_for "Select function ?"
keys Q
wait_for "exit=0"
# A14-A15 on E4 bits 0-1: 01 or 10 would be an address in the hole.
if latch_writes "$work/trace054.txt" | grep -qE '^E4=[0-9A-F][12569ADE]$'; then
  fail "an address of 4000h-BFFFh reached the latches"
fi
srec_cmp "$work/walk054.hex" -intel -exclude 0x4000 0xC000 "$work/out054.bin" -binary -exclude 0x4000 0xC000 2>/dev/null ||
  fail "the read-back outside the hole is the image"
srec_cat "$work/out054.bin" -binary -crop 0x4000 0xC000 -offset -0x4000 -o "$work/hole.bin" -binary
head -c 32768 /dev/zero | cmp -s - "$work/hole.bin" || fail "the hole reads back as 00h"

start_program "$program" "DEVPROG_PORT_TRACE=trace752.txt"
select_type 1 -751/-SS/752-PL
load_hex a5.hex
run_op P "Ready to program (Y/<CR>)?" "Verify ok"
keys Q
wait_for "exit=0"
latch_writes "$work/trace752.txt" | tr '\n' ' ' | grep -q "E4=85 E3=2C" ||
  fail "A5h as E4 = 85h, then E3 = 2Ch"
echo "PASS"
