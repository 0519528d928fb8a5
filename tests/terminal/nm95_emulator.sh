#!/usr/bin/env bash
# nm95-eeprom and eprom-emulator in a tmux pane on simulated parts.
# nm95-eeprom: a 13-byte binary srec_cat generated is loaded, A programs and verifies it
# on a blank NM95HS01, R reads it back and key 3 saves a binary that cmp finds equal.
# eprom-emulator: T selects x256, a 32 KB binary is loaded, P shows the WR line, programs
# with " OK !", shows the RD verify line and verifies after a key (the simulated operator
# turns SW1 to RD once the 32 KB are written), R reads the module back and key 3's save
# equals the image.
#   nm95_emulator.sh PATH-TO-nm95-eeprom PATH-TO-eprom-emulator
set -euo pipefail

nm95=${1:?usage: nm95_emulator.sh PATH-TO-nm95-eeprom PATH-TO-eprom-emulator}
emu=${2:?usage: nm95_emulator.sh PATH-TO-nm95-eeprom PATH-TO-eprom-emulator}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux srec_cat cmp
pane_setup nm95-emulator

srec_cat -generate 0 13 -random -o "$work/n13.bin" -binary
srec_cat -generate 0 0x8000 -random -o "$work/e32k.bin" -binary

quit() {
  keys Q
  wait_for "exit=0"
}

start_program "$nm95"
keys 2
wait_for "File name:"
keys -l n13.bin
keys Enter
wait_for "0. BIN"
keys 0
wait_for "Load address (0000) :"
keys Enter
wait_for "Ok !"
keys Enter
wait_for "Select function ?"
keys A
wait_for "Ready to start (Y/<CR>)?"
keys Y
wait_for "Verify OK !"
keys Escape
wait_for "Select function ?"
keys R
wait_for "Ready to read (Y/<CR>)?"
keys Y
wait_for "Read OK !"
keys Escape
wait_for "Select function ?"
save_zone nm.bin "" C  # its line entry takes an empty End address as 0000
quit
cmp "$work/nm.bin" "$work/n13.bin" || fail "the part holds the 13 bytes"

start_program "$emu" "DEVPROG_SIM_CHIP='emulator+size=x256+turn=32768'"
keys T
wait_for "SELECT NUMBER ?"
keys 4
wait_for "* TYPE: x256"
keys Enter
wait_for "Select function ?"
load e32k.bin B
keys P
wait_for "***TURN SW1 TO WR POSITION***"
wait_for "Ready to program (Y/Even/Odd/<CR>)?"
keys Y
wait_for "****TURN  SW1  TO  RD  VERIFY****"
wait_rows "│ OK !" 1
keys Space
wait_rows "│ OK !" 2
keys Enter
wait_for "Select function ?"
keys R
wait_for "Ready to read (Y/Even/Odd/<CR>)?"
keys Y
wait_rows "│ OK !" 1
keys Enter
wait_for "Select function ?"
save_zone emu.bin
quit
cmp "$work/emu.bin" "$work/e32k.bin" || fail "the module holds the 32 KB image"
echo "PASS"
