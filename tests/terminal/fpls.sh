#!/usr/bin/env bash
# pls105-fpls, pls100-fpla and plhs473-pla in a tmux pane on simulated blank parts. A
# PLUS405 takes a JEDEC file jedutil made from 5410 random fuses through the auto
# (blank check, program, verify, security, each "  Ok"); a fresh PLUS405 is programmed,
# read back and saved, and jedutil converts the saved file back to the loaded fuses. The
# PLS104/105 has no security fuse. pls100-fpla and plhs473-pla do the same program, read
# and save round trip; a link that never blows ends P with " Error at ".
#   fpls.sh PLS105-PATH PLS100-PATH PLHS473-PATH
set -euo pipefail

pls105=${1:?usage: fpls.sh PLS105 PLS100 PLHS473} pls100=$2 plhs473=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/tmux_pane.sh"
needs tmux jedutil python3
pane_setup fpls
. "$here/jedec_steps.sh"

# Type T's row NN of the program's type table, named TYPE in the header.
select_type() {
  keys T
  wait_for "SELECT NUMBER ?"
  keys -l "$1"
  keys Enter
  wait_for "TYPE: $2"
  keys Enter
  local i
  for ((i = 0; i < 1200; i++)); do
    screen | grep -qF "TYPE SELECT" || return 0
    sleep 0.1
  done
  fail "the type window never closed"
}

# P then R on the part in the socket, the file saved as OUT and compared with BIN.
program_read_save() {
  keys P
  wait_for "Ready to program (Y/<CR>)?"
  keys Y
  wait_for "Verifying all fuses now..."
  wait_rows "  Ok" 2
  keys Enter
  wait_for "Select function ?"
  keys R
  wait_for "Ready to read (Y/<CR>)?"
  keys Y
  wait_for "  Ok"
  keys Enter
  wait_for "Select function ?"
  save_jedec "$2"
  wait_for "Select function ?"
  same_fuses "$1" "$work/$2"
}

# A part with a link that never blows: P ends with the report, no verify.
stuck_link() {
  start_chip "$1"
  [ -z "${2:-}" ] || select_type "$2" "$3"
  load_jedec "$4"
  keys P
  wait_for "Ready to program (Y/<CR>)?"
  keys Y
  wait_for " Error at "
  screen | grep -qF "Verifying all fuses now" && fail "no verify after a link that did not blow"
  keys Enter
  wait_for "Select function ?"
  keys Q
  wait_for "exit=0"
}

# TERM.LINE of the first link BIN marks blown, in rows of WIDTH links.
first_blown() {
  python3 - "$1" "$2" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()[4:]
width = int(sys.argv[2])
f = next(i for i in range(len(data) * 8) if data[i // 8] >> (i % 8) & 1)
print(f"{f // width}.{f % width}")
PY
}

program=$pls105
random_map "$work/plus405.bin" "$work/plus405.jed" 5410 11
start_chip ""
select_type 02 PLUS405-37/-45/-55
load_jedec plus405.jed
keys A
wait_for "Ready to start (Y/<CR>)?"
keys Y
wait_for "Blowing security fuse now..."
wait_rows "  Ok" 4
for step in "Blank checking all fuses now..." "Programming all fuses now..." "Verifying all fuses now..."; do
  screen | grep -qF "$step" || fail "the auto shows $step"
done
keys Enter
wait_for "Select function ?"
keys Q
wait_for "exit=0"

start_chip ""
select_type 02 PLUS405-37/-45/-55
load_jedec plus405.jed
program_read_save "$work/plus405.bin" plus405-out.jed
sed -n 2p "$work/plus405-out.jed" | tr -d '\r' | grep -qxF "PLUS405-37/-45/-55" || fail "the device line names the type"
select_type 00 PLS104/A/105/A
keys S
wait_for "There is no security fuse here"
keys Enter
wait_for "Select function ?"
keys Q
wait_for "exit=0"
stuck_link "plus405:blank+stuck=$(first_blown "$work/plus405.bin" 84)" 02 PLUS405-37/-45/-55 plus405.jed

for row in "$pls100:1928:40" "$plhs473:1499:62"; do
  IFS=: read -r program fuses width <<<"$row"
  name=$(basename "$program")
  random_map "$work/$name.bin" "$work/$name.jed" "$fuses" 5
  start_chip ""
  load_jedec "$name.jed"
  program_read_save "$work/$name.bin" "$name-out.jed"
  keys Q
  wait_for "exit=0"
  stuck_link "${name%%-*}:blank+stuck=$(first_blown "$work/$name.bin" "$width")" "" "" "$name.jed"
done
echo "fpls walk-through passed"
