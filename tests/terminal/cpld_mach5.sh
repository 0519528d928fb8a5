#!/usr/bin/env bash
# cpld-mach5 in a tmux pane: with a simulated MACH5-128 type 0 is chosen, a JEDEC file
# jedutil made from a random 41328-fuse binary (the fuses the part does not hold 0) is
# loaded, the TARGET ZONE shows the file's C value, a save gives a file jedutil converts
# back equal, program and verify say "  Ok" and a read shows the same checksum (the read
# gives the fuses the part does not hold their fixed values, which the checksum counts as
# 0); a MACH5-256 in the socket is "ID Error !", and X then z, 2 shows its 32 ID bits.
#   cpld_mach5.sh PATH-TO-cpld-mach5
set -euo pipefail

program=${1:?usage: cpld_mach5.sh PATH-TO-cpld-mach5}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/tmux_pane.sh"
needs tmux jedutil python3
pane_setup cpld-mach5
. "$here/jedec_steps.sh"

# A random MACH5-128 map without the fuses the part does not hold: the odd fuses of each
# block's second row and the last 256 level-3 fuses.
python3 - "$work/map.bin" <<'PY'
import random, sys
n = 41328
random.seed(52)
data = bytearray(n.to_bytes(4, "big")) + bytearray((n + 7) // 8)
for i in range(n):
    r = i % 5069
    held = not (i < 8 * 5069 and 65 <= r <= 127 and r % 2) and not (41072 <= i < n)
    if held and random.getrandbits(1):
        data[4 + i // 8] |= 1 << (i % 8)
open(sys.argv[1], "wb").write(data)
PY
jedutil -convert "$work/map.bin" "$work/map.jed" >/dev/null || fail "jedutil could not make the file"
checksum=$(grep -ao '^C[0-9A-F]*' "$work/map.jed" | cut -c2-)

start_chip ""
keys T
wait_for "SELECT NUMBER ?"
keys 0 Enter Enter
wait_for "Select function ?"
screen | grep -qF "* TYPE: MACH5-128/68" || fail "type 0 is the MACH5-128/68"
load_jedec map.jed
screen | grep -qF "Check Sum : $checksum" || fail "the TARGET ZONE shows the file's C value $checksum"
save_jedec out.jed
wait_for "Select function ?"
same_fuses "$work/map.bin" "$work/out.jed"

program_and_verify "Programming array fuses now..."
screen_step R "Ready to read (Y/<CR>)?" "  Ok"
screen | grep -qF "Check Sum : $checksum" || fail "the map read back has the file's C value"
keys Q
wait_for "exit=0"

start_chip mach5-256
screen_step P "Ready to program (Y/<CR>)?" "ID Error !"
# X then z: the Internal Use menu; 2 shows the part's IDCODE 07841003h, most significant first.
keys X z
wait_for "SELECT NUMBER <1,2>?"
screen | grep -qF "<1> ID check:  Enable" || fail "the ID check is on"
keys 2
wait_for "4.0000 0011"
screen | grep -qF "1.0000 0111" && screen | grep -qF "2.1000 0100" && screen | grep -qF "3.0001 0000" ||
  fail "the ID bits of 07841003h"
keys Enter
wait_for "Select function ?"
keys Q
wait_for "exit=0"
echo "PASS: cpld-mach5 chooses, loads, saves, programs, verifies and reads a MACH5-128 and refuses a MACH5-256 in a terminal"
