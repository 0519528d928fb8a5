#!/usr/bin/env bash
# gal16v8-pld in a tmux pane on four simulated parts: a JEDEC file jedutil made is
# loaded, the auto run shows " OK " under each socket, program and read bring the map
# back, and the saved file holds the same fuses (jedutil converts it back).
#   gal_v8.sh PATH-TO-gal16v8-pld
set -euo pipefail

program=${1:?usage: gal_v8.sh PATH-TO-gal16v8-pld}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/jedec_steps.sh"
needs tmux jedutil python3
pane_setup gal

# A random GAL16V8 fuse map in jedutil's binary form, and its JEDEC file.
random_map "$work/map.bin" "$work/map.jed" 2194 3
start_program "$program" DEVPROG_SIM_CHIP=gal16v8

load_jedec map.jed

keys A
wait_for "Ready to start (Y/<CR>)?"
keys Y
wait_for "Security:"
sleep 0.5
for row in Blank: Program: Verify: Security:; do
  line=$(screen | grep -F "$row" || true)
  [ "$(grep -o ' OK ' <<<"$line" | wc -l)" -eq 4 ] || fail "four OK on the $row row"
done
keys Enter
wait_for "Select function ?"

keys P
wait_for "Ready to program (Y/<CR>)?"
keys Y
wait_for "Verify:"
keys Enter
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
echo "PASS: load, auto on four sockets, program, read and save of gal16v8-pld in a terminal"
