# Sourced after tmux_pane.sh by the memory programs' terminal tests: key 2's load of a
# binary (B, at the default load address) or an Intel HEX file (I, default start segment,
# then the address-form answer given, 3 unless told), key 3's save of the zone, and key Z's
# zone from 0.
load() {
  keys 2
  wait_for "File name:"
  keys -l "$1"
  keys Enter
  wait_for "<B>in,<I>ntel HEX"
  keys "$2"
  if [ "$2" = I ]; then
    wait_for "File start seg."
    keys Enter
    wait_for "Don't care"
    keys "${3:-3}"
  else
    wait_for "Load address"
    keys Enter
  fi
  wait_for "Ok !"
  keys Enter
  wait_for "Select function ?"
}
# Key 3's save of the whole zone to NAME, at the proposed start and end addresses (or
# the END given), back at the main menu (the closing text: "Press any key to continue"
# unless told; the prompts "Start address" and "End address", or with KIND "byte " in
# them).
#   save_zone NAME [CLOSING] [END] [KIND]
save_zone() {
  keys 3
  wait_for "File name:"
  keys -l "$1"
  keys Enter
  wait_for "Start ${4:-}address"
  keys Enter
  wait_for "End ${4:-}address"
  if [ -n "${3:-}" ]; then keys -l "$3"; fi
  keys Enter
  wait_for "${2:-Press any key to continue}"
  keys Enter
  wait_for "Select function ?"
}
# Key 2's load of NAME through a Motorola program's question QUESTION: as a binary (B, at
# the proposed load address) or an S-record file (M).
#   load_bm NAME B|M QUESTION
load_bm() {
  keys 2
  wait_for "File name:"
  keys -l "$1"
  keys Enter
  wait_for "$3"
  keys "$2"
  if [ "$2" = B ]; then
    wait_for "Load address"
    keys Enter
  fi
  wait_for "Ok !"
  keys Enter
  wait_for "Select function ?"
}
# Z: the zone from 0 to END, the device from 0, back at the main menu.
#   zone_from_zero END
zone_from_zero() {
  keys Z
  wait_for "Buffer start addr.:"
  keys 0 Enter
  wait_for "end   addr.:"
  keys -l "$1"
  keys Enter
  wait_for "Device start addr.:"
  keys 0 Enter
  wait_for "Press any key to continue"
  keys Enter
  wait_for "Select function ?"
}
