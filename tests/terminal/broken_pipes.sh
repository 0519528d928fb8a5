#!/usr/bin/env bash
# eprom-32pin in a tmux pane against pipes whose reader goes away or stops reading: a
# port trace into a FIFO whose reader ends stops with one message and the run goes on;
# a save of the 128 KB zone into a FIFO whose reader ends is "Disk write error !", one
# into a FIFO nobody reads is given up with ESC. Each run quits with exit code 0 and the
# terminal modes as they were before it.
#   broken_pipes.sh PATH-TO-eprom-32pin
set -euo pipefail

program=${1:?usage: broken_pipes.sh PATH-TO-eprom-32pin}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
needs tmux head
pane_setup pipes

# PROGRAM in the pane with READER (a shell command) reading the FIFO $work/pipe, opened
# before the program starts; the terminal modes compared once it has ended.
start_with_reader() {
  local reader=$1
  shift
  rm -f "$work/pipe"
  mkfifo "$work/pipe"
  tm kill-session -t "$pane" >/dev/null 2>&1 || true
  tm new-session -d -s "$pane" -x 80 -y 25 \
    "cd '$work' && exec 3<>pipe && { ($reader) <&3 & } && exec 3<&- && modes=\$(stty -g); \
LANG=C.UTF-8 $* '$program' 2>err.txt; echo exit=\$?; [ \"\$(stty -g)\" = \"\$modes\" ] && echo modes=kept; sleep 30"
  wait_for "Select function ?"
}
quit_cleanly() {
  keys Q
  wait_for "exit="
  screen | grep -qx "exit=0" || fail "the program did not end with exit code 0"
  screen | grep -qx "modes=kept" || fail "the terminal modes were not given back"
}
save_to_pipe() {
  keys 3
  wait_for "File name:"
  keys -l pipe
  keys Enter
  wait_for "Start address"
  keys Enter
  wait_for "End address"
  keys Enter
  wait_for "OVERRIDE(Y/N)?"
  keys Y
}

# The trace: the reader takes 100 bytes and ends; a read of the 128 KB part goes on.
start_with_reader "head -c 100 >/dev/null" "DEVPROG_PORT_TRACE=pipe"
keys R
wait_for "Ready to read (Y/<CR>)?"
keys Y
wait_for "Read ok"
keys Enter
ready
quit_cleanly
[ "$(grep -c "DEVPROG_PORT_TRACE=pipe: Broken pipe; the trace stopped there" "$work/err.txt")" -eq 1 ] ||
  fail "one message for the dropped trace: $(cat "$work/err.txt")"

# A save whose reader ends after 10 bytes.
start_with_reader "head -c 10 >/dev/null"
save_to_pipe
wait_for "Disk write error !"
screen | grep -qF "Broken pipe" || fail "the reason of the failed save"
keys Enter
ready
quit_cleanly

# A save whose reader holds the FIFO open and reads nothing: ESC gives it up.
start_with_reader "sleep 60"
save_to_pipe
sleep 0.5
screen | grep -qF "Disk write error !" && fail "a save that could not finish was already over"
keys Escape
wait_for "Disk write error !"
screen | grep -qF "Operation canceled" || fail "the reason of the save given up"
keys Enter
ready
quit_cleanly
echo "broken pipes: ok"
