#!/usr/bin/env bash
# palce16v8-pld in a tmux pane: a JEDEC file jedutil made is programmed in one run into a
# part that takes Vop (algorithm byte 1) and one that takes VHH (byte 2), both " OK ";
# after an auto run passed both (and secured them); a read brings the map back and the saved file holds the same
# fuses (jedutil converts it back).
#   palce_v8.sh PATH-TO-palce16v8-pld
set -euo pipefail

program=${1:?usage: palce_v8.sh PATH-TO-palce16v8-pld}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/jedec_steps.sh"
needs tmux jedutil python3
pane_setup palce

random_map "$work/map.bin" "$work/map.jed" 2194 5
start_program "$program" DEVPROG_SIM_BREACH=stop DEVPROG_SIM_CHIP=palce16v8:h,h+algo=2

load_jedec map.jed

keys A
wait_for "Ready to start (Y/<CR>)?"
keys Y
wait_for "Security:"
sleep 0.5
line=$(screen | grep -F "Security:" || true)
[ "$(grep -o ' OK ' <<<"$line" | wc -l)" -eq 2 ] || fail "two OK on the Security: row"
keys Enter
wait_for "Select function ?"

keys P
wait_for "Ready to program (Y/<CR>)?"
keys Y
wait_for "Verify:"
sleep 0.5
screen | grep -F "Algo=1" | grep -qF "Algo=2" || fail "Algo=1 under TEXTOOL 1 and Algo=2 under TEXTOOL 2"
for row in Program: Verify:; do
  line=$(screen | grep -F "$row" || true)
  [ "$(grep -o ' OK ' <<<"$line" | wc -l)" -eq 2 ] || fail "two OK on the $row row"
done
keys Enter
wait_for "Select function ?"

keys R
wait_for "Ready to read (Y/<CR>)?"
keys Y
wait_for "Read:"
keys Enter
wait_for "Select function ?"

save_jedec out.jed
keys Q
wait_for "exit=0"

same_fuses "$work/map.bin" "$work/out.jed"
echo "PASS: a Vop and a VHH part programmed in one run, auto, read and save of palce16v8-pld in a terminal"
