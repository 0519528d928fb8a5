# Sourced by the terminal tests: a private tmux server and one pane on it.
# Set `socket`, `work` (a scratch directory, removed on exit) and `pane` first.
tm() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() {
  tm kill-server >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

screen() { tm capture-pane -p -t "$pane"; }
fail() {
  echo "FAIL: $*"
  echo "--- pane:"
  screen || true
  exit 1
}
# Waits up to 10 s for a fixed text on the pane.
wait_for() {
  local i
  for ((i = 0; i < 100; i++)); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "\"$1\" never showed"
}
