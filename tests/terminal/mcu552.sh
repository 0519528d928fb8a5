#!/usr/bin/env bash
# mcu-87c552 in a tmux pane, each type on its own simulated part: the maker and type
# menus select it, key 2 loads an Intel HEX file sdcc compiled, P shows "Program ok" and
# "Verify ok", R "Read ok", key 3 saves the zone and srec_cmp finds it equal to the loaded
# image (unused bytes 00h). PHILIPS 87C552, LG Semicon 97C2051 (the part's own address
# counter), SIEMENS C505CA-4E (multiplexed address) and C164CI-8EM (a word part); then
# C515C-8E with the buffer in C:\BUFF.TMP (key 8), whose file is gone after Q.
#   mcu552.sh PATH-TO-mcu-87c552
set -euo pipefail

program=${1:?usage: mcu552.sh PATH-TO-mcu-87c552}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
needs tmux sdcc srec_cmp
pane_setup mcu552
run="$work/run"  # the buffer files' directory
mkdir -p "$run"

cat >"$work/blink.c" <<'C'
#include <8051.h>
const char message[] = "8051-family walk-through";
void main(void) {
  unsigned char i = 0;
  for (;;) { P1 = message[i]; i = (i + 1) % (sizeof message - 1); }
}
C
(cd "$work" && sdcc -mmcs51 --code-size 2048 blink.c >/dev/null)

select_type() {  # MAKER-KEY TYPE-KEY TYPE-NAME
  keys M
  wait_for "SELECT NUMBER ?"
  keys "$1"
  keys Enter
  wait_for "Select function ?"
  keys T
  wait_for "SELECT NUMBER ?"
  keys "$2"
  wait_for "*TYPE:$3"
  keys Enter
  wait_for "Select function ?"
}
round_trip() {  # LAST-BYTE-ADDRESS-OF-THE-SAVED-ZONE
  keys 2
  wait_for "File name:"
  keys -l blink.ihx
  keys Enter
  wait_for "<B>in ,<I>ntel HEX ?"
  keys I
  wait_for "Unused bytes will be <1>00 <2>FF:"
  keys 1
  wait_for "Press any key to continue"
  keys Enter
  wait_for "Select function ?"
  keys P
  wait_for "Ready to program (Y/<CR>)?"
  keys Y
  wait_for "Verify ok"
  screen | grep -q "Program ok" || fail "Program ok before the verify"
  keys Enter
  keys R
  wait_for "Ready to read (Y/<CR>)?"
  keys Y
  wait_for "Read ok"
  keys Enter
  rm -f "$work/out.bin"
  keys 3
  wait_for "File name:"
  keys -l out.bin
  keys Enter
  wait_for "Start address"
  keys -l 0
  keys Enter
  wait_for "End   address"
  keys -l "$1"
  keys Enter
  wait_for "Press any key to continue"
  keys Enter
  wait_for "Select function ?"
  srec_cmp "$work/blink.ihx" -intel -fill 0x00 0 $((0x$1 + 1)) "$work/out.bin" -binary 2>/dev/null ||
    fail "the saved zone is the loaded image"
}

start_program "$program" "XDG_RUNTIME_DIR='$run'"
select_type 0 1 87C552
round_trip 1FFF
select_type 3 1 97C2051
round_trip 07FF
select_type 4 0 C505CA-4E
round_trip 7FFF
select_type 4 4 C164CI-8EM
round_trip FFFF
keys Q
wait_for "exit=0"

start_program "$program" "XDG_RUNTIME_DIR='$run'"
keys 8
wait_for "Select number:"
keys 1
keys Enter
wait_for "C:\\BUFF.TMP"
keys Escape
wait_for "Select function ?"
ls "$run"/devprog/*BUFF.TMP >/dev/null 2>&1 || fail "the buffer file is made"
select_type 4 3 C515C-8E
round_trip FFFF
keys Q
wait_for "exit=0"
! ls "$run"/devprog/*BUFF.TMP >/dev/null 2>&1 || fail "the buffer file is gone after Q"
echo "PASS"
