#!/usr/bin/env bash
# pic16-mcu in a tmux pane on simulated parts: gpasm assembles a PIC16C84 program with
# __config, __idlocs and data EEPROM bytes into INHX8M, srec_cat moves those bytes to the
# data-memory buffer at D000h; after T 05 the file loads through "2. 8-bit  HEX (INHX8M) ".
# With serial numbering on (E, 7, Up) two parts through A carry IDs one apart. A PIC16C74
# (layout 40) and a PIC16C57 (the parallel bus) go through A the same way. (The load's box,
# P, R and the saved file are walked by its row of common_walks.tsv.)
#   pic16_mcu.sh PATH-TO-pic16-mcu
set -euo pipefail

program=${1:?usage: pic16_mcu.sh PATH-TO-pic16-mcu}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux gpasm srec_cat
pane_setup pic16

cat > "$work/t.asm" <<'ASM'
        list p=16c84
        include "p16c84.inc"
        __config _XT_OSC & _WDT_OFF & _PWRTE_ON & _CP_OFF
        __idlocs 0x1234
        org 0
start   movlw 0x55
        movwf PORTB
        goto start
        org 0x3FF
        retlw 0x2A
        org 0x2100
        de 0x11, 0x22, 0x33, 0xA5
        end
ASM
(cd "$work" && gpasm -p 16c84 -a inhx8m -o t.hex t.asm >/dev/null)
srec_cat "$work/t.hex" -intel -crop 0 0x4200 "$work/t.hex" -intel -crop 0x4200 0x4280 -split 2 0 -offset 0xAF00 \
  -o "$work/p.hex" -intel -address-length=2

select_type() {
  keys T
  wait_for "SELECT NUMBER ?"
  keys -l "$1"
  keys Enter
  wait_for "Please use Adaptor -$2"
  keys Enter
  wait_for "Select function ?"
}

pic_load() {
  keys 2
  wait_for "File name:"
  keys -l "$1"
  keys Enter
  wait_for "2. 8-bit  HEX (INHX8M) "
  keys 2
  wait_for "<1>00"
  keys Enter
  wait_for "Ok !   END ADDR."
  keys Enter
  wait_for "Select function ?"
}

# A on the part in the socket, to the configuration verify's "Verify ok".
auto() {
  keys A
  wait_for "Ready to start (Y/<CR>)?"
  keys Y
  wait_for "Verifying configuration bit now..."
  wait_rows "Verify ok" 2
  for step in "Program ok" "Blank check"; do screen | grep -qF -- "$step" || fail "\"$step\" missing"; done
  keys Escape
  wait_for "Select function ?"
}

start_program "$program"
select_type 05 PIC16C54

# Serial numbering on: each part through A steps the IDs the file gives.
pic_load p.hex
wait_for "ID3 - ID0 : 04 03 02 01"
keys E
wait_for "Select which number"
keys 7
wait_for "Set serial number : "
keys Up
keys Enter
wait_for "*SERIAL:ON"
keys Enter
wait_for "Select function ?"
auto
wait_for "ID3 - ID0 : 04 03 02 02"
auto
wait_for "ID3 - ID0 : 04 03 02 03"
keys E
wait_for "Select which number"
keys 2
wait_for "ID3 - ID0 code: 04 03 02 02"
keys Enter
wait_for "Select function ?"

select_type 09 PIC17
auto
select_type 03 PIC16
auto
keys Q
wait_for "exit=0"
echo "pic16-mcu walk-through passed"
