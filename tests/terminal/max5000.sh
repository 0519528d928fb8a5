#!/usr/bin/env bash
# max5000-cpld in a tmux pane on simulated blank MAX 5000 parts: key 3 saves the empty
# image of the selected type; fill_pof_cells.py fills its cells with random values under
# their masks and fixes the CRC with crcmod's x-25; the program loads it with
# "Ok !   END ADDR. : %05lX", P shows "Programming array fuses now... " and
# "Verifying array fuses now... " each with " OK ! ", R reads the part back with the same
# CRC in the panel, and key 3 saves a file equal to the loaded one. A stuck cell shows
# "ERROR at 0040 !"; after U, I, u, F with 420 and G the menu shows " [Manual:4.20V]".
# The same round trip on an EPM5128A and an EPM5192(NEW ID), whose column-322 cells share
# one value; a stuck physical cell of an EPM5128A shows "ERROR at col=0000, " and
# "row=0033 !!".
#   max5000.sh PATH-TO-max5000-cpld
set -euo pipefail

program=${1:?usage: max5000.sh PATH-TO-max5000-cpld}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/pof_steps.sh"
needs tmux /usr/bin/python3 cmp
needs_crcmod
pane_setup max5000
fill="$(dirname "${BASH_SOURCE[0]}")/fill_pof_cells.py"

leave() {
  keys Enter
  ready
}
select_type() {
  keys T
  wait_for "TYPE SELECT"
  keys "$1"
  keys Enter
  wait_gone "TYPE SELECT"
  ready
}
save() {
  keys 3
  wait_for "File name:"
  keys -l "$1"
  keys Enter
  wait_for "Or press <CR> to back to main menu"
  keys Enter
  ready
}
load() {
  keys 2
  wait_for "File name:"
  keys -l "$1"
  keys Enter
  wait_for "$2"
  keys Enter
  ready
}

# EPM5032: the empty image saved, filled by the script, loaded, programmed, read, saved.
start "$program" ""
select_type 1
row 1 | grep -qF "*TYPE: EPM5032" || fail "the type is not EPM5032"
save E.POF
/usr/bin/python3 "$fill" "$work/E.POF" "$work/F.POF" 5
load F.POF "Ok !   END ADDR. : 01785"
loaded=$(crc)
program_passes
leave
run_screen R "Ready to read" " OK ! "
leave
[ "$(crc)" = "$loaded" ] || fail "the CRC after the read is not the file's"
save S.POF
cmp "$work/F.POF" "$work/S.POF" || fail "the saved file differs from the loaded one"
quit

# The command-register parts: EPM5128A (type 7) and EPM5192(NEW ID) (type 8).
for type in 7 8; do
  start "$program" ""
  select_type $type
  save E$type.POF
  /usr/bin/python3 "$fill" "$work/E$type.POF" "$work/F$type.POF" 5 --shared-322
  end=$(printf "%05X" $(($(stat -c %s "$work/F$type.POF") - 1)))
  load F$type.POF "Ok !   END ADDR. : $end"
  loaded=$(crc)
  run_screen P "Ready to program" "Verifying array fuses now... "
  wait_rows " OK ! " 2
  [ "$(row 15 | cut -c41-80 | grep -c ' OK ! ')" = 1 ] || fail "verify of type $type did not pass"
  leave
  run_screen R "Ready to read" " OK ! "
  leave
  [ "$(crc)" = "$loaded" ] || fail "the CRC after the read of type $type is not the file's"
  save S$type.POF
  cmp "$work/F$type.POF" "$work/S$type.POF" || fail "the saved file of type $type differs from the loaded one"
  quit
done

start "$program" "epm5128a+stuck=0.33"
select_type 7
/usr/bin/python3 "$fill" "$work/E7.POF" "$work/G7.POF" 5 --first-full --shared-322
load G7.POF "Ok !   END ADDR. : $(printf "%05X" $(($(stat -c %s "$work/G7.POF") - 1)))"
run_screen P "Ready to program" "ERROR at col=0000, "
row 13 | grep -qF "ERROR at col=0000, row=0033 !!" || fail "the row of the stuck cell is not shown"
leave
quit

# A stuck first cell.
start "$program" "epm5032+stuck=0.0"
select_type 1
/usr/bin/python3 "$fill" "$work/E.POF" "$work/G.POF" 5 --first-full
load G.POF "Ok !   END ADDR. : 01785"
run_screen P "Ready to program" "ERROR at 0040 !"
leave
quit

# The engineering mode's Vmarg window and switch.
start "$program" ""
keys U I u
wait_for "I. Read ID. code"
row 15 | grep -qF "F. Vmarg [Default]" || fail "the default Vmarg is not shown"
keys F
wait_for "Vmarg Voltage :"
keys -l 420
keys Enter
keys -l 2551
keys Enter
wait_for "Vmarg Too large !"
keys Enter
wait_for "Select function ?"
keys G
wait_for "F. Vmarg [Manual:4.20V]"
quit
echo "max5000 terminal walk-through passed"
