#!/usr/bin/env bash
# gal22v10-pld in a tmux pane on four simulated GAL22V10 parts of maker LATTICE: a JEDEC
# file jedutil made from 5892 random fuses is programmed ("Algo=0" and " OK " under each
# TEXTOOL heading), socket 1 is read back and the saved file holds the same fuses
# (jedutil converts it back); then the same with maker AMD, four PALCE22V10H/Q parts
# and 5828 fuses ("ID=0").
#   gal22v10.sh PATH-TO-gal22v10-pld
set -euo pipefail

program=${1:?usage: gal22v10.sh PATH-TO-gal22v10-pld}
for tool in tmux jedutil python3; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed: skipped"
    exit 77
  fi
done

socket="gal22v10-$$"
work=$(mktemp -d)
pane=gal22v10
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
keys() { tm send-keys -t "$pane" "$@"; }
. "$(dirname "${BASH_SOURCE[0]}")/jedec_steps.sh"

# Waits (up to 120 s) until the row headed HEAD shows COUNT " OK ".
wait_oks() {
  local i line
  for ((i = 0; i < 1200; i++)); do
    line=$(screen | grep -F "$1" || true)
    [ "$(grep -o ' OK ' <<<"$line" | wc -l)" -ge "$2" ] && return 0
    sleep 0.1
  done
  fail "$2 OK never showed on the $1 row"
}

# P, then the read and save of one maker's run: the heading, the text under each
# TEXTOOL and the fuses of the saved file.
program_read_save() {
  local signature=$1 saved=$2 line
  keys P
  wait_for "Ready to program (Y/<CR>)?"
  keys Y
  wait_oks Verify: 4
  for k in 1 2 3 4; do
    screen | grep -qF "TEXTOOL $k" || fail "no TEXTOOL $k heading"
  done
  [ "$(screen | grep -oF "$signature" | wc -l)" -eq 4 ] || fail "$signature under each TEXTOOL"
  for row in Program: Verify:; do
    line=$(screen | grep -F "$row" || true)
    [ "$(grep -o ' OK ' <<<"$line" | wc -l)" -eq 4 ] || fail "four OK on the $row row"
  done
  keys Enter
  wait_for "Select function ?"

  keys R
  wait_for "Ready to read (Y/<CR>)?"
  keys Y
  wait_oks Read: 1
  line=$(screen | grep -F "Read:" || true)
  [ "$(grep -o ' OK ' <<<"$line" | wc -l)" -eq 1 ] || fail "one OK on the Read: row"
  keys Enter
  wait_for "Select function ?"
  save_jedec "$saved"
}

random_map "$work/gal.bin" "$work/gal.jed" 5892 11

tm new-session -d -s "$pane" -x 80 -y 25 \
  "cd '$work' && LANG=C.UTF-8 DEVPROG_SIM_BREACH=stop '$program'; echo exit=\$?; sleep 30"
wait_for "Select function ?"
screen | grep -qF "LATTICE" || fail "maker LATTICE at start"

load_jedec gal.jed
program_read_save "Algo=0" gal-out.jed

random_map "$work/amd.bin" "$work/amd.jed" 5828 12
keys M
wait_for "SELECT NUMBER ?"
keys 2
wait_for "TYPE: PALCE22V10H/Q"
keys Enter
wait_for "Select function ?"
load_jedec amd.jed
program_read_save "ID=0" amd-out.jed
keys Q
wait_for "exit=0"

same_fuses "$work/gal.bin" "$work/gal-out.jed"
same_fuses "$work/amd.bin" "$work/amd-out.jed"
echo "PASS: program, read and save of four LATTICE GAL22V10 and four AMD PALCE22V10H/Q parts in gal22v10-pld in a terminal"
