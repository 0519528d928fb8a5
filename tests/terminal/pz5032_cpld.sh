#!/usr/bin/env bash
# pz5032-cpld in a tmux pane: with a simulated PZ3064(PL44), T selects it, a JEDEC file
# jedutil made from a random 41241-fuse binary loads, P says "OK !" after programming
# and after verifying, R reads it back and key 3 saves a file jedutil converts back
# equal; AUTO on a blank PZ3032 programs at row 14 and secures the part.
#   pz5032_cpld.sh PATH-TO-pz5032-cpld
set -euo pipefail

program=${1:?usage: pz5032_cpld.sh PATH-TO-pz5032-cpld}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/tmux_pane.sh"
needs tmux jedutil python3
pane_setup pz5032
. "$here/jedec_steps.sh"
choose_type() {
  keys T
  wait_for "SELECT NUMBER ?"
  keys "$1" Enter
  wait_for "* TYPE: $2"
  keys Enter
  wait_for "Select function ?"
}
save_as() {
  keys 3
  wait_for "File name :"
  keys -l "$1"
  keys Enter
  wait_for "Ok !"
  keys Enter
  wait_for "Select function ?"
}

random_map "$work/map.bin" "$work/map.jed" 41241 5
start_chip pz3064
choose_type 2 "PZ3064(PL44)"
load_jedec map.jed
keys P
wait_for "Ready to program (Y/<CR>)?"
keys Y
wait_for "Verifying array fuses now..."
wait_rows "OK !" 2
keys Enter
wait_for "Select function ?"
screen_step R "Ready to read (Y/<CR>)?" "OK !"
save_as out.jed
keys Q
wait_for "exit=0"
same_fuses "$work/map.bin" "$work/out.jed"

start_chip pz3032
choose_type 0 PZ3032
keys A
wait_for "Ready to start (Y/<CR>)?"
keys Y
wait_for "Security fuse blow now ..."
wait_rows "OK !" 4
screen | sed -n 15p | grep -qF "Programming array fuses now ..." || fail "AUTO programs at row 14"
keys Enter
wait_for "Select function ?"
keys Q
wait_for "exit=0"
echo "pz5032-cpld terminal walk-through passed"
