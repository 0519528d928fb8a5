#!/usr/bin/env bash
# mc68705-mcu and hc705bd3-mcu in a tmux pane, on simulated parts whose own firmware
# programs from the adaptor SRAM. A program dasm assembled for the MC68705R3's EPROM is
# loaded as a binary: P, Y shows the load, "Program ok" and "Verify ok". An MC68HC705C8
# programs from an image sdas6808 made (as S-records) and S, Y secures it ("Security
# ok"). An MC68HC705BD3 programs with " Ok ", is read back through its dump (" Ok ")
# into a cleared buffer, and key 3 saves a binary equal to the file.
#   selfprog.sh PATH-TO-mc68705-mcu PATH-TO-hc705bd3-mcu
set -euo pipefail

mc68705=${1:?usage: selfprog.sh PATH-TO-mc68705-mcu PATH-TO-hc705bd3-mcu}
bd3=${2:?usage: selfprog.sh PATH-TO-mc68705-mcu PATH-TO-hc705bd3-mcu}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux dasm sdas6808 sdld6808 sdobjcopy python3 cmp
pane_setup selfprog

cat > "$work/r3.asm" <<'ASM'
        processor 68705
        org $0000
        ds.b $80, $00
start:  lda #$55
loop:   sta $10
        inca
        bra loop
        org $0FF8
        dc.w start, start, start, start
ASM
(cd "$work" && dasm r3.asm -f3 -or3.bin >/dev/null)

cat > "$work/c8.s" <<'ASM'
        .area CODE (ABS)
        .org 0x0160
start:  lda #0x55
loop:   sta 0x50
        inca
        bra loop
        .org 0x1FFE
        .dw start
ASM
(cd "$work" && sdas6808 -o c8.rel c8.s && sdld6808 -i c8.ihx c8.rel >/dev/null && sdobjcopy -I ihex -O srec c8.ihx c8.s19)

# The BD3's image: random bytes over its EPROM ranges, 00h elsewhere (what its dump gives).
python3 - "$work/bd3.bin" <<'PY'
import random, sys
random.seed(3)
image = bytearray(0x4000)
for a in list(range(0x2000, 0x3F00)) + list(range(0x3FF0, 0x4000)):
    image[a] = random.randrange(256)
open(sys.argv[1], "wb").write(image)
PY
head -c 16384 /dev/zero > "$work/zero.bin"

go() {
  keys "$1"
  wait_for "$2"
  keys Y
}

start_program "$mc68705" DEVPROG_SIM_CHIP=
load_bm r3.bin B "<B>in,<M>otorola S HEX"
go P "Ready to program (Y/<CR>)?"
wait_for "Verify ok"
for text in "Loading data now..." "load data ok" "Programming now..." "Program ok" "Verifying now..."; do
  screen | grep -qF "$text" || fail "no \"$text\""
done
keys Enter
keys Q
wait_for "exit=0"

start_program "$mc68705" DEVPROG_SIM_CHIP=
keys T
wait_for "SELECT NUMBER ?"
keys 6
wait_for "*TYPE: MC 68HC705C8"
keys Enter
keys 2
wait_for "File name:"
keys -l c8.s19
keys Enter
wait_for "<B>in,<M>otorola S HEX"
keys M
wait_for "Don't care"
keys 1
wait_for "Ok !"
keys Enter
wait_for "Select function ?"
go P "Ready to program (Y/<CR>)?"
wait_for "Program ok"
keys Enter
go S "Ready to secure (Y/<CR>)?"
wait_for "Security ok"
keys Enter
keys Q
wait_for "exit=0"

start_program "$bd3" DEVPROG_SIM_CHIP=
load_bm bd3.bin B "<B>in ,<M>otorla S HEX <B/M>?"
go P "Ready to program (Y/<CR>)?"
wait_for "Programming & Verifying now..."
wait_rows "│ Ok " 1
keys Enter
load_bm zero.bin B "<B>in ,<M>otorla S HEX <B/M>?"
go R "Ready to read (Y/<CR>)?"
wait_for "Reading now..."
wait_rows "│ Ok " 1
keys Enter
save_zone out.bin
keys Q
wait_for "exit=0"
cmp "$work/out.bin" "$work/bd3.bin" || fail "the saved binary is the file"
echo "PASS"
