#!/usr/bin/env bash
# hc705c-mcu in a tmux pane on simulated parts: a program sdas6808 and sdld6808 assemble
# for 0100h-3EFFh, turned into an S-record file by srec_cat. On a MC68HC705C8 A, Y shows
# the blank check, the program and "Security ok"; a second run finds the part secured.
# On a MC68HC705C9, P programs it, R reads it back and key 3 saves a binary equal to
# srec_cat's over the compared range.
#   hc705c.sh PATH-TO-hc705c-mcu
set -euo pipefail

program=${1:?usage: hc705c.sh PATH-TO-hc705c-mcu}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
. "$(dirname "${BASH_SOURCE[0]}")/hc705_steps.sh"
needs tmux sdas6808 sdld6808 srec_cat cmp
pane_setup hc705c

assemble_count 0x0100 0x3dfa 0x5a 0xff 0x4000

load() {
  keys 2
  wait_for "File name:"
  keys -l count.s19
  keys Enter
  wait_for "<B>in,<M>otorola S HEX :"
  keys M
  wait_for "<1>00,<2>FF,<3>Don't care :"
  keys "$1"
  wait_for "Ok !"
  keys Enter
  wait_for "Select function ?"
}
# A third argument answers the question a modified buffer brings.
pick_type() {
  keys T
  wait_for "SELECT NUMBER ?"
  keys "$1"
  if [ $# -gt 2 ]; then
    wait_for "Buffer modified, fill with"
    keys "$3"
  fi
  wait_for "*TYPE: $2"
  keys Enter
  wait_for "Select function ?"
}

start_program "$program" DEVPROG_SIM_CHIP=
pick_type 0 "MC68HC705C8"
load 1
go A "Ready to start (Y/<CR>)?"
wait_for "Security ok"
for text in "Blank check ok !" "Program and verify ok !"; do
  screen | grep -qF "$text" || fail "AUTO shows \"$text\""
done
keys Y
wait_for "SEC bit maybe set already !"
keys Enter

pick_type 1 "MC68HC705C9" Y
load 2
go P "Ready to program (Y/<CR>)?"
wait_for "Program and verify ok !"
keys Enter
go R "Ready to read (Y/<CR>)?"
wait_for "Read ok !"
keys Enter
save_zone out.bin
cmp -i $((0x100)) -n $((0x3F00 - 0x100)) "$work/out.bin" "$work/count.bin" ||
  fail "0100h-3EFFh differs from srec_cat's binary"
keys Q
wait_for "exit=0"
echo "PASS"
