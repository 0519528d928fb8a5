#!/usr/bin/env bash
# 27c800-eprom in a tmux pane on a simulated blank part: SGS-THOMSON M27C160 selected, a
# random binary image srec_cat made loaded (as much as the buffer holds: 512 KB), P shows
# socket 1's "Verify OK !" and the other sockets unused, R reads it back and key 3 saves a
# binary equal to the image as far as the buffer holds it. (27c160-eprom's walk is its row
# of common_walks.tsv.)
# With STRUCTURE (1-4), key 9 first puts the buffer into that drive's buffer file, which
# holds the whole image.
#   eprom42.sh PATH-TO-PROGRAM MAKER-NUMBER [IMAGE-BYTES [STRUCTURE]]
set -euo pipefail

program=${1:?usage: eprom42.sh PATH-TO-PROGRAM MAKER-NUMBER}
maker=${2:?usage: eprom42.sh PATH-TO-PROGRAM MAKER-NUMBER}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux srec_cat python3 cmp
pane_setup eprom42

bytes=${3:-2097152}
srec_cat -generate 0 "$bytes" -random -o "$work/img.bin" -binary

# The buffer files in the scratch directory, apart from any other run's.
start_program "$program" "XDG_RUNTIME_DIR='$work'"
if [ -n "${4:-}" ]; then
  keys 9
  wait_for "Select number:"
  keys "$4" Enter
  drives=(C D E F)
  wait_for "Buffer structure: ${drives[$4 - 1]}:\\BUFF.TMP"
  keys Escape
  wait_for "Select function ?"
fi
# The maker's first type is its M27C160.
keys M
wait_for "SELECT NUMBER ?"
keys -l "$(printf %02d "$maker")"
wait_for "SELECT NUMBER ? $(printf %02d "$maker")"
keys Enter
wait_for "*TYPE: M27C160"
keys Enter
for ((i = 0; i < 1200; i++)); do
  screen | grep -qF "SELECT NUMBER" || break
  sleep 0.1
done
load img.bin B
keys P
wait_for "Ready to program (Y/<CR>)?"
keys Y
wait_for "Verify OK !"
screen | grep -qF "Read enable not given: unused" || fail "sockets 2 to 4 say they are not used"
keys Escape
keys R
wait_for "Ready to read (Y/<CR>)?"
keys Y
wait_for "Read ok"
keys Escape
wait_for "Select function ?"
keys 3
wait_for "File name:"
keys -l out.bin
keys Enter
wait_for "Start byte address"
keys Enter
wait_for "End byte address"
keys Enter
wait_for "Ok !"
keys Enter
keys Q
wait_for "exit=0"
size=$(stat -c %s "$work/out.bin")
[ "$size" -eq "$bytes" ] || fail "the saved binary holds the zone's bytes ($size)"
cmp -n "$size" "$work/out.bin" "$work/img.bin" || fail "the saved read-back is the image"
echo "PASS"
