#!/usr/bin/env bash
# hc705l-mcu in a tmux pane on a simulated MC68HC705L16: a program sdas6808 and sdld6808
# assemble for its EPROM 1000h-4FFFh, turned into an S-record file by srec_cat with one
# byte more at 0800h, outside the part (the load sets it to FFh again). P loads the
# loader, programs and verifies; R reads the part back and key 3 saves a binary equal to
# srec_cat's of the program alone, FFh everywhere else.
#   hc705l.sh PATH-TO-hc705l-mcu
set -euo pipefail

program=${1:?usage: hc705l.sh PATH-TO-hc705l-mcu}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
. "$(dirname "${BASH_SOURCE[0]}")/hc705_steps.sh"
needs tmux sdas6808 sdld6808 srec_cat cmp
pane_setup hc705l

assemble_count 0x1000 0x3ffa 0x5a 0xff 0x10000 -generate 0x0800 0x0801 -constant 0x12
start_program "$program" DEVPROG_SIM_CHIP=
keys T
wait_for "SELECT NUMBER ?"
keys 1
wait_for "MC68HC705L16"
keys Enter
wait_for "Select function ?"
load_bm count.s19 M "<B>in ,<M>otorla S HEX <B/M>?"
program_read_back "Load data ok" "Program ok !"
cmp "$work/out.bin" "$work/count.bin" || fail "the part read back differs from srec_cat's binary"
keys Q
wait_for "exit=0"
echo "PASS"
