# Sourced by the terminal tests: a private tmux server and one pane on it.
#   . tmux_pane.sh; needs tmux TOOL...; pane_setup NAME
# (or set `socket`, `work` (a scratch directory, removed on exit) and `pane` before
# sourcing it, as the older scripts do).
tm() { tmux -L "$socket" -f /dev/null "$@"; }
# (Also on an exit before pane_setup, as a skip for a missing tool is.)
cleanup() {
  [ -z "${socket:-}" ] || tm kill-server >/dev/null 2>&1 || true
  [ -z "${work:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

# Skipped (exit 77) unless every tool named is installed.
needs() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "$tool is not installed: skipped"
      exit 77
    fi
  done
}

# The server named after NAME and this shell, kept up between sessions (a restart never
# meets a server on its way out); a scratch directory; the pane NAME.
pane_setup() {
  socket="$1-$$"
  work=$(mktemp -d)
  pane=$1
  tm start-server \; set-option -g exit-empty off
}

screen() { tm capture-pane -p -t "$pane"; }
keys() { tm send-keys -t "$pane" "$@"; }
fail() {
  echo "FAIL: $*"
  echo "--- pane:"
  screen || true
  exit 1
}
# Waits (up to 120 s, for a loaded machine or a sanitizer build) for a fixed text on the pane.
wait_for() {
  local i
  for ((i = 0; i < 1200; i++)); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "\"$1\" never showed"
}

# The request a listing longer than the screen shows at every screenful.
page_request="-- Press any key for more, <ESC> to end --"
# Waits (up to 120 s) for a fixed text, going on at every page of a listing with a key as
# a reader does: one key a page, the next only once the screen has changed.
wait_paged() {
  local i now
  for ((i = 0; i < 1200; i++)); do
    now=$(screen)
    grep -qF -- "$1" <<<"$now" && return 0
    if grep -qF -- "$page_request" <<<"$now"; then
      keys Space
      for ((; i < 1200; i++)); do
        [ "$(screen)" != "$now" ] && break
        sleep 0.1
      done
      continue
    fi
    sleep 0.1
  done
  fail "\"$1\" never showed"
}

# Waits (up to 120 s: a sanitizer build runs whole-part operations slowly) until at least
# COUNT rows show TEXT; for results shown while the prompt stays on screen.
wait_rows() {
  local i
  for ((i = 0; i < 1200; i++)); do
    [ "$(screen | grep -cF -- "$1")" -ge "$2" ] && return 0
    sleep 0.1
  done
  fail "\"$1\" never showed on $2 rows"
}

# Waits (up to 120 s) until a fixed text has left the pane: a screen that closes once its
# work is done.
wait_gone() {
  local i
  for ((i = 0; i < 1200; i++)); do
    screen | grep -qF -- "$1" || return 0
    sleep 0.1
  done
  fail "\"$1\" stayed"
}

# Waits (up to 120 s) until the main menu's prompt waits for a key again on row 24 (keys
# typed before it are dropped).
ready() {
  local i
  for ((i = 0; i < 1200; i++)); do
    screen | sed -n 25p | grep -qE '^Select function \? *$' && return 0
    sleep 0.1
  done
  fail "the prompt never came back"
}

# PROGRAM started afresh in the pane, in the scratch directory with the environment
# words given (NAME=VALUE, quoted for the shell), the pane kept 30 s after it ends;
# returns at its main menu.
start_program() {
  local program=$1
  shift
  tm kill-session -t "$pane" >/dev/null 2>&1 || true
  tm new-session -d -s "$pane" -x 80 -y 25 \
    "cd '$work' && LANG=C.UTF-8 $* '$program'; echo exit=\$?; sleep 30"
  wait_for "Select function ?"
}

# An older script names its server before sourcing this file: keep that server up between
# sessions too, so a new session never meets the server on its way out after the last one
# ended ("server exited unexpectedly").
if [ -n "${socket:-}" ] && command -v tmux >/dev/null 2>&1; then
  tm start-server \; set-option -g exit-empty off || true
fi
