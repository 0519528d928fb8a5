#!/usr/bin/env bash
# epm7032-cpld and epm7000-cpld in a tmux pane on simulated MAX 7000 parts: a POF file
# made by make_pof.py (the programs' own layout, random fuse bits, the CRC by crcmod's
# x-25) loads with "Ok !   END ADDR. : %05lX", P shows "Programming array fuses now... "
# and "Verifying array fuses now... " each with " OK ! ", R reads the part back and key 3
# saves a file equal to the loaded one; a blank check of the programmed part shows
# "ERROR at row 0 !", a part of another ID "ID code ERROR !"; after U, I, u key I shows
# "  Ok !  " and the ID words and key H with pins 3 and 4 shorted " Test Error ! ".
# epm7000-cpld does the same with an EPM7128LC84, and A on the programmed part erases
# it ("Erase now... ") before it programs.
#   max7000.sh PATH-TO-epm7032-cpld PATH-TO-epm7000-cpld
set -euo pipefail

first=${1:?usage: max7000.sh PATH-TO-epm7032-cpld PATH-TO-epm7000-cpld}
second=${2:?usage: max7000.sh PATH-TO-epm7032-cpld PATH-TO-epm7000-cpld}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/pof_steps.sh"
needs tmux /usr/bin/python3 cmp
needs_crcmod
pane_setup max7000
make_pof="$(dirname "${BASH_SOURCE[0]}")/make_pof.py"

/usr/bin/python3 "$make_pof" EPM7032 "$work/T32.POF"
/usr/bin/python3 "$make_pof" EPM7128LC84 "$work/T128.POF"

leave() {
  keys Enter
  wait_for "Select function ?"
}
select_type() {
  keys T
  wait_for "TYPE SELECT"
  keys "$1"
  keys Enter
  wait_for "Select function ?"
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

walk() {  # program, type key, file, end address, type name
  start "$1" ""
  select_type "$2"
  row 1 | grep -qF "*TYPE: $5" || fail "the type is not $5"
  load "$3" "Ok !   END ADDR. : $4"
  program_passes
  leave
  run_screen B "Ready to check" "ERROR at row 0 !"
  leave
  run_screen R "Ready to read" " OK ! "
  leave
  keys 3
  wait_for "File name:"
  keys -l "S.POF"
  keys Enter
  wait_for "Or press <CR> to back to main menu"
  keys Enter
  wait_for "Select function ?"
  cmp "$work/$3" "$work/S.POF" || fail "the saved file differs from the loaded one"
  rm -f "$work/S.POF"
}

# epm7032-cpld: load, program, blank check, read, save.
walk "$first" 0 T32.POF 00771 EPM7032
quit

# A part of another ID.
start "$first" "epm7032+id=5"
run_screen P "Ready to program" "ID code ERROR !"
leave
quit

# The engineering mode: READ ID. and SHORT TEST.
start "$first" "epm7032+short=3.4"
keys U I u
wait_for "I. Read ID. code"
run_screen I "Ready to check" "  Ok !  "
row 14 | grep -qF " 4C(L)" || fail "the ID words are not shown"
row 13 | grep -qF "Tbe = 100 ms" || fail "Tbe is not shown"
keys Enter
wait_for "Select function ?"
run_screen H "Ready to check" " Test Error ! "
keys Escape
sleep 1  # an Escape followed at once by another key is read as one key
keys Enter
wait_for "Select function ?"
quit

# epm7000-cpld with an EPM7128LC84: the walk, then the auto on the programmed part.
walk "$second" 0 T128.POF 01D27 EPM7128LC84
keys A
wait_for "Ready to start"
keys Y
wait_for "Erase now... "
wait_for "Security fuse blow now ... "
wait_for "Select function ?"
row 15 | cut -c41-80 | grep -qF " OK ! " || fail "the auto did not program after the erase"
leave
quit
echo "max7000 terminal walk-through passed"
