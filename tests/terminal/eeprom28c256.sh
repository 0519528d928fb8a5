#!/usr/bin/env bash
# eeprom-28c256 in a tmux pane on four simulated blank parts of the selected type: ATMEL
# AT28C256/HC256/L, an Intel HEX file srec_cat made from 32 KB of random bytes, A, Y with
# every step OK in the four columns; R, 2 reads TEXTOOL #2 and key 3 saves a binary
# equal to srec_cat's; after S, R a zone from inside one page to inside another keeps
# the bytes around it; then AMD 28F256's auto pre-programs, erases by pulses, programs
# and verifies.
#   eeprom28c256.sh PATH-TO-eeprom-28c256
set -euo pipefail

program=${1:?usage: eeprom28c256.sh PATH-TO-eeprom-28c256}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux srec_cat python3 cmp
pane_setup eeprom

srec_cat -generate 0 0x8000 -random -o "$work/img.bin" -binary
srec_cat "$work/img.bin" -binary -o "$work/img.hex" -intel
python3 -c "import sys; open(sys.argv[1], 'wb').write(bytes(0x8000))" "$work/zero.bin"
sum=$(python3 -c "import sys; print('%04X' % (sum(open(sys.argv[1], 'rb').read()) & 0xFFFF))" "$work/img.bin")

# Maker and type by their two-digit numbers.
choose() {
  keys M
  wait_for "Mfr. SELECT"
  keys "$1" Enter
  wait_for "*Mfr.: $3"
  keys Enter
  wait_for "Select function ?"
  keys T
  wait_for "TYPE SELECT"
  keys "$2" Enter
  wait_for "*TYPE: $4"
  keys Enter
  wait_for "Select function ?"
}
zone() {
  keys Z
  wait_for "Buffer start addr.:"
  keys -l "$1"
  keys Enter
  keys -l "$2"
  keys Enter
  keys -l "$1"
  keys Enter
  wait_for "Or press <ESC> to back to main menu."
  keys Escape
  wait_for "Select function ?"
}

start_program "$program" DEVPROG_SIM_BREACH=stop
choose 01 03 ATMEL AT28C256/HC256/L
load img.hex I
screen | grep -qF "Check Sum  :  $sum" || fail "the zone's sum is the file's byte sum $sum"
keys A
wait_for "Ready to start (Y/<CR>)?"
keys Y
wait_for "Verify  :         "
screen | grep -qF "Reset   :         Ok               Ok               Ok               Ok" || fail "protection reset"
for step in "Blank   :" "Program :" "Verify  :"; do
  screen | grep -qF "$step         OK               OK               OK               OK" || fail "$step OK in all four columns"
done
screen | grep -qF "Protect :         Ok               Ok               Ok               Ok" || fail "protection set"
keys Enter
wait_for "Select function ?"
keys R
wait_for "Ready to read (Y(1)/2/3/4/<CR>)?"
keys 2
wait_for " OK ! "
keys Enter
wait_for "Select function ?"
save_zone out.bin
cmp "$work/out.bin" "$work/img.bin" || fail "the saved binary is srec_cat's"

keys S
wait_for "PROTECT / RESET protection (P/R) ?"
keys R
wait_for " OK !"
keys Enter
wait_for "Select function ?"
load zero.bin B
zone 105 150
keys P
wait_for "Ready to program (Y/<CR>)?"
keys Y
wait_for "Verify  :         "
screen | grep -qF "Program :         OK               OK               OK               OK" || fail "the zone programmed"
keys Enter
wait_for "Select function ?"
zone 0 7FFF
keys R
wait_for "Ready to read (Y(1)/2/3/4/<CR>)?"
keys 4
wait_for " OK ! "
keys Enter
wait_for "Select function ?"
save_zone zone.bin
python3 - "$work/img.bin" "$work/zone.bin" <<'PY' || fail "the bytes around the zone kept"
import sys
a, b = (open(p, "rb").read() for p in sys.argv[1:])
inside = range(0x105, 0x151)
sys.exit(0 if all(b[i] == 0 for i in inside) and all(a[i] == b[i] for i in range(len(a)) if i not in inside) else 1)
PY

choose 00 02 AMD 28F256
keys A
wait_for "Ready to start (Y/<CR>)?"
keys Y
wait_for "Verify  :         "
for step in "Erase   :" "Program :" "Verify  :"; do
  screen | grep -qF "$step         OK               OK               OK               OK" || fail "$step OK in all four columns"
done
screen | grep -qF "Erase count : 1" || fail "one erase pulse"
keys Enter
keys Q
wait_for "exit=0"
echo "PASS"
