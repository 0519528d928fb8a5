#!/usr/bin/env bash
# tms370-mcu in a tmux pane as a user meets it: key 1 opens the user's shell (Ctrl-C
# there stays in the shell) and exit comes back to a redrawn main menu; key 5 moves the
# base address away from the simulated programmer and back, with its answer each time.
#   tms370_shell_io.sh PATH-TO-tms370-mcu
set -euo pipefail

program=${1:?usage: tms370_shell_io.sh PATH-TO-tms370-mcu}
if ! command -v tmux >/dev/null 2>&1; then
  echo "tmux is not installed: skipped"
  exit 77
fi

socket="tms370-shell-$$"
work=$(mktemp -d)
pane=shell
# shellcheck source=tmux_pane.sh
source "$(dirname "$0")/tmux_pane.sh"

echo "PS1='child> '" > "$work/shellrc"
cat > "$work/user-shell" <<SH
#!/bin/bash
exec bash --noprofile --rcfile $work/shellrc -i
SH
chmod +x "$work/user-shell"

tm new-session -d -s "$pane" -x 80 -y 25 "LANG=C.UTF-8 PS1='ready> ' exec bash --norc --noprofile"
wait_for "ready>"
tm send-keys -t "$pane" "cd $work && COMSPEC=$work/user-shell $program; echo exit=\$?" Enter
wait_for "Select function ?"
wait_for "1. DOS SHELL"

tm send-keys -t "$pane" 1
wait_for "Type EXIT to return to Programmer menu"
wait_for "child>"
[[ $(screen | head -1) == "Type EXIT to return to Programmer menu" ]] || fail "the shell's screen does not start with its banner"
screen | grep -qF "ready>" && fail "the terminal's earlier lines stayed above the shell"
tm send-keys -t "$pane" "sleep 20" Enter
sleep 0.3
tm send-keys -t "$pane" C-c
tm send-keys -t "$pane" "echo still-in-the-shell" Enter
wait_for "still-in-the-shell"
tm send-keys -t "$pane" "exit" Enter
wait_for "------------  Main Menu  -------------"
wait_for "Select function ?"

tm send-keys -t "$pane" 5
wait_for "CHANGE I/O BASE ADDRESS"
wait_for "Current I/O base-addr.: 2E0"
wait_for "---  Programmer   exists ---"
tm send-keys -t "$pane" 0
wait_for "Current I/O base-addr.: 200"
wait_for "--- Programmer does not exist ---"
tm send-keys -t "$pane" e
wait_for "Current I/O base-addr.: 2E0"
wait_for "---  Programmer   exists ---"
tm send-keys -t "$pane" Escape
wait_gone "CHANGE I/O BASE ADDRESS"

tm send-keys -t "$pane" q
wait_for "exit=0"
grep -qx "E" <(head -1 "$work/tms370-mcu.dat") || fail "the settings file keeps $(head -1 "$work/tms370-mcu.dat")"
echo "tms370-mcu shell and I/O menu terminal test passed"
