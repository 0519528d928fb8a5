#!/usr/bin/env bash
# atf22v10-pld in a tmux pane on a simulated blank ispGAL22V10: the type chosen with T, a
# JEDEC file that jedutil made from 5892 random fuses is loaded, and AUTO erases, programs,
# verifies and blows the security fuse. (Its program, read and save are walked by its row
# of common_walks.tsv; the read's empty result row is checked by the program tests.)
# On an ispGDS18 a 219-fuse map is saved with its UES and architecture lines.
#   atf22v10.sh ATF22V10-PATH
set -euo pipefail

program=${1:?usage: atf22v10.sh ATF22V10}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/tmux_pane.sh"
needs tmux jedutil python3
pane_setup atf22v10
. "$here/jedec_steps.sh"

# T, the LATTICE type's key and the type it shows; Enter back to the main menu.
choose_type() {
  keys T
  wait_for "SELECT NUMBER ?"
  keys "$1"
  wait_for "* TYPE: $2"
  keys Enter
  wait_for "Select function ?"
}

random_map "$work/g.bin" "$work/g.jed" 5892 11
start_chip ispgal22v10
choose_type 1 ispGAL22V10/B
load_jedec g.jed
keys A
wait_for "Ready to start (Y/<CR>)?"
keys Y
wait_for "Security fuse blow now ..."
wait_rows "  Ok" 4
keys Enter
wait_for "Select function ?"
keys Q
wait_for "exit=0"

random_map "$work/s.bin" "$work/s.jed" 219 5
start_chip ispgds18
choose_type 0 ispGDS18
load_jedec s.jed
save_jedec s-out.jed
wait_for "Select function ?"
same_fuses "$work/s.bin" "$work/s-out.jed"
tr -d '\r' <"$work/s-out.jed" | grep -c '^L00[01][0-9][0-9] [01]\{11\}\*$' | grep -qx 11 || fail "not eleven array lines of 11 fuses"
for line in 'L00121 [01]\{16\}' 'L00137 [01]\{16\}' 'L00153 [01]\{22\}' 'L00175 [01]\{22\}' 'L00197 [01]\{22\}'; do
  tr -d '\r' <"$work/s-out.jed" | grep -q "^$line\*$" || fail "no line $line"
done
keys Q
wait_for "exit=0"
