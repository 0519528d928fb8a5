#!/usr/bin/env bash
# pic17c4x-mcu in a tmux pane on a simulated PIC17C44: gpasm assembles a program into
# INHX16; after T 1 it loads through "3. 16-bit HEX (INHX16) "; P, Y programs, verifies
# and programs the configuration fuses; E edits the fuses to 7Fh and programs them; R
# reads the part back and key 3 saves a binary equal to srec_cat's binary of the file
# (FFh in the gaps, as the load filled them); a PIC17C44 with a stuck word says where
# programming stopped.
#   pic17c4x_mcu.sh PATH-TO-pic17c4x-mcu
set -euo pipefail

program=${1:?usage: pic17c4x_mcu.sh PATH-TO-pic17c4x-mcu}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux gpasm srec_cat python3
pane_setup pic17c4x

cat > "$work/t.asm" <<'ASM'
        org 0
start   movlw 0x55
        goto start
        org 0x100
        retlw 0xAA
        org 0x1FFF
        retlw 0x11
        end
ASM
(cd "$work" && gpasm -p 17c44 -a inhx16 -o t16.hex t.asm >/dev/null)
srec_cat "$work/t16.hex" -INtel_HeX_16 -fill 0xFF 0 0x4000 -o "$work/ref.bin" -binary

pic17_session() {
  start_program "$program" "$@"
  keys T
  wait_for "SELECT NUMBER ?"
  keys 1
  wait_for "* TYPE: PIC 17C44"
  keys Enter
  wait_for "Select function ?"
  keys 2
  wait_for "File name:"
  keys -l t16.hex
  keys Enter
  wait_for "3. 16-bit HEX (INHX16) "
  keys 3
  wait_for "<1>00"
  keys 2
  wait_for "Ok !   END ADDR."
  keys Enter
  wait_for "Select function ?"
}

pic17_session
keys P
wait_for "Ready to program (Y/<CR>)?"
keys Y
wait_for "Programming Configuration Fuses now..."
wait_rows "Program ok !" 2
for step in "Programming now..." "Verifying now..." "Verify ok !"; do
  screen | grep -qF -- "$step" || fail "\"$step\" missing"
done
keys Escape
wait_for "Select function ?"

keys E
wait_for "Select which number (1/2/3/<CR>)?"
keys 1
wait_for "input Configuration Fuses"
keys -l 7F
keys Enter
wait_for "0     1     1     1     1     1     1     1"
keys 3
wait_for "Program ok !"
keys 2
wait_for "Configuration Fuses: 7F"
keys Escape
wait_for "Select function ?"

keys R
wait_for "Ready to read (Y/<CR>)?"
keys Y
wait_for "Read ok !"
keys Escape
save_zone out.bin "Press any key to continue" 3FFF

python3 - "$work/out.bin" "$work/ref.bin" <<'PY' || fail "the saved part differs from the file"
import sys
out, ref = (open(p, 'rb').read() for p in sys.argv[1:3])
sys.exit(0 if out == ref else print(len(out), len(ref), [hex(a) for a in range(min(len(out), len(ref))) if out[a] != ref[a]][:8]) or 1)
PY
keys Q
wait_for "exit=0"

pic17_session "DEVPROG_SIM_CHIP=pic17c44+stuck=0x100.0"
keys P
wait_for "Ready to program (Y/<CR>)?"
keys Y
wait_for "Program error ! at 0100"
keys Escape
wait_for "Select function ?"
keys Q
wait_for "exit=0"
echo "pic17c4x-mcu walk-through passed"
