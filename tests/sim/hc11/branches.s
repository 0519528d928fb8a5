; Every conditional branch under condition codes set by TAP (1: taken, 0: not), the bit
; branches on the three address forms, subroutines, SWI and RTI.
        .macro  check ccr, branch, slot
        ldab    #1
        ldaa    #\ccr
        tap
        \branch 1f
        clrb
1:      stab    \slot,x
        .endm

        .text
        lds     #0x01ff
        ldx     #0x0100
        check   0xd4, beq, 0
        check   0xd4, bne, 1
        check   0xd1, bcs, 2
        check   0xd1, bcc, 3
        check   0xd1, bls, 4
        check   0xd1, bhi, 5
        check   0xd0, bhi, 6
        check   0xd0, bls, 7
        check   0xd8, bmi, 8
        check   0xd8, bpl, 9
        check   0xd8, blt, 10
        check   0xd8, bge, 11
        check   0xd8, ble, 12
        check   0xd8, bgt, 13
        check   0xda, blt, 14
        check   0xda, bge, 15
        check   0xda, bgt, 16
        check   0xda, ble, 17
        check   0xda, bvs, 18
        check   0xda, bvc, 19
        check   0xd4, bgt, 20
        check   0xd4, ble, 21
        check   0xd4, brn, 22
        check   0xd4, bra, 23
        ldaa    #0x5a
        staa    0x0080
        ldab    #1
        brset   *0x80 #0x42 1f
        clrb
1:      stab    24,x
        ldab    #1
        brset   *0x80 #0x43 1f
        clrb
1:      stab    25,x
        ldab    #1
        brclr   *0x80 #0xa5 1f
        clrb
1:      stab    26,x
        ldy     #0x0070
        ldab    #1
        brclr   0x10,y #0x02 1f
        clrb
1:      stab    27,x
        pshx
        ldx     #0x0070
        ldab    #1
        brset   0x10,x #0x18 1f
        clrb
1:      pulx
        stab    28,x
        ; subroutines
        bsr     sub
        ldy     #sub
        jsr     0,y
        jsr     sub
        ; SWI: the handler counts and returns; the vector is at FFF6h
        ldd     #handler
        std     0xfff6
        ldaa    #0x33
        ldab    #0x44
        swi
        staa    29,x
        stab    30,x
        tsy
        sty     31,x
        wai
sub:    inc     0x0130
        rts
handler:
        inc     0x0131
        tsy
        ldaa    #0x99
        staa    2,y
        rti
