#!/usr/bin/env bash
# mc68701-mcu in a tmux pane. With an empty socket P, Y gives "Device error" and no
# "Program ok". On a simulated blank MC 68701 a program dasm assembled for the 6803 at
# F800h-FFFFh is loaded as a binary, S chooses FAST, P, Y shows "Program ok" and
# "Verify ok"; the buffer is loaded with zeros, R reads the part back and key 3 saves a
# binary equal to dasm's. The speed is line 4 of the settings file: FAST again after a
# restart.
#   mc68701.sh PATH-TO-mc68701-mcu
set -euo pipefail

program=${1:?usage: mc68701.sh PATH-TO-mc68701-mcu}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux dasm cmp
pane_setup mc68701

cat > "$work/blink.asm" <<'ASM'
        processor 6803
        org $F800
start:  lds #$00FF
        ldaa #$55
loop:   staa $80
        inca
        bra loop
        org $FFFE
        dc.w start
ASM
(cd "$work" && dasm blink.asm -f3 -oimg.bin >/dev/null)
head -c 2048 /dev/zero > "$work/zero.bin"

load_binary() { load_bm "$1" B "<B>in, <M>otorola S HEX"; }
go() {
  keys "$1"
  wait_for "$2"
  keys Y
}

start_program "$program" DEVPROG_SIM_CHIP=none
load_binary img.bin
go P "Ready to program (Y/<CR>)?"
wait_for "Device error"
screen | grep -qF "Program ok" && fail "no \"Program ok\" on an empty socket"
keys Enter
keys Q
wait_for "exit=0"

start_program "$program" DEVPROG_SIM_CHIP=
load_binary img.bin
keys S
wait_for "SELECT NUMBER ?"
keys 2
wait_for "FAST (30ms)"
keys Enter
go P "Ready to program (Y/<CR>)?"
wait_for "Verify ok"
screen | grep -qF "Program ok" || fail "\"Program ok\" before the verify"
keys Enter
load_binary zero.bin
go R "Ready to read (Y/<CR>)?"
wait_for "Read ok"
keys Enter
save_zone out.bin
keys Q
wait_for "exit=0"
cmp "$work/out.bin" "$work/img.bin" || fail "the saved binary is dasm's"

start_program "$program" DEVPROG_SIM_CHIP=
wait_for "* PROGRAM SPEED:  FAST (30ms)"
keys Q
wait_for "exit=0"
echo "PASS"
