# Sourced by the terminal tests of the JEDEC programs, after tmux_pane.sh, with `keys`
# defined: a fuse map jedutil makes, and the load and save screens' steps.

# The program (`program`, started in `work`) in a fresh pane with the simulated part
# DEVPROG_SIM_CHIP describes, up to its main menu.
start_chip() {
  tm kill-session -t "$pane" >/dev/null 2>&1 || true
  tm new-session -d -s "$pane" -x 80 -y 25 \
    "cd '$work' && LANG=C.UTF-8 DEVPROG_SIM_CHIP=$1 '$program'; echo exit=\$?; sleep 30"
  wait_for "Select function ?"
}

# A random map of N fuses in jedutil's binary form (BIN) and its JEDEC file (JED).
random_map() {
  local bin=$1 jed=$2 n=$3 seed=$4
  python3 - "$bin" "$n" "$seed" <<'PY'
import random, sys
n = int(sys.argv[2])
random.seed(int(sys.argv[3]))
data = bytearray(n.to_bytes(4, "big")) + bytearray((n + 7) // 8)
for i in range(n):
    if random.getrandbits(1):
        data[4 + i // 8] |= 1 << (i % 8)
open(sys.argv[1], "wb").write(data)
PY
  jedutil -convert "$bin" "$jed" >/dev/null || fail "jedutil could not make the file"
}

# Key 2 loads the named file and comes back to the main menu.
load_jedec() {
  keys 2
  wait_for "File name:"
  keys -l "$1"
  keys Enter
  wait_for " OK !"
  keys Enter
  wait_for "Select function ?"
}

# Key 3 saves the buffer under the name.
save_jedec() {
  keys 3
  wait_for "File name:"
  keys -l "$1"
  keys Enter
  wait_for "Ok !"
  keys Enter
}

# The saved JEDEC file converted back by jedutil holds the fuses of BIN.
same_fuses() {
  jedutil -convert "$2" "$2.bin" >/dev/null || fail "jedutil refused the saved file"
  cmp -s "$1" "$2.bin" || fail "the saved fuses differ from the loaded ones"
}

# KEY's screen: its PROMPT answered Y, then TEXT awaited and Enter back to the main menu.
screen_step() {
  keys "$1"
  wait_for "$2"
  keys Y
  wait_for "$3"
  keys Enter
  wait_for "Select function ?"
}

# P: the program and verify steps each say "  Ok", each TEXT on the screen with them.
#   program_and_verify [TEXT...]
program_and_verify() {
  local text
  keys P
  wait_for "Ready to program (Y/<CR>)?"
  keys Y
  wait_for "Verifying array fuses now..."
  wait_rows "  Ok" 2
  for text in "$@"; do
    screen | grep -qF -- "$text" || fail "P shows \"$text\""
  done
  keys Enter
  wait_for "Select function ?"
}
