#!/usr/bin/env bash
# tms320e-dsp and h8-otp-mcu in a tmux pane on simulated parts. tms320e-dsp with a
# TMS320E25: an 8 KB binary srec_cat generated is loaded, A runs blank check, program,
# verify and the protect bit to "protect bit is programmed" and "Verify ok !"; R then
# reads the protected part, which shows nothing (FFh), and key 3 saves that. h8-otp-mcu
# with an HD6473258: a program h8300-hms-as assembled, h8300-hms-objcopy converted to
# S-records and srec_cat to Intel HEX (the program's load takes binary and Intel HEX) is
# loaded, P ends with " OK ! " twice, R reads back, key 3 saves a file
# srec_cmp finds equal to the loaded image. With an HD64F3048 (the type kept in the
# settings file) that is not blank, AUTO erases it ("Erase count :"), programs and
# verifies it, with five-digit addresses in the TARGET ZONE panel.
#   scatter_mcu.sh PATH-TO-tms320e-dsp PATH-TO-h8-otp-mcu
set -euo pipefail

tms=${1:?usage: scatter_mcu.sh PATH-TO-tms320e-dsp PATH-TO-h8-otp-mcu}
h8=${2:?usage: scatter_mcu.sh PATH-TO-tms320e-dsp PATH-TO-h8-otp-mcu}
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"
. "$(dirname "${BASH_SOURCE[0]}")/image_steps.sh"
needs tmux srec_cat srec_cmp cmp h8300-hms-as h8300-hms-objcopy
pane_setup scatter

srec_cat -generate 0 0x2000 -random -o "$work/dsp.bin" -binary
srec_cat -generate 0 0x2000 -constant 0xFF -o "$work/ff.bin" -binary
cat > "$work/blink.s" <<'ASM'
        .text
start:  mov.w   #0xff80, r7
        mov.b   #0x55, r0l
loop:   mov.b   r0l, @0xffb3:8
        inc     r0l
        bra     loop
        .org    0x100
        .word   start
ASM
# The program's load takes binary and Intel HEX files: the S-records become Intel HEX.
(cd "$work" && h8300-hms-as -o blink.o blink.s && h8300-hms-objcopy -O srec blink.o blink.s19 &&
  srec_cat blink.s19 -o blink.hex -intel -address-length=2)

go() {
  keys "$1"
  wait_for "$2"
  keys Y
}

# tms320e-dsp: AUTO to the protect bit, then the read of the protected part.
start_program "$tms" DEVPROG_SIM_CHIP=tms320e25
load dsp.bin B
go A "Ready to start (Y/<CR>)?"
wait_for "Verifying protect bit now..."
wait_for "Verify ok !"
screen | grep -qF "protect bit is programmed" || fail "the protect bit is programmed"
[ "$(screen | grep -c '│ OK ! ')" -eq 3 ] || fail "\" OK ! \" after blank check, program and verify"
keys Enter
go R "Ready to read (Y/<CR>)?"
wait_for "Read ok !"
keys Enter
save_zone dsp_out.bin
keys Q
wait_for "exit=0"
cmp "$work/dsp_out.bin" "$work/ff.bin" || fail "a protected part reads as FFh"

# h8-otp-mcu: an S-record program through P, R and key 3.
start_program "$h8" DEVPROG_SIM_CHIP=hd6473258c
load blink.hex I
go P "Ready to program (Y/<CR>)?"
wait_for "Verifying now..."
wait_rows "│ OK ! " 2
keys Enter
go R "Ready to read (Y/<CR>)?"
wait_for "│ OK ! "
keys Enter
save_zone h8_out.bin
keys Q
wait_for "exit=0"
srec_cmp "$work/blink.s19" -fill 0x00 0 0x8000 "$work/h8_out.bin" -binary || fail "the saved file holds the loaded image"

# The HD64F3048 (type 18, taken from the settings file): AUTO erases the part that is
# not blank, then programs and verifies it; the zone's addresses have five digits.
sed -i '3s/.*/12/' "$work/h8-otp-mcu.dat"
start_program "$h8" DEVPROG_SIM_CHIP=hd64f3048f+notblank=100
screen | grep -qF "*TYPE:HD64F3048F" || fail "the type from the settings file"
screen | grep -qF "end   addr.: 1FFFF" || fail "five-digit zone end"
load blink.hex I
go A "Ready to start (Y/<CR>)?"
wait_for "Erase count :"
wait_for "Eraseing now..."
wait_for "Verifying now..."
wait_rows "│ OK ! " 2

keys Enter
keys Q
wait_for "exit=0"
echo "PASS"
