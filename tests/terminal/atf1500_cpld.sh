#!/usr/bin/env bash
# atf1500-cpld in a tmux pane: with a simulated ATF1500A, T selects "ATF1500A", a JEDEC
# file jedutil made from a random 24994-fuse binary loads, P says "  Ok" after
# programming and verifying, R reads it back and key 3 saves a file jedutil converts
# back equal; AUTO on a blank ATF1508J84 erases, programs, verifies and secures with
# "  Ok" on every step and its saved file's fuses end "L74134 00*"; an unknown signature
# is "ID error", a blank-signature ATF1500/L programs without its UES and security row,
# and X then z shows the signature and the ID check's switch.
#   atf1500_cpld.sh PATH-TO-atf1500-cpld
set -euo pipefail

program=${1:?usage: atf1500_cpld.sh PATH-TO-atf1500-cpld}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/tmux_pane.sh"
needs tmux jedutil python3
pane_setup atf1500
. "$here/jedec_steps.sh"
choose_type() {
  keys T
  wait_for "SELECT NUMBER ?"
  keys "$1"
  wait_for "* Type: $2"
  keys Enter
  wait_for "Select function ?"
}

random_map "$work/map.bin" "$work/map.jed" 24994 7
start_chip atf1500a
choose_type 1 ATF1500A
load_jedec map.jed
keys P
wait_for "Ready to program (Y/<CR>)?"
keys Y
wait_for "Verifying now..."
wait_rows "  Ok" 2
screen | grep -A1 -F "Programming now..." | grep -qF "  Ok" || fail "programming says Ok"
keys Enter
wait_for "Select function ?"
screen_step R "Ready to read (Y/<CR>)?" "  Ok"
save_jedec out.jed
wait_for "Select function ?"
keys Q
wait_for "exit=0"
same_fuses "$work/map.bin" "$work/out.jed"

# The ATF1508's 74136 fuses are more than jedutil's binary form takes: the file is made here.
python3 - "$work/m8.jed" <<'PY'
import random, sys
random.seed(8)
n = 74136
f = [random.getrandbits(1) for _ in range(n - 2)] + [0, 0]
lines = ["\x02", "random map*", "QF%d*" % n, "F0*"]
lines += ["L%05d %s*" % (i, "".join(map(str, f[i:i + 64]))) for i in range(0, n, 64)]
s = sum(f[i] << (i % 8) for i in range(n))
lines.append("C%04X*" % (s & 0xFFFF))
text = "\n".join(lines) + "\n\x03"
open(sys.argv[1], "w", newline="").write(text + "%04X\n" % (sum(text.encode()) & 0xFFFF))
PY
start_chip ""
choose_type 2 ATF1508J84
load_jedec m8.jed
keys A
wait_for "Ready to start (Y/<CR>)?"
keys Y
wait_for "Security fuse blow now ..."
wait_rows "  Ok" 4
for step in "Bulk-Erasing now ..." "Programming now ..." "Verifying now ..." "Security fuse blow now ..."; do
  screen | grep -A1 -F "$step" | grep -qF "  Ok" || fail "$step says Ok"
done
keys Enter
wait_for "Select function ?"
save_jedec o8.jed
wait_for "Select function ?"
keys Q
wait_for "exit=0"
[ "$(grep -a '^L' "$work/o8.jed" | tail -1 | tr -d '\r')" = "L74134 00*" ] || fail "the saved fuses end L74134 00*"

start_chip atf1500a:blank+sig=303031463135303030305330
choose_type 1 ATF1500A
screen_step P "Ready to program (Y/<CR>)?" "ID error"

start_chip atf1500:blank+sig=blank
choose_type 0 ATF1500/L
screen_step P "Ready to program (Y/<CR>)?" "Security fuse and UES row are disabled"
screen | grep -qF "S. Security" && fail "S is not offered on the ATF1500/L"
# X then z: the signature row's six words and the ID check's switch, on at start.
keys X z
wait_for "SELECT NUMBER ?"
screen | grep -qF "<2> MFR ID check: Enable" || fail "the ID check is on"
keys 1
wait_for "FFFF FFFF FFFF FFFF FFFF FFFF"
keys 2
wait_for "<2> MFR ID check: Disable"
keys Enter
wait_for "Select function ?"
keys Q
wait_for "exit=0"
echo "PASS: atf1500-cpld programs, verifies, reads and saves an ATF1500A, runs AUTO on an ATF1508J84 and refuses an unknown signature in a terminal"
