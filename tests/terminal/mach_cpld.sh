#!/usr/bin/env bash
# mach-cpld in a tmux pane: with a simulated MACH445 (IDCODE 07568003h) type 5 is chosen,
# a JEDEC file jedutil made from a random 54096-fuse binary is loaded, the TARGET ZONE
# shows the file's C value, program and verify say "  Ok", a read and a save bring back
# fuses jedutil converts back equal; a part answering another IDCODE is "ID Error !",
# X then z, 2 shows its 32 ID bits. The same load, program, read and save with a MACH130
# on the parallel path, then security (the blank check after it passes, a verify no
# longer does), ERASE and AUTO; AUTO on a MACH130 with another ID byte reports the
# failed erase and still runs the blank check. Keys 7 and D list the buffer and the part
# in the file's lines; key 4 edits an array and a macrocell fuse. The same file through
# a MACH435, and a MACH435 with another signature refused.
#   mach_cpld.sh PATH-TO-mach-cpld
set -euo pipefail

program=${1:?usage: mach_cpld.sh PATH-TO-mach-cpld}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/tmux_pane.sh"
needs tmux jedutil python3
pane_setup mach-cpld
. "$here/jedec_steps.sh"
choose_type() {
  keys T
  wait_for "SELECT NUMBER ?"
  keys "$1" Enter
  sleep 0.3
  keys Enter
  wait_for "Select function ?"
}

# Type NUMBER chosen, its TYPE and ADAPTOR lines checked, and the program left; it comes
# back with the blank part of that type.
choose_and_restart() {
  choose_type "$1"
  screen | grep -qF "* TYPE: $2" || fail "type $1 is the $2"
  screen | grep -qF "ADAPTOR: $3" || fail "the $3 adaptor is named"
  keys Q
  wait_for "exit=0"
  start_chip ""
}

random_map "$work/map.bin" "$work/map.jed" 54096 5
checksum=$(grep -ao '^C[0-9A-F]*' "$work/map.jed" | cut -c2-)

start_chip ""
choose_type 5
screen | grep -qF "* TYPE: MACH445/Q" || fail "type 5 is the MACH445/Q"
screen | grep -qF "ADAPTOR: -MACH445" || fail "the MACH445 adaptor is named"
load_jedec map.jed
screen | grep -qF "Check Sum : $checksum" || fail "the TARGET ZONE shows the file's C value $checksum"

program_and_verify
screen_step R "Ready to read (Y/<CR>)?" "  Ok"
save_jedec out.jed
wait_for "Select function ?"
keys Q
wait_for "exit=0"
same_fuses "$work/map.bin" "$work/out.jed"

start_chip mach445:blank+id=0756C003
screen_step P "Ready to program (Y/<CR>)?" "ID Error !"
# X then z: the Internal Use menu; 2 shows the part's 32 ID bits, most significant first.
keys X z
wait_for "SELECT NUMBER <1,2>?"
screen | grep -qF "<1> ID check:  Enable" || fail "the ID check is on"
keys 2
wait_for "3.1100 0000"
screen | grep -qF "1.0000 0111" && screen | grep -qF "2.0101 0110" && screen | grep -qF "4.0000 0011" ||
  fail "the ID bits of 0756C003h"
keys Enter
wait_for "Select function ?"
# ROW of the pane, inside the window's frame (column 41 on), begins with TEXT.
row_is() {
  screen | sed -n "$(($1 + 1))p" | sed 's/^[^│]*│//' | grep -q "^$2" || fail "row $1 begins \"$2\""
}

random_map "$work/map130.bin" "$work/map130.jed" 15552 130
checksum=$(grep -ao '^C[0-9A-F]*' "$work/map130.jed" | cut -c2-)
choose_and_restart 0 MACH130 -MACH1
load_jedec map130.jed
screen | grep -qF "Check Sum : $checksum" || fail "the TARGET ZONE shows the MACH130 file's C value $checksum"
program_and_verify
screen_step R "Ready to read (Y/<CR>)?" "  Ok"
screen | grep -qF "Check Sum : $checksum" || fail "the MACH130 read back has the file's C value"
save_jedec out130.jed
wait_for "Select function ?"
same_fuses "$work/map130.bin" "$work/out130.jed"

