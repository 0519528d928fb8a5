#!/usr/bin/env bash
# 87c51-mcu in a tmux pane on simulated 87C51FA parts with socket 3 empty: M 1 and T 7
# select the type, key 2 loads an Intel HEX file sdcc compiled, and P shows "Program error
# at" the image's first byte that is not FFh in socket 3, "Program ok" for the others.
# (The walk on four parts, with V, R and the saved zone, is its row of common_walks.tsv.)
#   mcs51.sh PATH-TO-87c51-mcu
set -euo pipefail

program=${1:?usage: mcs51.sh PATH-TO-87c51-mcu}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
needs tmux sdcc srec_cat
pane_setup mcs51

cat >"$work/blink.c" <<'C'
#include <8051.h>
const char message[] = "MCS-51 gang walk-through";
void delay(unsigned int n) { while (n--) { __asm nop __endasm; } }
void main(void) {
  unsigned char i = 0;
  for (;;) { P1 = message[i]; i = (i + 1) % (sizeof message - 1); delay(1000); }
}
C
(cd "$work" && sdcc -mmcs51 blink.c >/dev/null)
# The image's first address whose byte is not FFh.
first=$(srec_cat "$work/blink.ihx" -intel -o - -binary 2>/dev/null | od -An -v -tx1 | tr -s ' ' '\n' |
  grep -v '^$' | grep -nv '^ff$' | head -1 | cut -d: -f1)
first=$(printf '%04X' $((first - 1)))

select_87c51fa() {
  keys M
  wait_for "SELECT NUMBER ?"
  keys 1
  wait_for "* Mfr.: INTEL"
  keys Enter
  wait_for "Select function ?"
  keys T
  wait_for "SELECT NUMBER ?"
  keys 7
  wait_for "* Type: 87C51FA"
  keys Enter
  wait_for "Select function ?"
}
load_hex() {
  keys 2
  wait_for "File name:"
  keys -l blink.ihx
  keys Enter
  wait_for "<B>in ,<I>ntel HEX ?"
  keys I
  wait_for "Unused bytes will be <1>00 <2>FF:"
  keys 2
  wait_for "Press any key to continue"
  keys Enter
  wait_for "Select function ?"
}
program_all() {
  keys P
  wait_for "Ready to program (Y/<CR>)?"
  keys Y
  wait_for "Program complete."
}

start_program "$program" DEVPROG_SIM_CHIP=intel87c51fa:blank,blank,-,blank
select_87c51fa
load_hex
program_all
wait_for "Program error at $first"
wait_rows "Program ok" 3
screen | grep -q " 3 -- Program error at $first" || fail "socket 3 fails at $first"
keys Enter
keys Q
wait_for "exit=0"
echo "PASS"
