#!/usr/bin/env bash
# upd78p-mcu and upd71p301-mcu in a tmux pane on simulated parts. upd78p-mcu with a
# uPD78P014 in the socket: T selects it, a 32 KB binary srec_cat generated is loaded,
# P shows " OK ! " after programming and after verifying, R reads the part back and key
# 3 saves a file that cmp finds equal to the loaded one. upd71p301-mcu on a blank
# uPD71P301KA: the same with an Intel HEX file, the saved file checked with srec_cmp.
#   upd_mcu.sh PATH-TO-upd78p-mcu PATH-TO-upd71p301-mcu
set -euo pipefail

upd78p=${1:?usage: upd_mcu.sh PATH-TO-upd78p-mcu PATH-TO-upd71p301-mcu}
upd71p301=${2:?usage: upd_mcu.sh PATH-TO-upd78p-mcu PATH-TO-upd71p301-mcu}
socket="upd-mcu-$$"
work=$(mktemp -d)
pane=upd
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux srec_cat srec_cmp cmp

srec_cat -generate 0 0x8000 -random -o "$work/img.bin" -binary
srec_cat -generate 0 0x4000 -random -o "$work/img.hex" -intel -address-length=2

# Each program on a tmux server of its own: a new session on a server still going
# down after kill-server would see it exit.
runs=0
start() {
  tm kill-server >/dev/null 2>&1 || true
  runs=$((runs + 1))
  socket="upd-mcu-$$-$runs"
  tm new-session -d -s "$pane" -x 80 -y 25 \
    "cd '$work' && LANG=C.UTF-8 DEVPROG_SIM_CHIP='$2' '$1'; echo exit=\$?; sleep 30"
  wait_for "Select function ?"
}
select_type() {
  keys T
  wait_for "SELECT NUMBER ?"
  keys "$1"
  wait_for "*TYPE: $2"
  keys Enter
  wait_for "Select function ?"
}
# The program screen: " OK ! " below "Programming now..." and below "Verifying now...".
program() {
  keys P
  wait_for "Ready to program (Y/<CR>)?"
  keys Y
  wait_for "Verifying now..."
  wait_rows "│ OK ! " 2
  [ "$(screen | grep -c '│ OK ! ')" -eq 2 ] || fail "\" OK ! \" after programming and after verifying"
  keys Enter
}
read_part() {
  keys R
  wait_for "Ready to read (Y/<CR>)?"
  keys Y
  wait_for "Reading now..."
  wait_for "│ OK ! "
  keys Enter
}

start "$upd78p" upd78p014
select_type 1 uPD78P014
load img.bin B
program
read_part
save_zone out.bin
keys Q
wait_for "exit=0"
cmp "$work/out.bin" "$work/img.bin" || fail "the saved binary is the loaded one"

start "$upd71p301" ""
select_type 0 uPD71P301KA
load img.hex I 2
program
read_part
save_zone out71.bin
keys Q
wait_for "exit=0"
srec_cmp "$work/img.hex" -intel "$work/out71.bin" -binary || fail "the saved file holds the HEX file's bytes"
echo "PASS"
