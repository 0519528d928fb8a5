#!/usr/bin/env bash
# console-demo in a tmux pane: framed windows, key values, the refusal of a narrow
# terminal, and a working shell after Q and after SIGTERM.
#   console_demo.sh PATH-TO-console-demo
set -euo pipefail

demo=${1:?usage: console_demo.sh PATH-TO-console-demo}
if ! command -v tmux >/dev/null 2>&1; then
  echo "tmux is not installed: skipped"
  exit 77
fi

socket="console-demo-$$"
work=$(mktemp -d)
pane=""
# shellcheck source=tmux_pane.sh
source "$(dirname "$0")/tmux_pane.sh"
# A shell in a new pane of the given width, 25 rows.
shell_pane() {
  pane="w$1"
  tm new-session -d -s "$pane" -x "$1" -y 25 \
    "LANG=C.UTF-8 PS1='ready> ' exec bash --norc --noprofile"
  wait_for "ready>"
}
# The shell answers and its terminal is back in canonical mode with echo.
shell_restored() {
  local modes="$work/stty.$1"
  # The marker is split on the command line, so the typed command never matches it.
  tm send-keys -t "$pane" "clear; stty -a > $modes; echo modes-\"read\"" Enter
  wait_for "modes-read"
  grep -qE '(^|[ ;])icanon([ ;]|$)' "$modes" || fail "icanon off after $1: $(cat "$modes")"
  grep -qE '(^|[ ;])echo([ ;]|$)' "$modes" || fail "echo off after $1: $(cat "$modes")"
}

# 80x25: frames, keys, Q.
shell_pane 80
tm send-keys -t "$pane" "$demo; echo exit=\$?" Enter
wait_for "key -----"
for title in "direct-video" "box-table" "page-0" "BIOS-cursor"; do wait_for "$title"; done
for frame in "╔" "╗" "╚" "╝" "┌" "┐" "└" "┘" "═" "║" "─" "│"; do wait_for "$frame"; done
tm send-keys -t "$pane" Up
wait_for "key 4800h"
tm send-keys -t "$pane" F1
wait_for "key 3B00h"
tm send-keys -t "$pane" C-q
wait_for "key 0011h"
tm send-keys -t "$pane" BSpace
wait_for "key 0008h"
tm send-keys -t "$pane" q
wait_for "exit=0"
shell_restored quit

# SIGTERM while waiting for a key.
tm send-keys -t "$pane" "clear; sh -c 'echo \$\$ > $work/pid; exec $demo /BW'" Enter
wait_for "key -----"
kill -TERM "$(cat "$work/pid")"
wait_for "ready>"
shell_restored sigterm

# Monochrome look: the frames are still there.
tm send-keys -t "$pane" "clear; $demo /bw" Enter
wait_for "monochrome attributes"
tm send-keys -t "$pane" Escape
wait_for "ready>"

# 70 columns: refused with the message and exit code 1.
shell_pane 70
tm send-keys -t "$pane" "$demo; echo exit=\$?" Enter
wait_for "exit=1"
screen | grep -qF "Video must be in 80 column text mode !" || fail "no 80-column message"

echo "console-demo terminal test passed"
