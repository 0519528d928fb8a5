# Steps the POF programs' walk-throughs share; sourced after tmux_pane.sh.

# Skipped (exit 77) unless python3 has crcmod, which the POF files' CRC is made with.
needs_crcmod() {
  if ! /usr/bin/python3 -c "import crcmod" 2>/dev/null; then
    echo "python3-crcmod is not installed: skipped"
    exit 77
  fi
}

# PROGRAM started afresh on the simulated part CHIP (empty: a blank part of the selected
# type), its settings files removed first.
#   start PROGRAM CHIP
start() {
  rm -f "$work"/*.dat
  start_program "$1" "DEVPROG_SIM_CHIP='$2'"
}
quit() {
  keys Q
  wait_for "exit=0"
  tm kill-session -t "$pane"
}

row() { screen | sed -n "$(($1 + 1))p"; }
crc() { row 6 | grep -o 'CRC   Check Sum  : [0-9A-F]*'; }
run_screen() {  # key, prompt, text that ends it
  keys "$1"
  wait_for "$2"
  keys Y
  wait_for "$3"
}
# P with Y: " OK ! " behind both the program and the verify line.
program_passes() {
  run_screen P "Ready to program" "Verifying array fuses now... "
  wait_rows " OK ! " 2
  [ "$(row 13 | cut -c41-80 | grep -c ' OK ! ')" = 1 ] || fail "program did not pass"
  [ "$(row 15 | cut -c41-80 | grep -c ' OK ! ')" = 1 ] || fail "verify did not pass"
}
