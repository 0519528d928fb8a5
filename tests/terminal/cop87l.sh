#!/usr/bin/env bash
# cop87l-mcu in a tmux pane on a simulated blank part of the selected type:
# COP87L88N(DIP40) is selected, a random 32 KB binary loaded; P, Y shows "READ EPROM
# SIZE : 32 K EPROM", "Program ok" and "Verify ok". X then z opens the Internal Use menu,
# whose <2> shows the part's device code.
#   cop87l.sh PATH-TO-cop87l-mcu
set -euo pipefail

program=${1:?usage: cop87l.sh PATH-TO-cop87l-mcu}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux cmp
pane_setup cop87l

head -c 32768 /dev/urandom > "$work/img.bin"

start_program "$program" DEVPROG_SIM_CHIP=
keys T
wait_for "SELECT NUMBER ?"
keys 1 Enter
wait_for "SELECT NUMBER ?"
keys Enter
wait_for "COP87L88N(DIP40)"
load img.bin B
keys P
wait_for "Ready to program (Y/<CR>)?"
keys Y
wait_for "Verify ok"
screen | grep -qF "READ EPROM SIZE : 32 K EPROM" || fail "the size read before the program step"
screen | grep -qF "Program ok" || fail "\"Program ok\" before the verify"
keys Enter
keys X z
wait_for "SELECT NUMBER <1,2>?"
keys 2
wait_for "Device Code : 12"
keys Enter
wait_for "Select function ?"
keys Q
wait_for "exit=0"
echo "PASS"
