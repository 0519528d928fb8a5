#!/usr/bin/env bash
# 97c100-mcu in a tmux pane on a simulated 97C100: an Intel HEX file compiled by sdcc and
# a 64-byte key from /dev/urandom are loaded, the key programmed (E 2), P shows
# "Program ok" and "Verify ok", C "Compare ok", R reads back plain code, and key 3 saves
# a file that srec_cmp finds equal to the loaded image (unused bytes 00h). Then a part
# whose signature is wrong shows " incorrect Device " on row 22.
#   c100.sh PATH-TO-97c100-mcu
set -euo pipefail

program=${1:?usage: c100.sh PATH-TO-97c100-mcu}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
needs tmux sdcc srec_cmp
pane_setup c100

cat >"$work/walk.c" <<'C'
#include <8051.h>
const char message[] = "97C100 walk-through";
void main(void) {
  unsigned char i = 0;
  for (;;) { P1 = message[i]; i = (i + 1) % (sizeof message - 1); }
}
C
(cd "$work" && sdcc -mmcs51 walk.c >/dev/null)
head -c 64 /dev/urandom >"$work/key.bin"

start_program "$program"
keys 2
wait_for "File name:"
keys -l walk.ihx
keys Enter
wait_for "<B>in ,<I>ntel HEX"
keys I
wait_for "Press any key to continue"
keys Enter
wait_for "Select function ?"
keys E
wait_for "Select which number (1/2/3/4/<CR>)?"
keys 3
wait_for "Load file name:"
keys -l key.bin
keys Enter
wait_for "Load ok"
keys 2
wait_for "ok (not read back)"
keys Enter
wait_for "Select function ?"
keys P
wait_for "Ready to program (Y/<CR>)?"
keys Y
wait_for "Verify ok"
screen | grep -q "Program ok" || fail "Program ok before the verify"
keys Enter
keys C
wait_for "Ready to compare (Y/<CR>)?"
keys Y
wait_for "Compare ok"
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
wait_for "End address"
keys -l 7FFF
keys Enter
wait_for "Press any key to continue"
keys Enter
wait_for "Select function ?"
srec_cmp "$work/walk.ihx" -intel -fill 0x00 0 0x8000 "$work/out.bin" -binary 2>/dev/null ||
  fail "the saved zone is the loaded image"
keys Q
wait_for "exit=0"

start_program "$program" "DEVPROG_SIM_CHIP=philips97c100:blank+id=55"
keys P
wait_for "Ready to program (Y/<CR>)?"
keys Y
wait_for "incorrect Device"
keys Enter
keys Q
wait_for "exit=0"
echo "PASS"
