#!/usr/bin/env bash
# cy7c370-cpld in a tmux pane: with a simulated CY7C371, a JEDEC file jedutil made from a
# random map whose configuration fuses are all 0 loads, key 4's U sets the user ID, P
# says "  Ok" with the note of the unchecked configuration rows, X then z, 2 shows the
# user ID and "Prog   counter =00000001", R reads the part back and key 3 saves a file
# jedutil converts back equal, with the user ID in its U field; a file with a
# configuration fuse at 1 is refused, naming the missing table.
#   cy7c370_cpld.sh PATH-TO-cy7c370-cpld
set -euo pipefail

program=${1:?usage: cy7c370_cpld.sh PATH-TO-cy7c370-cpld}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/tmux_pane.sh"
needs tmux jedutil python3
pane_setup cy7c370
. "$here/jedec_steps.sh"

# The CY7C371: 2 blocks of 86 x 72 array fuses and 192 configuration fuses, then 506.
python3 - "$work" <<'PY'
import random, sys
n, array, span = 13274, 86 * 72, 86 * 72 + 192
random.seed(5)
data = bytearray(n.to_bytes(4, "big")) + bytearray((n + 7) // 8)
for block in range(2):
    for i in range(block * span, block * span + array):
        if random.getrandbits(1):
            data[4 + i // 8] |= 1 << (i % 8)
open(sys.argv[1] + "/map.bin", "wb").write(data)
data[4 + (array + 3) // 8] |= 1 << ((array + 3) % 8)
open(sys.argv[1] + "/cfg.bin", "wb").write(data)
PY
jedutil -convert "$work/map.bin" "$work/map.jed" >/dev/null || fail "jedutil could not make the file"
jedutil -convert "$work/cfg.bin" "$work/cfg.jed" >/dev/null || fail "jedutil could not make the file"
start_chip ""
load_jedec map.jed
keys 4
wait_for "U. edit USER ID fuse"
keys U
wait_for "Enter USER ID (00H): 00H"
keys 5 A
wait_for "U. edit USER ID fuse"
keys Q
keys P
wait_for "Ready to program (Y/<CR>)?"
keys Y
wait_for "Verifying array fuses now..."
wait_for "  Ok, config rows 96-103 unchecked"
keys Enter
keys X z
wait_for "<2> Display ID & Counter."
keys 2
wait_for "Prog   counter =00000001"
wait_for "User     ID    =5AH"
keys Enter
keys R
wait_for "Ready to read (Y/<CR>)?"
keys Y
wait_for "  Ok, config rows 96-103 not read"
keys Enter
save_jedec out.jed
same_fuses "$work/map.bin" "$work/out.jed"
grep -q '^U01011010\*' "$work/out.jed" || fail "the saved file's U field is not the user ID"
load_jedec cfg.jed
keys P
wait_for "Ready to program (Y/<CR>)?"
keys Y
wait_for "table of rows 96-103, not programmed"
keys Enter
keys Q
wait_for "exit=0"
echo "cy7c370-cpld walk-through passed"
