# Steps the 68HC705 walk-throughs share; sourced after tmux_pane.sh and image_steps.sh.

# count.s in the scratch directory: a counting loop at the start of CODE, then COUNT
# bytes of FILL; sdas6808 and sdld6808 put it at ORIGIN in count.ihx, srec_cat turns that
# into count.s19 (given SREC..., its further input arguments) and into count.bin, the
# image below END with PAD where the program is not.
#   assemble_count ORIGIN COUNT FILL PAD END [SREC...]
assemble_count() {
  local origin=$1 count=$2 fill=$3 pad=$4 end=$5
  shift 5
  cat > "$work/count.s" <<ASM
        .area CODE
start:  clrx
loop:   stx     *0x80
        incx
        bra     loop
        .rept   $count
        .db     $fill
        .endm
ASM
  (cd "$work" && sdas6808 -o count.rel count.s && sdld6808 -n -b CODE="$origin" -i count.ihx count.rel &&
    srec_cat count.ihx -intel "$@" -o count.s19 -motorola &&
    srec_cat count.ihx -intel -fill "$pad" 0x0000 "$end" -o count.bin -binary)
}

# An operation key, its ready question, Y.
go() {
  keys "$1"
  wait_for "$2"
  keys Y
}

# P with Y until "Verify ok !", each TEXT on the screen with it; R with Y until the read
# screen closes; key 3 saves the zone to out.bin.
#   program_read_back [TEXT...]
program_read_back() {
  local text
  go P "Ready to program (Y/<CR>)?"
  wait_for "Verify ok !"
  for text in "$@"; do
    screen | grep -qF "$text" || fail "P shows \"$text\""
  done
  keys Enter
  go R "Ready to read (Y/<CR>)?"
  wait_gone " READ : "
  save_zone out.bin
}
