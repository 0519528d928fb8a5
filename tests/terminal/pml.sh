#!/usr/bin/env bash
# pml2852-pld and pml2552-pld in a tmux pane on simulated blank parts. A JEDEC file that
# jedutil made from 51624 random fuses is loaded; B passes the blank check and the scan
# test, P programs and verifies, R reads the part back and key 3 saves a file that jedutil
# converts back to the loaded fuses. A part with a stuck fuse fails the verify at its
# MAIN row and column; a bad chip fails the scan test.
#   pml.sh PML2852-PATH PML2552-PATH
set -euo pipefail

pml2852=${1:?usage: pml.sh PML2852 PML2552} pml2552=${2:?usage: pml.sh PML2852 PML2552}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/tmux_pane.sh"
needs tmux jedutil python3
pane_setup pml
. "$here/jedec_steps.sh"

# Whether fuse 0 of jedutil's binary BIN is blown.
first_blown() {
  python3 - "$1" <<'PY'
import sys
sys.exit(0 if open(sys.argv[1], "rb").read()[4] & 1 else 1)
PY
}

# B on the part in the socket: the blank check and the scan test, until TEXT shows on
# COUNT rows.
blank_and_scan() {
  keys B
  wait_for "Ready to check (Y/<CR>)?"
  keys Y
  wait_for "Scan checking chip now..."
  wait_rows "$1" "$2"
  keys Enter
  wait_for "Select function ?"
}

round_trip() {
  local name=$1 seed=$2
  random_map "$work/$name.bin" "$work/$name.jed" 51624 "$seed"
  start_chip ""
  load_jedec "$name.jed"
  blank_and_scan "  OK" 2
  keys P
  wait_for "Ready to program (Y/<CR>)?"
  keys Y
  wait_for "Verifying all fuses now..."
  wait_rows "  OK" 2
  keys Enter
  wait_for "Select function ?"
  keys R
  wait_for "Ready to read (Y/<CR>)?"
  keys Y
  wait_for "  OK"
  keys Enter
  wait_for "Select function ?"
  save_jedec "$name-out.jed"
  wait_for "Select function ?"
  same_fuses "$work/$name.bin" "$work/$name-out.jed"
  keys Q
  wait_for "exit=0"
}

program=$pml2852
seed=3
until random_map "$work/pml.bin" "$work/pml.jed" 51624 "$seed" && first_blown "$work/pml.bin"; do seed=$((seed + 1)); done
round_trip pml2852 "$seed"

# MAIN row 0, column 0 is bit 8 of the word at row code 2, column code 063.
start_chip "pml2852:blank+stuck=0x2063.8"
load_jedec pml2852.jed
keys P
wait_for "Ready to program (Y/<CR>)?"
keys Y
wait_for "  Error at MAIN AND ARRAY terms "
wait_for "  Column term  : 000 "
wait_for "  Row    line  : 000 "
keys Enter
wait_for "Select function ?"
keys Q
wait_for "exit=0"

start_chip "pml2852:blank+id=00"
blank_and_scan " This chip is bad. " 1
keys Q
wait_for "exit=0"

program=$pml2552
round_trip pml2552 "$seed"
