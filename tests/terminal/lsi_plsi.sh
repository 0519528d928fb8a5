#!/usr/bin/env bash
# lsi1000-cpld and plsi-cpld in a tmux pane on simulated parts (any breach of their
# electrical rules ends the run): a JEDEC file jedutil made from a random map loads and
# the TARGET ZONE shows its C value, P says "  Ok" after programming and verifying, R
# reads back and key 3 saves a file jedutil converts back equal. lsi1000-cpld with a
# pLSI1016 (15360 fuses, 384 L lines), plsi-cpld with an ispLSI1032 and a high-voltage
# pLSI1032 (34560 fuses), whose Vop and VHH ramps on the port trace end at the levels of
# its VIEP code 16 (Vop 122 up to 131, then 131 and 130; VHH 203 up by 2 to 217, then 218
# twice).
#   lsi_plsi.sh PATH-TO-lsi1000-cpld PATH-TO-plsi-cpld
set -euo pipefail

lsi=${1:?usage: lsi_plsi.sh PATH-TO-lsi1000-cpld PATH-TO-plsi-cpld}
plsi=${2:?usage: lsi_plsi.sh PATH-TO-lsi1000-cpld PATH-TO-plsi-cpld}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/tmux_pane.sh"
needs tmux jedutil python3
pane_setup lsiplsi
. "$here/jedec_steps.sh"

c_value() { grep -a '^C' "$1" | cut -c2-5; }
round_trip() {  # PROGRAM MAP.BIN MAP.JED OUT.JED CHIP [TYPE-KEYS TYPE-NAME] [more environment words]
  local program=$1 bin=$2 jed=$3 out=$4 chip=$5 type=$6 name=$7
  shift 7
  start_program "$program" DEVPROG_SIM_BREACH=stop "DEVPROG_SIM_CHIP=$chip" "$@"
  if [ -n "$type" ]; then
    keys T
    wait_for "SELECT NUMBER ?"
    keys "$type" Enter
    wait_for "* TYPE: $name"
    keys Enter
    wait_for "Select function ?"
  fi
  load_jedec "$(basename "$jed")"
  wait_for "Check Sum : $(c_value "$jed")"
  program_and_verify
  screen_step R "Ready to read (Y/<CR>)?" "  Ok"
  save_jedec "$(basename "$out")"
  wait_for "Select function ?"
  keys Q
  wait_for "exit=0"
  same_fuses "$bin" "$out"
}

random_map "$work/m16.bin" "$work/m16.jed" 15360 5
round_trip "$lsi" "$work/m16.bin" "$work/m16.jed" "$work/o16.jed" plsi1016 "" ""
[ "$(grep -ac '^L' "$work/o16.jed")" -eq 384 ] || fail "the pLSI1016 file holds $(grep -ac '^L' "$work/o16.jed") L lines"

random_map "$work/m32.bin" "$work/m32.jed" 34560 7
round_trip "$plsi" "$work/m32.bin" "$work/m32.jed" "$work/i32.jed" isplsi1032 11 ispLSI1032
round_trip "$plsi" "$work/m32.bin" "$work/m32.jed" "$work/p32.jed" plsi1032 3 pLSI1032 \
  "DEVPROG_PORT_TRACE=$work/trace.txt"
python3 - "$work/trace.txt" <<'PY' || fail "the Vop and VHH ramps of the pLSI1032 differ"
import sys
selected, writes = None, {0xE5: [], 0xE6: []}
for line in open(sys.argv[1]):
    kind, port, value = line.split()[:3]
    if kind != "out":
        continue
    port, value = int(port, 16), int(value, 16)
    if port == 0x2E0:
        selected = value
    elif selected in writes:
        writes[selected].append(value)
def ramp(levels, offset, want):
    # The first programming ramp: from the first write of its start level on.
    codes = [v - offset for v in levels]
    start = codes.index(want[0])
    return codes[start:start + len(want)] == want
vop = [122] + list(range(122, 132)) + [131, 130]
vhh = [203] + list(range(203, 219, 2)) + [218, 218]
sys.exit(0 if ramp(writes[0xE5], 6, vop) and ramp(writes[0xE6], 10, vhh) else 1)
PY
echo "lsi1000-cpld and plsi-cpld terminal walk-through passed"
