#!/usr/bin/env bash
# epm7128e-7160e and epm7192e-7256e in a tmux pane on simulated MAX 7000E parts: a POF
# file made by make_pof.py (random fuse data, the CRC by crcmod's x-25) is loaded with
# "Ok ! ", P shows "Program ok !" and "Verify ok !", C "Compare ok !", D dumps the part's
# image, R "Read ok !",
# and key 3 saves a file equal to the loaded one; a part of another device gives
# " incorrect Device " on row 22, an EPM7128S file on older silicon " The POF file
# isn't correct."; U, I, u shows READ IDCODE, which fails on newer silicon with the
# first row.
#   max7000e.sh PATH-TO-epm7128e-7160e PATH-TO-epm7192e-7256e
set -euo pipefail

first=${1:?usage: max7000e.sh PATH-TO-epm7128e-7160e PATH-TO-epm7192e-7256e}
second=${2:?usage: max7000e.sh PATH-TO-epm7128e-7160e PATH-TO-epm7192e-7256e}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
needs tmux /usr/bin/python3 cmp
if ! /usr/bin/python3 -c "import crcmod" 2>/dev/null; then
  echo "python3-crcmod is not installed: skipped"
  exit 77
fi

pane_setup max
make_pof="$(dirname "${BASH_SOURCE[0]}")/make_pof.py"

/usr/bin/python3 "$make_pof" EPM7128ELC84 "$work/E128.POF"
/usr/bin/python3 "$make_pof" EPM7128SLC84 "$work/S128.POF"
/usr/bin/python3 "$make_pof" EPM7256ERC208 "$work/E256.POF"

start() {
  rm -f "$work"/*.dat
  start_program "$1" "DEVPROG_SIM_CHIP='$2'"
}
load() {
  keys 2
  wait_for "File name:"
  keys -l "$1"
  keys Enter
  wait_for "$2"
  keys Enter
  wait_for "Select function ?"
}
run_screen() {  # key, prompt, text that ends it
  keys "$1"
  wait_for "$2"
  keys Y
  wait_for "$3"
}
row() { screen | sed -n "$(($1 + 1))p"; }
quit() {
  keys Enter
  keys Q
  wait_for "exit=0"
  tm kill-session -t "$pane"
}

walk() {  # program, type keys, type name, file, size
  start "$1" ""
  keys T
  wait_for "TYPE SELECT"
  keys -l "$2"
  [ "$2" = 0 ] && keys Enter
  wait_for "* TYPE : $3"
  keys Enter
  wait_for "Select function ?"
  load "$4" "Ok ! "
  run_screen P "Ready to program (Y/<CR>)?" "Verify"
  wait_for "Verify ok !"
  screen | grep -qF "Program ok !" || fail "Program ok !"
  keys Enter
  run_screen C "Ready to compare (Y/<CR>)?" "Compare ok !"
  keys Enter
  keys D
  wait_paged "Press any key to continue"
  local line=$(((($5 - 73 - 1) / 16 - 1) * 16))
  screen | grep -qF "$(printf %04X $line)  $(od -An -tx1 -j$((64 + line)) -N8 "$work/$4" | tr a-f A-F | sed 's/^ //')" ||
    fail "the device dump's next-to-last line holds the file's fuse bytes"
  keys Enter
  wait_for "Select function ?"
  run_screen R "Ready to read (Y/<CR>)?" "Read ok !"
  keys Enter
  keys 3
  wait_for "File name:"
  keys -l OUT.POF
  keys Enter
  wait_for "Ok !"
  quit
  [ "$(stat -c %s "$work/OUT.POF")" -eq "$5" ] || fail "the saved file has $5 bytes"
  cmp "$work/OUT.POF" "$work/$4" || fail "the saved file is the loaded one"
  rm -f "$work/OUT.POF"
}

walk "$first" 0 "EPM7128ELC84 (Enhanced)" E128.POF 7545
walk "$second" 8 "EPM7256ERC208 (Enhanced)" E256.POF 15097

start "$first" epm7160e
load E128.POF "Ok ! "
run_screen P "Ready to program (Y/<CR>)?" "incorrect Device"
row 22 | grep -qF " incorrect Device " || fail "\" incorrect Device \" on row 22"
keys Enter
wait_for "Select function ?"
run_screen C "Ready to compare (Y/<CR>)?" "incorrect Device"
row 22 | grep -qF " incorrect Device " || fail "compare: \" incorrect Device \" on row 22"
quit

start "$first" epm7128e-old
load S128.POF "Ok ! "
run_screen P "Ready to program (Y/<CR>)?" "The POF file isn't correct."
row 22 | grep -qF " The POF file isn't correct." || fail "\" The POF file isn't correct.\" on row 22"
quit
# The hidden entry: U, I, u shows "I.Read IDcode"; READ IDCODE of newer silicon with
# the first row uses the older silicon's check and fails, showing the words read.
start "$first" ""
screen | grep -qF "I.Read IDcode" && fail "the entry starts hidden"
keys U I u
wait_for "I.Read IDcode"
keys I
wait_for "Ready to read (Y/<CR>)?"
keys Y
wait_for "IDcode error !"
row 20 | grep -qF "41 4C 54 45 52 41 39 35 ID:00" || fail "the ID words on row 20"
row 21 | grep -qF "Vpg=12.50V Tbe=100ms Tpg=30ms" || fail "the decoded codes on row 21"
keys Enter
keys Enter
quit
echo "PASS"
