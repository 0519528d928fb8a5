#!/usr/bin/env bash
# pic12c5xx-mcu in a tmux pane on a simulated PIC12C508: gpasm assembles a program with
# __config and __idlocs into INHX8M; key 2 loads it through "2. 8-bit  HEX (INHX8M) " and
# the box shows its configuration and IDs; P, Y shows "OK !" after every step; R reads the
# part back and key 3 saves a binary whose program words 0-510, configuration and IDs equal
# srec_cat's binary of the file; A on a blank part starts with the blank check.
#   pic12c5xx.sh PATH-TO-pic12c5xx-mcu
set -euo pipefail

program=${1:?usage: pic12c5xx.sh PATH-TO-pic12c5xx-mcu}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux gpasm srec_cat python3
pane_setup pic12

cat > "$work/t.asm" <<'ASM'
        list p=12c508
        include "p12c508.inc"
        __config _XT_OSC & _WDT_OFF & _CP_OFF & _MCLRE_ON
        __idlocs 0x1234
        org 0
start   movlw 0x55
        movwf GPIO
        goto start
        org 0x1FE
        retlw 0x11
        end
ASM
(cd "$work" && gpasm -p 12c508 -a inhx8m -o t.hex t.asm >/dev/null)
srec_cat "$work/t.hex" -intel -fill 0xFF 0 0x2000 -o "$work/ref.bin" -binary

pic_load() {
  keys 2
  wait_for "File name:"
  keys -l t.hex
  keys Enter
  wait_for "2. 8-bit  HEX (INHX8M) "
  keys 2
  wait_for "<1>00"
  keys Enter
  wait_for "Ok !   END ADDR."
  keys Enter
  wait_for "Select function ?"
}

start_program "$program"
pic_load
wait_for "ID0 ID1 ID2 ID3 : 01 02 03 04"
wait_for " Configuration  : 19"

keys P
wait_for "Ready to program (Y/<CR>)?"
keys Y
wait_for "(H)Verifying configuration now... "
wait_rows "OK !" 6
for step in "Programming now... " "Low voltage verifying now... " "Hi voltage verifying now... " \
  "Programming configuration now... " "(L)Verifying configuration now... OK !" "(H)Verifying configuration now... OK !"; do
  screen | grep -qF -- "$step" || fail "\"$step\" missing"
done
keys Escape
wait_for "Select function ?"

keys R
wait_for "Ready to read (Y/<CR>)?"
keys Y
wait_for " OK ! "
keys Escape
save_zone out.bin "Press any key to continue" 1FFF
keys Q
wait_for "exit=0"

python3 - "$work/out.bin" "$work/ref.bin" <<'PY' || fail "the saved part differs from the file"
import sys
out, ref = (open(p, 'rb').read() for p in sys.argv[1:3])
word = lambda b, w: b[2 * w] | (b[2 * w + 1] & 0x0F) << 8
bad = [w for w in range(511) if word(out, w) != word(ref, w)]
bad += ['config'] if out[0x1FFE] & 0x1F != ref[0x1FFE] & 0x1F else []
bad += ['ID%d' % i for i in range(4) if out[2 * (512 + i)] & 0x0F != ref[2 * (512 + i)] & 0x0F]
sys.exit(print(bad) or 1 if bad else 0)
PY

# A on a blank part: the blank check first, then the program sequence.
start_program "$program"
pic_load
keys A
wait_for "Ready to start (Y/<CR>)?"
keys Y
wait_for "(H)Verifying configuration now... OK !"
screen | grep -qF "Blank checking now... " || fail "no blank check before programming"
keys Escape
keys Q
wait_for "exit=0"
echo "pic12c5xx-mcu walk-through passed"
