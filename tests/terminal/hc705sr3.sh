#!/usr/bin/env bash
# hc705sr3-mcu in a tmux pane on a simulated MC68HC705SR3: a program sdas6808 and
# sdld6808 assemble for its EPROM 1000h-1EFFh, turned into an S-record file by srec_cat;
# P programs and verifies it, R reads it back and key 3 saves a binary equal to
# srec_cat's over the EPROM.
#   hc705sr3.sh PATH-TO-hc705sr3-mcu
set -euo pipefail

program=${1:?usage: hc705sr3.sh PATH-TO-hc705sr3-mcu}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
. "$(dirname "${BASH_SOURCE[0]}")/hc705_steps.sh"
needs tmux sdas6808 sdld6808 srec_cat cmp
pane_setup hc705sr3

assemble_count 0x1000 0x0efa 0xa5 0xff 0x2000
start_program "$program" DEVPROG_SIM_CHIP=
load_bm count.s19 M "<B>in ,<M>otorla S HEX <B/M>?"
program_read_back "Program ok !"
cmp -i $((0x1000)) -n $((0x0F00)) "$work/out.bin" "$work/count.bin" ||
  fail "1000h-1EFFh differs from srec_cat's binary"
keys Q
wait_for "exit=0"
echo "PASS"
