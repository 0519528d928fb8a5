#!/usr/bin/env bash
# mapl-pld in a tmux pane: with a simulated MAPL 144, T selects it, a JEDEC file jedutil
# made from a random 14721-fuse binary loads, P says "  Ok" after programming and
# verifying, R reads it back, key 3 saves a file jedutil converts back equal, E erases
# and the blank check then passes; a part with another maker code is refused with
# "Manufacturer's ID error".
#   mapl_pld.sh PATH-TO-mapl-pld
set -euo pipefail

program=${1:?usage: mapl_pld.sh PATH-TO-mapl-pld}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/tmux_pane.sh"
needs tmux jedutil python3
pane_setup mapl
. "$here/jedec_steps.sh"

random_map "$work/map.bin" "$work/map.jed" 14721 9
start_chip mapl144
keys T
wait_for "SELECT NUMBER ?"
keys 1 Enter
wait_for "* TYPE: MAPL 144"
keys Enter
wait_for "Select function ?"
load_jedec map.jed
keys P
wait_for "Ready to program (Y/<CR>)?"
keys Y
wait_for "Verifying array fuses now ..."
wait_rows "  Ok" 2
keys Enter
wait_for "Select function ?"
screen_step R "Ready to read (Y/<CR>)?" "  Ok"
keys 3
wait_for "File name :"
keys -l out.jed
keys Enter
wait_for "Ok !"
keys Enter
wait_for "Select function ?"
screen_step E "Ready to erase (Y/<CR>)?" "  Ok"
screen_step B "Ready to check (Y/<CR>)?" "  Ok"
keys Q
wait_for "exit=0"
same_fuses "$work/map.bin" "$work/out.jed"

start_chip "mapl144:blank+id=8E"
screen_step P "Ready to program (Y/<CR>)?" "Manufacturer's ID error"
keys Q
wait_for "exit=0"
echo "mapl-pld terminal walk-through passed"
