#!/usr/bin/env bash
# cdp18u42-prom and x2212-novram in a tmux pane on simulated blank parts.
# cdp18u42-prom: a 256-byte Intel HEX file srec_cat generated is loaded, A shows " OK ! "
# after the blank check, programming and verify, R reads the part back and key 3 saves a
# binary that cmp finds equal to srec_cat's; then E and O program two parts from a
# 512-byte image, each read back equal to srec_cat's -split 2 0 and -split 2 1.
# x2212-novram: T selects the X2212, a 256-byte binary is programmed and verified, read back and saved: the
# saved nibbles are the image's low nibbles.
#   single_memory.sh PATH-TO-cdp18u42-prom PATH-TO-x2212-novram
set -euo pipefail

cdp=${1:?usage: single_memory.sh PATH-TO-cdp18u42-prom PATH-TO-x2212-novram}
novram=${2:?usage: single_memory.sh PATH-TO-cdp18u42-prom PATH-TO-x2212-novram}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux srec_cat cmp
pane_setup single-memory

srec_cat -generate 0 0x100 -random -o "$work/img.hex" -intel -address-length=2
srec_cat "$work/img.hex" -intel -o "$work/img.bin" -binary
srec_cat -generate 0 0x200 -random -o "$work/wide.bin" -binary
srec_cat "$work/wide.bin" -binary -split 2 0 -o "$work/even.bin" -binary
srec_cat "$work/wide.bin" -binary -split 2 1 -o "$work/odd.bin" -binary
srec_cat "$work/wide.bin" -binary -crop 0 0x100 -and 0x0F -o "$work/nibbles.bin" -binary

# KEY's screen answered with ANSWER: " OK ! " or " OK !" on COUNT rows.
run_screen() {
  keys "$1"
  wait_for "$2"
  keys "$3"
  wait_rows "│ OK !" "$4"
  keys Enter
  wait_for "Select function ?"
}
quit() {
  keys Q
  wait_for "exit=0"
}

start_program "$cdp"
load img.hex I 2
run_screen A "Ready to start (Y/Even/Odd/<CR>)?" Y 3
run_screen R "Ready to read (Y/Even/Odd/<CR>)?" Y 1
save_zone out.bin
quit
cmp "$work/out.bin" "$work/img.bin" || fail "the saved binary is srec_cat's"

for half in E:even O:odd; do
  start_program "$cdp"
  load wide.bin B
  zone_from_zero 1FF
  run_screen P "Ready to program (Y/Even/Odd/<CR>)?" "${half%%:*}" 2
  zone_from_zero FF
  run_screen R "Ready to read (Y/Even/Odd/<CR>)?" Y 1
  save_zone "part-${half#*:}.bin"
  quit
  cmp "$work/part-${half#*:}.bin" "$work/${half#*:}.bin" || fail "the ${half#*:} part holds srec_cat's split"
done

start_program "$novram"
keys T
wait_for "SELECT NUMBER ?"
keys 1
wait_for "*TYPE: X2212/I/M"
keys Enter
wait_for "Select function ?"
load wide.bin B
run_screen P "Ready to program (Y/Even/Odd/<CR>)?" Y 2
run_screen R "Ready to read (Y/<CR>)?" Y 1
save_zone nov.bin
quit
cmp "$work/nov.bin" "$work/nibbles.bin" || fail "the NOVRAM holds the image's low nibbles"
echo "PASS"
