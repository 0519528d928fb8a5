#!/usr/bin/env bash
# hc705b5-mcu in a tmux pane on simulated parts: a program sdas6808 and sdld6808 assemble
# for 0020h-3FFFh, turned into an S-record file by srec_cat; type 2 (MC68HC705B16/X16
# EPROM, the loader-memory path) loads it, A, Y shows the blank check, the load step and
# "Program ok !"; R, Y reads it back and key 3 saves a binary equal to the file over the
# stream range. Then type 4 (MC68HC705X32 EPROM, the USART path: asked first whether the
# loaded buffer is to be filled, N keeps it) programs its part with P; G programs A5h into
# its option register and reads it back; O runs EPROM, EEPROM and OPTR in one sequence.
#   hc705b5.sh PATH-TO-hc705b5-mcu
set -euo pipefail

program=${1:?usage: hc705b5.sh PATH-TO-hc705b5-mcu}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
. "$(dirname "${BASH_SOURCE[0]}")/hc705_steps.sh"
needs tmux sdas6808 sdld6808 srec_cat cmp
pane_setup hc705b5

assemble_count 0x0020 0x3f00 0x5a 0x00 0x4000

start_program "$program" DEVPROG_SIM_CHIP=
# pick_type NUMBER NAME [ANSWER]: ANSWER to the question before a modified buffer is filled.
pick_type() {
  keys T
  wait_for "SELECT NUMBER ?"
  keys "$1"
  if [ -n "${3:-}" ]; then
    wait_for "Buffer modified, fill with"
    keys "$3"
  fi
  wait_for "* TYPE : $2"
  keys Enter
  wait_for "Select function ?"
}

pick_type 2 "MC68HC705B16/X16 (EPROM)"
keys 2
wait_for "File name:"
keys -l count.s19
keys Enter
wait_for "<B>in ,<M>otorla S HEX <B/M>?"
keys M
wait_for "Unused bytes"
keys 1
wait_for "Ok !"
keys Enter
wait_for "Select function ?"
go A "Ready to start (Y/<CR>)?"
wait_for "Program ok !"
for text in "Blank check ok !" "Loading data now..." "Load data ok !" "Programing & Verifying now..."; do
  screen | grep -qF "$text" || fail "AUTO shows \"$text\""
done
keys Enter
go R "Ready to read (Y/<CR>)?"
wait_for "Read ok !"
keys Enter
save_zone out.bin
# The EPROM rows of the stream range (0020h-004Fh, 0300h-3DFEh) as srec_cat made them.
cmp -i 32 -n 48 "$work/out.bin" "$work/count.bin" || fail "0020h-004Fh differs from srec_cat's binary"
cmp -i $((0x300)) -n $((0x3DFF - 0x300)) "$work/out.bin" "$work/count.bin" ||
  fail "0300h-3DFEh differs from srec_cat's binary"
pick_type 4 "MC68HC705X32 (EPROM)" N
go P "Ready to program (Y/<CR>)?"
wait_for "Program ok !"
keys Enter
keys G
wait_for "Select which number (1/2/3/4/<CR>)?"
keys 1
wait_for "Input OPTR Register value :"
keys A5 Enter
keys 2
wait_for " OK !"
keys 3
wait_for "Reading now..."
wait_for " OK !"
screen | sed -n 15p | grep -qF "A5" || fail "the box shows the OPTR read back"
keys Enter
# The window closes without a redraw of the main menu: wait until its box is gone.
for ((i = 0; i < 1200; i++)); do
  screen | grep -qF "Regs" || break
  sleep 0.1
done
screen | grep -qF "Regs" && fail "the option menu never closed"
go O "Ready to start (Y/<CR>)?"
wait_for "Programming & Verifying OPTR now..."
# The EPROM is programmed already: its blank check fails at 0400h, every other step passes.
wait_rows " OK !" 5
screen | grep -qF "Blank check error ! at 0400" || fail "O tells the EPROM that is not blank"
for text in "Blank checking Eprom now..." "Programming & Verifying Eprom now..." "Blank checking EEprom now..." \
  "Programming & Verify EEprom now..." "Blank checking OPTR now..."; do
  screen | grep -qF "$text" || fail "O shows \"$text\""
done
keys Enter
wait_for "Select function ?"
keys Q
wait_for "exit=0"
echo "PASS"
