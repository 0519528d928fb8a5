#!/usr/bin/env bash
# epx780-cpld in a tmux pane on simulated parts: with an EPX780, M and T select ALTERA
# "EPX780LC84"; a JEDEC file jedutil made from a random 31704-fuse binary is loaded, the
# TARGET ZONE shows its C value, PROGRAM says "  Ok" after programming and verifying, a
# read and a save bring back fuses jedutil converts back equal; S secures the part and
# a later verify fails; E on it says " incorrect Device ". On a blank EPX880 (the part
# of the type, DEVPROG_SIM_CHIP empty) E erases and the blank check after it passes.
#   epx780.sh PATH-TO-epx780-cpld
set -euo pipefail

program=${1:?usage: epx780.sh PATH-TO-epx780-cpld}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/tmux_pane.sh"
needs tmux jedutil python3
pane_setup epx
. "$here/jedec_steps.sh"

# M, a maker's key, T and a type's two digits.
select_type() {
  keys M
  wait_for "SELECT NUMBER ?"
  keys "$1" Enter
  wait_for "Select function ?"
  keys T
  wait_for "SELECT NUMBER ?"
  keys -l "$2"
  keys Enter
  wait_for "Please use ADAPTOR"
  keys Enter
  wait_for "Select function ?"
}

random_map "$work/in.bin" "$work/in.jed" 31704 11
checksum=$(grep -ao '^C[0-9A-F]*' "$work/in.jed" | cut -c2-)
start_program "$program" "DEVPROG_SIM_CHIP=epx780"
select_type 1 00
screen | grep -qF "EPX780LC84" || fail "the type EPX780LC84 is shown"
load_jedec in.jed
screen | grep -qF "Check Sum : $checksum" || fail "the TARGET ZONE shows the file's C value $checksum"
program_and_verify
screen_step R "Ready to read (Y/<CR>)?" "  Ok"
save_jedec out.jed
wait_for "Select function ?"
same_fuses "$work/in.bin" "$work/out.jed"

screen_step S "Ready to blow (Y/<CR>)?" "  Ok"
screen_step V "Ready to verify (Y/<CR>)?" "  Error at CFB"
screen_step E "Ready to Erase (Y/<CR>)?" " incorrect Device "
keys Q
wait_for "exit=0"

start_program "$program"
select_type 1 10
screen | grep -qF "EPX880LC84" || fail "the type EPX880LC84 is shown"
keys E
wait_for "Ready to Erase (Y/<CR>)?"
keys Y
wait_for "Erase array fuses now... "
wait_for " Erase  Ok"
wait_for "Blank array fuses now... "
wait_rows "  Ok" 1
keys Enter
wait_for "Select function ?"
keys Q
wait_for "exit=0"
echo "PASS: epx780-cpld loads, programs, verifies, reads, saves and secures an EPX780 in a terminal, refuses to erase it, and erases an EPX880"
