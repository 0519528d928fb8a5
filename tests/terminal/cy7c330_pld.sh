#!/usr/bin/env bash
# cy7c330-pld in a tmux pane: with a simulated CY7C332, T selects "CY7C332", a JEDEC file
# jedutil made from a random 9902-fuse binary loads and the TARGET ZONE shows its C
# value, P says "Ok" after programming and verifying, R reads it back and key 3 saves a
# file jedutil converts back equal; S, then B says "Security fuse has been programmed !".
#   cy7c330_pld.sh PATH-TO-cy7c330-pld
set -euo pipefail

program=${1:?usage: cy7c330_pld.sh PATH-TO-cy7c330-pld}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/tmux_pane.sh"
needs tmux jedutil python3
pane_setup cy7c330
. "$here/jedec_steps.sh"

random_map "$work/map.bin" "$work/map.jed" 9902 7
checksum=$(grep -a '^C' "$work/map.jed" | cut -c2-5)
start_chip cy7c332
keys T
wait_for "SELECT NUMBER ?"
keys 2
wait_for "* TYPE: CY7C332"
keys Enter
load_jedec map.jed
wait_for "  Check Sum : $checksum"
keys P
wait_for "Ready to program (Y/<CR>)?  "
keys Y
wait_for "Verifying array fuses now..."
wait_rows "│Ok " 2
keys Enter
keys R
wait_for "Ready to read (Y/<CR>)?"
keys Y
wait_for "Reading array fuses now ..."
wait_rows "│Ok " 1
keys Enter
save_jedec out.jed
same_fuses "$work/map.bin" "$work/out.jed"
keys S
wait_for "Ready to blow (Y/<CR>)?"
keys Y
wait_for "Security fuse blow now ..."
wait_rows "│Ok " 1
keys Enter
keys B
wait_for "Ready to check (Y/<CR>)?"
keys Y
wait_for "Security fuse has been programmed !"
keys Enter
keys Q
wait_for "exit=0"
echo "cy7c330-pld walk-through passed"
