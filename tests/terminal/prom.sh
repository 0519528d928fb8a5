#!/usr/bin/env bash
# 82hs-prom, mb7100-prom and cy7c27x-prom in a tmux pane on simulated blank parts.
# 82hs-prom: T selects the 82HS191/82LHS191, an Intel HEX file srec_cat made from a
# random 2 KB image is loaded, P, Y shows "Program ok" and "Verify ok", R, Y "Read ok",
# and key 3 saves a binary cmp finds equal to srec_cat's; then an 82HS187 programs its
# initialization byte through I, 1 (one digit: the high nibble) and 2.
# mb7100-prom: with the zone 0-3FFh, E and then O program the halves of a 1 KB image into
# two MB7124 parts, each read back equal to srec_cat's -split 2 0 and -split 2 1.
# cy7c27x-prom: a CY7C276 gets a 32 KB image and its control word (I, 1): P, Y shows
# "Verify ok", and a verify after the control word changed in the buffer names it.
#   prom.sh PATH-TO-82hs-prom PATH-TO-mb7100-prom PATH-TO-cy7c27x-prom
set -euo pipefail

hs=${1:?usage: prom.sh PATH-TO-82hs-prom PATH-TO-mb7100-prom PATH-TO-cy7c27x-prom}
mb=${2:?usage: prom.sh PATH-TO-82hs-prom PATH-TO-mb7100-prom PATH-TO-cy7c27x-prom}
cy=${3:?usage: prom.sh PATH-TO-82hs-prom PATH-TO-mb7100-prom PATH-TO-cy7c27x-prom}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux srec_cat cmp
pane_setup prom

srec_cat -generate 0 0x800 -random -o "$work/img.hex" -intel -address-length=2
srec_cat "$work/img.hex" -intel -o "$work/img.bin" -binary
srec_cat -generate 0 0x400 -random -o "$work/wide.bin" -binary
srec_cat "$work/wide.bin" -binary -split 2 0 -o "$work/even.bin" -binary
srec_cat "$work/wide.bin" -binary -split 2 1 -o "$work/odd.bin" -binary
srec_cat -generate 0 0x8000 -random -o "$work/cy.bin" -binary

# T with the type's key (and Enter where the menu takes a line), back at the main menu.
type_select() {
  keys T
  wait_for "SELECT NUMBER ?"
  keys "$@"
  wait_for "$TYPE_SHOWN"
  keys Enter
  wait_for "Select function ?"
}
# KEY's screen answered with ANSWER, until TEXT shows (and the text BEFORE with it).
run_screen() {
  keys "$1"
  wait_for "$2"
  keys "$3"
  wait_for "$4"
  if [ -n "${5:-}" ]; then screen | grep -qF -- "$5" || fail "\"$5\" before \"$4\""; fi
  keys Enter
  wait_for "Select function ?"
}
quit() {
  keys Q
  wait_for "exit=0"
}

start_program "$hs"
TYPE_SHOWN="TYPE: 82HS191/82LHS191" type_select 3 Enter
load img.hex I 2
run_screen P "Ready to program (Y/Even/Odd/<CR>)?" Y "Verify ok" "Program ok"
run_screen R "Ready to read (Y/Even/Odd/<CR>)?" Y "Read ok"
save_zone out.bin "Ok !"
TYPE_SHOWN="TYPE: 82HS187" type_select 4 Enter
keys I
wait_for "Select which number (1/2/3/4/<CR>)?"
keys 1
wait_for "Enter initial byte"
keys 5 Enter
wait_for "value: 5"
keys 2
wait_for "Verify ok"
screen | grep -qF "Program ok" || fail "\"Program ok\" before the initialization byte's verify"
keys Enter
wait_for "Select function ?"
quit
cmp "$work/out.bin" "$work/img.bin" || fail "the saved binary is srec_cat's"

for half in E:even O:odd; do
  start_program "$mb"
  TYPE_SHOWN="TYPE: 23,24" type_select 5
  load wide.bin B
  zone_from_zero 3FF
  run_screen P "Ready to program (Y/Even/Odd/<CR>)?" "${half%%:*}" "Verify ok" "Program ok"
  zone_from_zero 1FF
  run_screen R "Ready to read (Y/Even/Odd/<CR>)?" Y "Read ok"
  save_zone "part-${half#*:}.bin" "Ok !"
  quit
  cmp "$work/part-${half#*:}.bin" "$work/${half#*:}.bin" || fail "the ${half#*:} part holds srec_cat's split"
done

start_program "$cy"
TYPE_SHOWN="TYPE: CY7C276" type_select 1
load cy.bin B
keys I
wait_for "Select which number(1/2/3/4/<CR>)?"
keys 1
wait_for "Enter control word"
keys -l 1A2B
keys Enter
wait_for "value: 1A2B"
keys Enter
wait_for "Select function ?"
run_screen P "Ready to program (Y/<CR>)?" Y "Verify ok" "Program ok"
keys I
wait_for "Select which number(1/2/3/4/<CR>)?"
keys 1
wait_for "Enter control word"
keys -l 1A2C
keys Enter
wait_for "value: 1A2C"
keys Enter
wait_for "Select function ?"
run_screen V "Ready to verify (Y/<CR>)?" Y "Verify control word error at 8000"
quit
echo "PASS"
