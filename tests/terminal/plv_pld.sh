#!/usr/bin/env bash
# plv2500-pld and plv5000-pld in a tmux pane.
# plv2500-pld with a simulated ATV 2500H: a JEDEC file of a random 71648-fuse map (STX,
# QF and L lines, written here: jedutil stops at 65536 fuses) loads, P says " OK ! "
# after programming and after verifying, R reads it back, key 3 saves a file that a
# short reader here finds equal, with a right transmission sum; after U, I, u a program
# run shows the retry statistics.
# plv5000-pld with a simulated ATH 3000/L: a file jedutil made from a random 26592-fuse
# binary loads, programs, verifies and reads back, key 3 saves a file whose fuses jedutil
# converts back equal once an STX is put in front; the security fuse blow says " OK !"
# and, after U, I, u and I, the security bit read "Security bit blow !".
#   plv_pld.sh PATH-TO-plv2500-pld PATH-TO-plv5000-pld
set -euo pipefail

program=${1:?usage: plv_pld.sh PATH-TO-plv2500-pld PATH-TO-plv5000-pld}
program5000=${2:?usage: plv_pld.sh PATH-TO-plv2500-pld PATH-TO-plv5000-pld}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/tmux_pane.sh"
needs tmux jedutil python3
pane_setup plv
. "$here/jedec_steps.sh"

# Key 3 saves the buffer under the name; these programs' save screen says " OK !".
save_atv() {
  keys 3
  wait_for "File name:"
  keys -l "$1"
  keys Enter
  wait_for "Saving now..."
  wait_for " OK !"
  keys Enter
  wait_for "Select function ?"
}

# --- plv2500-pld
python3 - "$work/map.jed" "$work/map.txt" <<'PY'
import random, sys
random.seed(25)
fuses = "".join(random.choice("01") for _ in range(71648))
open(sys.argv[2], "w").write(fuses)
lines = ["\x02ATV2500 random map*", "QP40*", "QF71648*"]
for first in range(0, 71552, 172):
    lines.append("L%05d %s*" % (first, fuses[first:first + 172]))
lines.append("L71552 %s*" % fuses[71552:])
body = "\r\n".join(lines) + "\r\n\x03"
open(sys.argv[1], "wb").write((body + "%04X\r\n" % (sum(body.encode()) & 0xFFFF)).encode())
PY
start_chip atv2500h
load_jedec map.jed
keys P
wait_for "Ready to program (Y/<CR>)?"
keys Y
wait_for "Verifying array fuses now..."
wait_rows " OK ! " 2
keys Enter
keys R
wait_for "Ready to read (Y/<CR>)?"
keys Y
wait_for "Reading array fuse now..."
wait_rows " OK ! " 1
keys Enter
save_atv out.jed
python3 - "$work/out.jed" "$work/map.txt" <<'PY' || fail "the saved file differs from the loaded map"
import sys
data = open(sys.argv[1], "rb").read()
etx = data.index(b"\x03")
assert data[etx + 1:] == b"%04X\r\n" % (sum(data[:etx + 1]) & 0xFFFF), "transmission sum"
fuses = ""
for field in data[:etx].decode().split("*"):
    field = field.strip()
    if field.startswith("L"):
        fuses += field.split(None, 1)[1].replace("\r", "").replace("\n", "")
assert fuses == open(sys.argv[2]).read(), "fuses"
PY
keys U I u
keys P
wait_for "Ready to program (Y/<CR>)?"
keys Y
wait_for "Retry times  : 001    Total : "
wait_rows " OK ! " 2
keys Enter
keys Q
wait_for "exit=0"

# --- plv5000-pld
program=$program5000
random_map "$work/ath.bin" "$work/ath.jed" 26592 30
start_chip ath3000
keys T
wait_for "TYPE SELECT"
keys 2
wait_for "*TYPE: ATH 3000/L"
keys Enter
wait_for "Select function ?"
load_jedec ath.jed
program_step() {
  keys P
  wait_for "Ready to program (Y/<CR>)?"
  keys Y
  wait_for "Verifying array fuses now..."
  wait_rows " OK ! " 2
  keys Enter
}
program_step
keys R
wait_for "Ready to read (Y/<CR>)?"
keys Y
wait_for "Reading array fuse now..."
wait_rows " OK ! " 1
keys Enter
save_atv ath_out.jed
python3 - "$work/ath_out.jed" <<'PY'
import sys
data = b"\x02" + open(sys.argv[1], "rb").read()
etx = data.index(b"\x03")
open(sys.argv[1], "wb").write(data[:etx + 1] + b"%04X\r\n" % (sum(data[:etx + 1]) & 0xFFFF))
PY
same_fuses "$work/ath.bin" "$work/ath_out.jed"
keys S
wait_for "Ready to blow (Y/<CR>)?"
keys Y
wait_for " OK !"
keys Enter
keys U I u
keys I
wait_for "SECURITY bit blow"
keys Y
wait_for "Security bit blow now..."
keys Enter
keys H
wait_for "SECURITY bit read"
keys Y
wait_for "Security bit blow !"
keys Enter
keys Q
wait_for "exit=0"
echo "plv2500-pld and plv5000-pld walk-through passed"
