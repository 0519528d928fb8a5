#!/usr/bin/env bash
# The classic EPLD programs in a tmux pane, each with a blank simulated part of its first
# type: a JEDEC file jedutil made from a random binary of the type's fuse total is
# loaded, the TARGET ZONE shows the file's C value, program and verify say "  Ok"
# (ep324-epld "  OK"), a read and a save bring back fuses jedutil converts back equal;
# ep1810-epld with an ALTERA part whose signature is none of its classes says
# " incorrect Device ".
#   epld.sh PATH-TO-ep1810-epld PATH-TO-ep324-epld PATH-TO-ep1210-epld
set -euo pipefail

usage="usage: epld.sh PATH-TO-ep1810-epld PATH-TO-ep324-epld PATH-TO-ep1210-epld"
programs=("${1:?$usage}" "${2:?$usage}" "${3:?$usage}")
for tool in tmux jedutil python3; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed: skipped"
    exit 77
  fi
done

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
socket="epld-$$"
work=$(mktemp -d)
pane=epld
. "$here/tmux_pane.sh"
keys() { tm send-keys -t "$pane" "$@"; }
. "$here/jedec_steps.sh"

# A program, its fuse total and its success text.
walk() {
  program=$1
  local total=$2 ok=$3 name
  name=$(basename "$program")
  random_map "$work/$name.bin" "$work/$name.jed" "$total" 7
  local checksum
  checksum=$(grep -ao '^C[0-9A-F]*' "$work/$name.jed" | cut -c2-)
  start_chip ""
  load_jedec "$name.jed"
  screen | grep -qF "Check Sum : $checksum" || fail "$name: the TARGET ZONE shows the file's C value $checksum"
  keys P
  wait_for "Ready to program (Y/<CR>)?"
  keys Y
  wait_for "Verifying array fuses now..."
  wait_rows "$ok" 2
  keys Enter
  wait_for "Select function ?"
  keys R
  wait_for "Ready to read (Y/<CR>)?"
  keys Y
  wait_for "$ok"
  keys Enter
  wait_for "Select function ?"
  save_jedec "$name.out.jed"
  wait_for "Select function ?"
  keys Q
  wait_for "exit=0"
  same_fuses "$work/$name.bin" "$work/$name.out.jed"
}

walk "${programs[0]}" 42490 "  Ok"
walk "${programs[1]}" 47493 "  OK"
walk "${programs[2]}" 15147 "  Ok"

# ALTERA's EP1810JC/LC/GC/-55/-45 reads the 88/89 signature; this part has none of them.
program=${programs[0]}
start_chip ep1810:blank+class=88+id=00
keys M
wait_for "SELECT NUMBER ?"
keys 1 Enter
wait_for "Select function ?"
keys T
wait_for "SELECT NUMBER ?"
keys 1 Enter
sleep 0.3
keys Enter
wait_for "Select function ?"
keys P
wait_for "Ready to program (Y/<CR>)?"
keys Y
wait_for " incorrect Device "
keys Enter
wait_for "Select function ?"
keys Q
wait_for "exit=0"
echo "PASS: ep1810-epld, ep324-epld and ep1210-epld load, program, verify, read and save in a terminal; a wrong signature is an incorrect device"
