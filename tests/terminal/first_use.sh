#!/usr/bin/env bash
# What a new user meets at 80x25 under tmux: a message that ends a program before its first
# screen ends its line; EXIT in any case ends the DOS shell of key 1; gal16v8-pld's key 7
# listing waits every screenful (a key goes on, ESC ends it); pic16-mcu's type screen is
# gone after a type is chosen, and its PROGRAM window keeps its frame on row 23.
#   first_use.sh PATH-TO-gal16v8-pld PATH-TO-pic16-mcu
set -euo pipefail

gal=${1:?usage: first_use.sh PATH-TO-gal16v8-pld PATH-TO-pic16-mcu}
pic16=${2:?usage: first_use.sh PATH-TO-gal16v8-pld PATH-TO-pic16-mcu}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
needs tmux bash
pane_setup first_use
row() { screen | sed -n "$(($1 + 1))p"; }

# The message of a refused setting, then the shell's next output on a line of its own.
tm new-session -d -s "$pane" -x 80 -y 25 "cd '$work' && PS1='$ ' bash --norc --noprofile"
wait_for '$'
n=0
for setting in DEVPROG_PORT=foo DEVPROG_SIM_CHIP=bogus; do
  n=$((n + 1))
  keys "$setting '$pic16'; echo after-$n" Enter
  # The typed line holds the word too: wait (30 s) for a row that is the output alone.
  for ((i = 0; i < 300; i++)); do
    screen | grep -qx "after-$n" && break
    sleep 0.1
  done
  screen | grep -qx "after-$n" || fail "$setting: the next output is not on a line of its own"
done

# EXIT, Exit: the shell of key 1 ends and the main screen comes back.
start_program "$gal" SHELL=/bin/bash
for word in EXIT Exit; do
  keys 1
  wait_for "Type EXIT to return to Programmer menu"
  wait_gone "Select function ?"
  keys "$word" Enter
  wait_for "Select function ?"
done

# Key 7 on a GAL16V8 map: the first screenful stays with the request on row 24; the next
# page starts with the line that the request covered; ESC ends the listing.
keys 7
wait_for "$page_request"
[ "$(row 0)" = "Press <ESC> to terminate display" ] || fail "row 0: $(row 0)"
[ "$(row 2 | cut -c1-7)" = "L00000 " ] || fail "row 2: $(row 2)"
last=$(row 23 | cut -c2-6)
keys Space
wait_for "L$(printf '%05d' $((10#$last + 64)))"
wait_for "$page_request"
[ "$(row 0 | cut -c2-6)" = "$(printf '%05d' $((10#$last + 32)))" ] || fail "a line was lost between two pages"
keys Escape
wait_for "Press any key to continue"
screen | grep -qF -- "$page_request" && fail "the listing waited again after ESC"
screen | grep -q "^L01984 " && fail "the array lines went on after ESC"
keys Space
ready

# pic16-mcu: T, 05, Enter is back at the main screen; after P, y the window's frame holds.
start_program "$pic16"
keys T
wait_for "SELECT NUMBER ?"
keys 05 Enter
wait_gone "TYPE SELECT"
[ "$(row 3 | cut -c1-32)" = "    Please use Adaptor -PIC16C54" ] || fail "row 3: $(row 3)"
keys P
wait_for "Ready to program (Y/<CR>)?"
keys y
wait_rows "Verify ok" 2
row 23 | grep -q '^Data memory buffer at D000 ~ D03F *└─*┘$' || fail "row 23: $(row 23)"
echo "first use: OK"
