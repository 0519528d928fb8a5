#!/usr/bin/env bash
# hc705k1-mcu in a tmux pane on blank simulated parts of the selected type, one part a
# run. A program sdas6808 and sdld6808 assembled for the K1's EPROM (with its MOR byte),
# made a binary by srec_cat, is loaded.
#   k1p: with the personality code 12h... and serial numbering on, A, Y programs the
#        EPROM, the MOR and the personality EPROM and shows the code one up; R reads it
#        back into a cleared buffer and key 3 saves a binary equal to the file over the
#        EPROM ranges; the code one up stays through a change of type.
#   k1s: the window K1 programmed with the code 13h... its box shows, which key 3 of E
#        reads back from the part.
#   j1a: a J1A programs its EPROM and MOR the same way.
#   hc705k1.sh PATH-TO-hc705k1-mcu k1p|k1s|j1a
set -euo pipefail

usage="usage: hc705k1.sh PATH-TO-hc705k1-mcu k1p|k1s|j1a"
program=${1:?$usage}
run=${2:?$usage}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux sdas6808 sdld6808 srec_cat cmp
pane_setup hc705k1

cat > "$work/k1.s" <<'ASM'
        .area CODE (ABS)
        .org 0x0017
        .db 0x0c
        .org 0x0200
start:  lda #0x55
loop:   sta 0x00
        inca
        bra loop
        .org 0x03f8
        .dw start, start, start, start
ASM
cat > "$work/j1a.s" <<'ASM'
        .area CODE (ABS)
        .org 0x0300
start:  lda #0xaa
loop:   sta 0x01
        deca
        bra loop
        .org 0x07f1
        .db 0x01
ASM
for name in k1:0x0400 j1a:0x0800; do
  (cd "$work" && sdas6808 -o "${name%%:*}.rel" "${name%%:*}.s" && sdld6808 -i "${name%%:*}.ihx" "${name%%:*}.rel" >/dev/null &&
    srec_cat "${name%%:*}.ihx" -intel -fill 0x00 0x0000 "${name##*:}" -o "${name%%:*}.bin" -binary)
done

question="<B>in ,<M>otorla S HEX <B/M>?"
type_select() {
  keys T
  wait_for "TYPE SELECT"
  keys "$1"
  wait_for "TYPE: $2"
  keys Enter
  wait_for "Select function ?"
}
auto_run() {
  keys A
  wait_for "Ready to start (Y/<CR>)?"
  screen | grep -qF "$1" || fail "the box shows \"$1\" before the run"
  keys Y
  wait_for "$2"
}

# The personality code CODE (16 hex digits) and serial numbering on.
personality_code() {
  keys E
  wait_for "Select which number (1/2/3/4/5/<CR>)?"
  keys 1
  keys -l "$1"
  keys Enter
  keys 5
  wait_for "Note : press UP,DOWN to select"
  keys Down
  keys Enter
  keys Enter
  wait_for "*SERIAL : ON"
}

start_program "$program" DEVPROG_SIM_CHIP=
case $run in
  k1p)
    type_select 1 "MC68HC705K1P(OTP)"
    load_bm k1.bin B "$question"
    personality_code 1200000000000000
    auto_run "00-07:12  00" "Verifying PEPROM code now... OK !"
    for text in "Blank check ok !" "Programming & Verifying now..." "Program & verify ok !" "Blank checking MOR now... OK !" \
      "Programming MOR now... OK !" "Verifying MOR now... OK !" "Blank checking PEPROM code now ... OK !" \
      "Programming PEPROM code now... OK !"; do
      screen | grep -qF "$text" || fail "no \"$text\""
    done
    keys Enter
    wait_for "00-07:13  00"
    head -c 1024 /dev/zero > "$work/zero.bin"
    load_bm zero.bin B "$question"
    keys R
    wait_for "Ready to read (Y/<CR>)?"
    keys Y
    wait_for "Read ok !"
    keys Enter
    save_zone out.bin
    cmp -i 512:512 -n 496 "$work/out.bin" "$work/k1.bin" || fail "the saved binary is the file over 0200h-03EFh"
    cmp -i 1016:1016 -n 8 "$work/out.bin" "$work/k1.bin" || fail "the saved binary is the file over 03F8h-03FFh"
    # Another type of the group keeps the code one up for its next part.
    type_select 0 "MC68HC705K1S(WIN)"
    keys A
    wait_for "Ready to start (Y/<CR>)?"
    screen | grep -qF "00-07:13  00" || fail "the box shows \"00-07:13  00\" before the run" ;;
  k1s)
    type_select 0 "MC68HC705K1S(WIN)"
    load_bm k1.bin B "$question"
    personality_code 1300000000000000
    auto_run "00-07:13  00" "Verifying PEPROM code now... OK !"
    keys Enter
    keys E
    wait_for "Select which number (1/2/3/4/5/<CR>)?"
    keys 3
    wait_for "Reading PEPROM code now... OK !"
    keys Enter
    wait_for "00-07:13  00  00" ;;
  j1a)
    type_select 2 "MC68HC705J1A"
    load_bm j1a.bin B "$question"
    auto_run "Select function" "Programming & Verifying MOR now... OK !"
    screen | grep -qF "Program & verify ok !" || fail "no \"Program & verify ok !\"" ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
keys Enter
keys Q
wait_for "exit=0"
echo "PASS"
