#!/usr/bin/env bash
# The fuse-link programs in a tmux pane, each on a simulated blank part of its type: a
# JEDEC file jedutil made from random fuses is loaded, programmed and verified ("  Ok";
# ticpal16l8 verifies in two passes, "PASS  " 1 and 2), read back and saved; jedutil
# converts the saved file back to the loaded fuses, and its device line names the type;
# S secures the part. A link that never blows ends P with its product term and line.
#   fuse_link.sh PROGRAM-PATH FUSES DEVICE-LINE PART STUCK-PART
set -euo pipefail

program=${1:?usage: fuse_link.sh PROGRAM FUSES DEVICE-LINE PART STUCK-PART}
fuses=$2 device_line=$3 part=$4 stuck=$5
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/tmux_pane.sh"
needs tmux jedutil python3
pane_setup fuselink
. "$here/jedec_steps.sh"

random_map "$work/map.bin" "$work/map.jed" "$fuses" 11

start_chip "$part"
load_jedec map.jed
keys P
wait_for "Ready to program (Y/<CR>)?"
keys Y
wait_for "Programming array fuses now..."
if [ "$(basename "$program")" = ticpal16l8 ]; then
  wait_for "PASS  2"
  wait_rows "  Ok" 3
  screen | grep -qF "PASS  1" || fail "verify pass 1 is shown"
else
  wait_for "Verifying array fuses now..."
  wait_rows "  Ok" 2
fi
keys Enter
wait_for "Select function ?"
keys R
wait_for "Ready to read (Y/<CR>)?"
keys Y
wait_for "  Ok"
keys Enter
wait_for "Select function ?"
save_jedec out.jed
wait_for "Select function ?"
same_fuses "$work/map.bin" "$work/out.jed"
sed -n 2p "$work/out.jed" | tr -d '\r' | grep -qxF "$device_line" || fail "the device line is $device_line"
keys S
wait_for "Ready to blow (Y/<CR>)?"
keys Y
wait_for "Security fuse blow now..."
wait_for "  Ok"
keys Enter
wait_for "Select function ?"
keys Q
wait_for "exit=0"

# A link that never blows: the report names its product term and input line.
start_chip "$stuck"
load_jedec map.jed
keys P
wait_for "Ready to program (Y/<CR>)?"
keys Y
wait_for "  Error at"
screen | grep -q "Product *term : 000" || fail "the product term of the link"
screen | grep -q "Input *line : 0*[0-9]" || fail "the input line of the link"
screen | grep -qF "Verifying array fuses now" && fail "no verify after a link that did not blow"
keys Enter
wait_for "Select function ?"
keys Q
wait_for "exit=0"
echo "fuse-link walk-through passed"
