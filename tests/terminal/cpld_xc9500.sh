#!/usr/bin/env bash
# cpld-xc9500 in a tmux pane: with a simulated XC9572 a JEDEC file jedutil made from a
# random image (class masks and protect bits applied) is loaded, the TARGET ZONE shows the
# file's C value, program, read and save bring the same fuses back (jedutil converts the
# saved file, given the ETX the format leaves out), read security makes a later read
# refused; an XC9536 in the socket set for an XC9572 is not the device.
#   cpld_xc9500.sh PATH-TO-cpld-xc9500
set -euo pipefail

program=${1:?usage: cpld_xc9500.sh PATH-TO-cpld-xc9500}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/tmux_pane.sh"
. "$here/jedec_steps.sh"
needs tmux jedutil python3
pane_setup xc9500
start() { start_program "$program" "DEVPROG_SIM_CHIP=$1"; }
# Each screen's key, its go key, the text that ends it, then back to the menu.
run_screen() {
  keys "$1"
  wait_for "$2"
  keys "$3"
  wait_for "$4"
  keys Enter
  wait_for "Select function ?"
}

python3 "$here/xc9500_fuses.py" 4 0x7400 5 "$work/map.bin"
jedutil -convert "$work/map.bin" "$work/map.jed" >/dev/null || fail "jedutil could not make the file"
checksum=$(grep -o '^C[0-9A-F]*' "$work/map.jed" | cut -c2-)

start xc9572
keys T
wait_for "SELECT NUMBER ?"
keys 6 Enter
wait_for "XC9572/F  (PLCC  44)"
keys Enter
wait_for "Select function ?"
screen | grep -qF "* TYPE : XC9572/F  (PLCC  44)" || fail "type 6 is the XC9572 in PLCC 44"

keys 2
wait_for "File name:"
keys -l map.jed
keys Enter
wait_for "END ADDR. :  73FF"
keys Enter
wait_for "Select function ?"
screen | grep -qF "Check  Sum : $checksum" || fail "the TARGET ZONE shows the file's C value $checksum"

keys P
wait_for "Ready to program (Y/<CR>)?"
keys Y
wait_for "Verify ok !"
screen | grep -qF "Program ok !" || fail "Program ok !"
keys Enter
wait_for "Select function ?"
run_screen R "Ready to read (Y/<CR>)?" Y "Read ok !"

save_jedec out.jed
wait_for "Select function ?"

keys S
wait_for "Ready to blow (0/1/<CR>)?"
keys 0
wait_for "Security ok !"
keys Enter
wait_for "Select function ?"
run_screen R "Ready to read (Y/<CR>)?" Y " Device Secured !"
keys Q
wait_for "exit=0"

{ cat "$work/out.jed"; printf '\003'; } >"$work/out-etx.jed"
same_fuses "$work/map.bin" "$work/out-etx.jed"

start xc9536
run_screen P "Ready to program (Y/<CR>)?" Y "incorrect Device !"
keys Q
wait_for "exit=0"
echo "PASS: cpld-xc9500 loads, programs, reads, saves and secures an XC9572 and refuses an XC9536 in a terminal"
