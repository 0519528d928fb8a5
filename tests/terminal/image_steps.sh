# Sourced after tmux_pane.sh by the memory programs' terminal tests: key 2's load of a
# binary (B, at the default load address) or an Intel HEX file (I, default start segment,
# then the address-form answer given, 3 unless told).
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
