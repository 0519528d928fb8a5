#!/usr/bin/env bash
# m34250-mcu in a tmux pane. On a simulated blank M34250E2 a binary whose quarters hold 2048
# random 9-bit words is programmed and verified (P, Y: "Program ok", "Verify ok"), the
# buffer is loaded with zeros, R reads all four quarters back and key 3 saves a file equal
# to the loaded one.
#   m34250.sh PATH-TO-m34250-mcu
set -euo pipefail

program=${1:?usage: m34250.sh PATH-TO-m34250-mcu}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux python3 cmp
pane_setup m34250

python3 - "$work" <<'PY'
import random, sys
random.seed(7)
words = [random.randrange(512) for _ in range(2048)]
low = bytes((w & 0x0F) | 0xF0 for w in words)
high = bytes(((w >> 4) & 0x1F) | 0xE0 for w in words)
open(sys.argv[1] + "/img.bin", "wb").write(low + low + high + high)
open(sys.argv[1] + "/zero.bin", "wb").write(bytes(0x2000))
PY

go() {
  keys "$1"
  wait_for "$2"
  keys Y
}

start_program "$program" DEVPROG_SIM_CHIP=
load img.bin B
go P "Ready to program (Y/<CR>)?"
wait_for "Verify ok"
screen | grep -qF "Program ok" || fail "\"Program ok\" before the verify"
keys Enter
load zero.bin B
go R "Ready to read (Y/<CR>)?"
wait_for "Read ok"
keys Enter
save_zone out.bin
keys Q
wait_for "exit=0"
cmp "$work/out.bin" "$work/img.bin" || fail "the saved file is the loaded one"
echo "PASS"