# Key 4: the block menu; 0 opens block A's array, where '0' clears fuse 0, and 4 its
# macrocell editor, where '0' clears the first architecture fuse, 3744. The file saved
# then holds exactly those two changes.
keys 4
wait_for "Fuse map editer menu."
screen | grep -qF "7. edit D block architecture fuse." || fail "the block menu lists D's architecture"
keys 0
wait_for " Edit A block array fuse "
keys 0 Escape
wait_for "Select function ?"
keys 4
wait_for "< M > --> M:MACRO NUMBER"
keys 0 Escape
wait_for "Select function ?"
keys Q
wait_for "Select function ?"
save_jedec edit130.jed
wait_for "Select function ?"
python3 - "$work/map130.bin" "$work/edit130.bin" <<'PY'
import sys
data = bytearray(open(sys.argv[1], "rb").read())
for fuse in (0, 3744):
    data[4 + fuse // 8] &= ~(1 << (fuse % 8)) & 0xFF
open(sys.argv[2], "wb").write(data)
PY
same_fuses "$work/edit130.bin" "$work/edit130.jed"
load_jedec map130.jed

# Key 7 lists the buffer and D the part in the file's lines, the last block's last
# architecture line (fuses 15516-15551) last.
last_line=$(python3 - "$work/map130.bin" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()[4:]
print("L15516 " + "".join(str(data[f // 8] >> (f % 8) & 1) for f in range(15516, 15552)) + "*")
PY
)
for key in 7 D; do
  keys "$key"
  wait_paged "Press any key to continue..."
  screen | grep -qF "$last_line" || fail "key $key lists the last architecture line $last_line"
  keys Enter
  wait_for "Select function ?"
done

# Security, then the blank check it runs: a secured MACH130 reads blank.
keys S
wait_for "(Y/<CR>)?"
keys Y
wait_for "Security fuse blow now ..."
wait_for "  Ok"
keys Enter
wait_for "Select function ?"
screen_step V "Ready to verify (Y/<CR>)?" "Error at A block array"
screen_step E "Ready to erase (Y/<CR>)?" "  Ok"
keys A
wait_for "(Y/<CR>)?"
keys Y
wait_for "Security fuse blow now ..."
wait_rows "  Ok" 5
for row in 13 15 17 19 21; do row_is $row "  Ok"; done
keys Enter
wait_for "Select function ?"
keys Q
wait_for "exit=0"

start_chip mach130:blank+id=05
keys A
wait_for "(Y/<CR>)?"
keys Y
wait_for "Blank checking array fuses now ..."
wait_rows "ID Error !" 2
row_is 13 "ID Error !"
row_is 15 "ID Error !"
screen | grep -qF "Programming array fuses now" && fail "AUTO stops at the blank check"
keys Enter
wait_for "Select function ?"
keys D
wait_for "ID error & can't display device content !"
keys Enter
wait_for "Select function ?"

# The MACH435 on its 8-bit data path: the same file programs, verifies, reads back and
# saves equal; a part with another signature is refused.
checksum=$(grep -ao '^C[0-9A-F]*' "$work/map.jed" | cut -c2-)
choose_and_restart 4 MACH435 -MACH435
load_jedec map.jed
screen | grep -qF "Check Sum : $checksum" || fail "the TARGET ZONE shows the MACH435 file's C value $checksum"
program_and_verify
screen_step R "Ready to read (Y/<CR>)?" "  Ok"
save_jedec out435.jed
wait_for "Select function ?"
keys Q
wait_for "exit=0"
same_fuses "$work/map.bin" "$work/out435.jed"

start_chip mach435:blank+id=15
screen_step P "Ready to program (Y/<CR>)?" "ID Error !"
keys Q
wait_for "exit=0"
echo "PASS: mach-cpld chooses, loads, programs, verifies, reads and saves a MACH445, a MACH130 and a MACH435, lists, blows, erases and runs AUTO on the MACH130 and refuses another ID in a terminal"
