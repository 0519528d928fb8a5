#!/usr/bin/env bash
# cy7c361-pld in a tmux pane on a simulated blank CY7C361: a JEDEC file that jedutil made
# from 5459 random fuses is loaded and the part blank-checked; after S the blank check says
# the security fuse has been programmed. (Its program, read and save are walked by its row
# of common_walks.tsv.)
#   cy7c361.sh CY7C361-PATH
set -euo pipefail

program=${1:?usage: cy7c361.sh CY7C361}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/tmux_pane.sh"
needs tmux jedutil python3
pane_setup cy7c361
. "$here/jedec_steps.sh"

random_map "$work/c361.bin" "$work/c361.jed" 5459 7
start_chip ""
load_jedec c361.jed
screen_step B "Ready to check (Y/<CR>)?" "Ok"
screen_step S "Ready to blow (Y/<CR>)?" "  Ok"
screen_step B "Ready to check (Y/<CR>)?" "Security fuse has been programmed !"
keys Q
wait_for "exit=0"
