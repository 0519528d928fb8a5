; The bootstrap ROM of the simulated 68HC11 parts, at BE00h-BFFFh. The part's model
; fills the parameter block (BFA0h) with its own addresses before the ROM runs.
;   BF00h  PROGRAM utility: X = pulse length in E cycles, Y = first address; receives a
;          byte, programs it into the EPROM (FFh is left alone), replies the byte read back.
;   BF03h  READ utility: sends the bytes from Y upward.
;   reset  SCI on, a break sent; with NOSEC clear in CONFIG the EEPROM and CONFIG are
;          erased first. Then the FFh sync, and the download into RAM, each byte echoed,
;          up to the end of RAM or (when the part has a time-out) four idle character
;          times after a byte (the first byte is waited for without one); then X and Y
;          as the PROGRAM utility takes them and a jump to RAM.
P_SCSR   = 0xBFA0
P_SCDR   = 0xBFA2
P_RAM    = 0xBFA4
P_RAMEND = 0xBFA6
P_TIMEOUT = 0xBFA8
P_EPCTL  = 0xBFAA
P_EPSTART = 0xBFAC
P_PULSE  = 0xBFAE
P_REGS   = 0xBFB0
P_EESTART = 0xBFB2
P_BAUD   = 0xBFB4
P_BAUDV  = 0xBFB6
P_SCCR2  = 0xBFB8

        .text
rom:

boot:
        ldx     P_RAMEND
        txs
        ldd     P_BAUDV
        ldx     P_BAUD
        std     0,x
        ldx     P_SCCR2
        ldaa    #0x0C
        staa    0,x
        ldx     P_REGS
        brset   0x3f,x 0x08 open
        bsr     secure_erase
open:
        ldy     P_SCCR2
        bset    0,y 0x01
        bclr    0,y 0x01
wait_ff:
        ldy     P_SCSR
        brclr   0,y 0x20 wait_ff
        ldy     P_SCDR
        ldaa    0,y
        cmpa    #0xff
        bne     wait_ff
        ldx     P_RAM
        ldy     P_SCSR
        ldd     #0
        bra     wait_c
next:
        ldy     P_SCSR
        ldd     P_TIMEOUT
wait_c:
        brset   0,y 0x20 got
        cpd     #0
        beq     wait_c
        subd    #1
        bne     wait_c
        bra     done
got:
        ldy     P_SCDR
        ldaa    0,y
        staa    0,x
        pshx
        ldx     P_SCSR
echo:
        brclr   0,x 0x80 echo
        staa    0,y
        pulx
        inx
        cpx     P_RAMEND
        bne     next
done:
        ldx     P_PULSE
        ldy     P_EPSTART
        ldd     P_RAM
        pshb
        psha
        rts

secure_erase:
        ldx     P_REGS
        clr     0x35,x
        ldy     P_EESTART
        beq     config_erase
        ldaa    #0x06
        staa    0x3b,x
        staa    0,y
        ldaa    #0x07
        staa    0x3b,x
        bsr     wait_10ms
        clr     0x3b,x
config_erase:
        ldaa    #0x16
        staa    0x3b,x
        staa    0x3f,x
        ldaa    #0x17
        staa    0x3b,x
        bsr     wait_10ms
        clr     0x3b,x
        rts

wait_10ms:
        ldy     #3000
w10:    dey
        bne     w10
        rts

        .org    0x100
        jmp     prog_util
        jmp     read_util
prog_util:
        pshx
pu_loop:
        ldx     P_SCSR
pu_rx:  brclr   0,x 0x20 pu_rx
        ldx     P_SCDR
        ldaa    0,x
        cmpa    #0xff
        beq     pu_reply
        ldx     P_EPCTL
        ldab    #0x20
        stab    0,x
        staa    0,y
        ldab    #0x21
        stab    0,x
        tsx
        ldd     0,x
        ldx     P_REGS
        addd    0x0e,x
        std     0x16,x
        ldab    #0x80
        stab    0x23,x
pu_t:   brclr   0x23,x 0x80 pu_t
        ldx     P_EPCTL
        clr     0,x
pu_reply:
        ldab    0,y
        ldx     P_SCSR
pu_tx:  brclr   0,x 0x80 pu_tx
        ldx     P_SCDR
        stab    0,x
        iny
        bra     pu_loop

read_util:
        ldaa    0,y
        ldx     P_SCSR
ru_tx:  brclr   0,x 0x80 ru_tx
        ldx     P_SCDR
        staa    0,x
        iny
        bra     read_util

        .org    0x1FE
        .word   boot
