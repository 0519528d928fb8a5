#!/usr/bin/env bash
# hc711g5-mcu in a tmux pane. With an empty socket P, Y gives "Program error ! at C000"
# and no "Program ok". On a simulated blank MC68HC711G5 a program m68hc11-as assembled
# and m68hc11-ld placed at C000h (its reset vector at FFFEh), made by m68hc11-objcopy
# into a binary of C000h-FFFFh and an S-record file of that binary, is loaded from the
# S-record file; P, Y shows "Program ok !" and "Verify ok !"; the buffer is loaded with zeros, R
# reads the part back and key 3 saves a binary equal to objcopy's binary of the program.
#   hc711g5.sh PATH-TO-hc711g5-mcu
set -euo pipefail

program=${1:?usage: hc711g5.sh PATH-TO-hc711g5-mcu}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux m68hc11-as m68hc11-ld m68hc11-objcopy cmp
pane_setup hc711g5

cat > "$work/blink.s" <<'ASM'
        .globl _start
        .sect .text
_start: lds #0x00FF
        ldaa #0x55
loop:   staa 0x1004
        inca
        bra loop
        .sect .vectors
        .word _start
ASM
(cd "$work" && m68hc11-as -o blink.o blink.s && m68hc11-ld -o blink.elf -Ttext 0xC000 \
  --section-start=.vectors=0xFFFE blink.o &&
  m68hc11-objcopy -O binary --gap-fill 0xFF blink.elf blink.bin &&
  m68hc11-objcopy -I binary -O srec --change-addresses 0xC000 blink.bin blink.s19)
head -c 16384 /dev/zero > "$work/zero.bin"
# The 16-bit byte sum the TARGET ZONE shows, in hex.
checksum16() { od -An -v -tu1 "$1" | awk '{ for (i = 1; i <= NF; i++) s += $i } END { printf "%04X", s % 65536 }'; }

load_file() { load_bm "$1" "$2" "<B>in ,<M>otorla S HEX <B/M>?"; }
go() {
  keys "$1"
  wait_for "$2"
  keys Y
}

start_program "$program" DEVPROG_SIM_CHIP=none
load_file blink.s19 M
go P "Ready to program (Y/<CR>)?"
wait_for "Program error ! at C000"
screen | grep -qF "Program ok" && fail "no \"Program ok\" on an empty socket"
keys Enter
keys Q
wait_for "exit=0"

start_program "$program" DEVPROG_SIM_CHIP=
load_file blink.s19 M
go P "Ready to program (Y/<CR>)?"
wait_for "Verify ok !"
screen | grep -qF "Program ok !" || fail "\"Program ok !\" before the verify"
keys Enter
load_file zero.bin B
go R "Ready to read (Y/<CR>)?"
# The main menu's prompt stays on screen while the part is read: the read is done when
# the TARGET ZONE shows the checksum of the part's contents.
wait_for "Check  Sum : $(checksum16 "$work/blink.bin")"
wait_for "Select function ?"
save_zone out.bin
keys Q
wait_for "exit=0"
cmp "$work/out.bin" "$work/blink.bin" || fail "the saved binary is objcopy's"
echo "PASS"
