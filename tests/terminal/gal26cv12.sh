#!/usr/bin/env bash
# gal26cv12-pld in a tmux pane on the blank simulated part of each type: a JEDEC file
# jedutil made from random fuses (6432 for the GAL26CV12, 7848 for the PALCE26V12H,
# 4022 for the PALCE24V10H/Q) is programmed ("Programming array fuses now..." and
# "Verifying array fuses now..." each with "  Ok"), read back and saved, and the saved
# file holds the same fuses (jedutil converts it back); S on the programmed part shows
# "  Ok" (its verify fails after the blow).
#   gal26cv12.sh PATH-TO-gal26cv12-pld
set -euo pipefail

program=${1:?usage: gal26cv12.sh PATH-TO-gal26cv12-pld}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
needs tmux jedutil python3
pane_setup gal26cv12
. "$(dirname "${BASH_SOURCE[0]}")/jedec_steps.sh"

# One operation screen: KEY, its prompt, Y, and COUNT rows of "  Ok"; back to the menu.
operation() {
  keys "$1"
  wait_for "$2"
  keys Y
  wait_rows "  Ok" "$3"
  keys Enter
  wait_for "Select function ?"
}

# Load, program, read, save and security of one type's part.
round_trip() {
  local name=$1 fuses=$2 seed=$3
  random_map "$work/$name.bin" "$work/$name.jed" "$fuses" "$seed"
  load_jedec "$name.jed"
  keys P
  wait_for "Ready to program (Y/<CR>)?"
  keys Y
  wait_rows "  Ok" 2
  screen | grep -qF "Programming array fuses now..." || fail "no program step"
  screen | grep -qF "Verifying array fuses now..." || fail "no verify step"
  keys Enter
  wait_for "Select function ?"
  operation R "Ready to read (Y/<CR>)?" 1
  save_jedec "$name-out.jed"
  wait_for "Select function ?"
  same_fuses "$work/$name.bin" "$work/$name-out.jed"
  operation S "Ready to blow (Y/<CR>)?" 1
}

# The maker (0 LATTICE, 1 AMD) and the type number of its list.
select_type() {
  keys M
  wait_for "SELECT NUMBER ?"
  keys "$1"
  keys Enter
  wait_for "Select function ?"
  keys T
  wait_for "TYPE SELECT"
  keys "$2" Enter
  wait_for "TYPE: $3"
  keys Enter
  wait_for "Select function ?"
}

start_chip "" 
screen | grep -qF "TYPE: GAL26CV12/B/C" || fail "the GAL26CV12 at start"
round_trip gal 6432 21

select_type 1 0 PALCE26V12H
round_trip p26 7848 22

select_type 1 2 PALCE24V10H/Q
round_trip p24 4022 23
grep -q "QF4022" "$work/p24-out.jed" || fail "QF4022"
[ "$(grep -c '^L0[0-9]* [01]\{48\}\*' "$work/p24-out.jed")" -eq 80 ] || fail "80 lines of 48 fuses"
for line in L03840 L03862 L03942; do grep -q "^$line " "$work/p24-out.jed" || fail "no $line line"; done

keys Q
wait_for "exit=0"
echo "PASS: program, read, save and security of a GAL26CV12, a PALCE26V12H and a PALCE24V10H/Q in gal26cv12-pld in a terminal"
