; One instruction of each kind the cycle test walks through, in the order it runs.
        .text
        lds     #0x01ff
        ldx     #0x0100
        ldy     #0x0100
        nop
        ldaa    #1
        ldaa    *0x80
        ldaa    0,x
        ldaa    0,y
        ldaa    0x1234
        staa    0,y
        ldd     #0
        ldd     0,y
        std     0,x
        std     0,y
        ldy     0,x
        ldx     0,y
        ldx     #0x0100
        ldy     #0x0100
        cpd     #0
        cpd     0,y
        cpd     0,x
        cpy     #0
        cpx     0,y
        cpy     0,x
        cpy     0x0100
        inx
        iny
        dex
        dey
        pshx
        pshy
        pulx
        puly
        mul
        idiv
        ldx     #0x0100
        fdiv
        ldx     #0x0100
        bset    0,x #1
        bset    0,y #1
        bclr    *0x80 #1
        brclr   0,y #0x80 1f
1:      brset   0,x #0 1f
1:      bra     1f
1:      bsr     sub
        ldx     #sub
        jsr     0,x
        ldx     #0x0100
        abx
        aby
        xgdy
        xgdy
        daa
        tsy
        tys
        neg     0,y
        clr     0x0100
        asld
        addd    0,y
        subd    0x0100
        ldaa    #0xd0
        tap
        jmp     1f
1:      ldd     #handler
        std     0xfff6
        swi
        wai
sub:    rts
handler:
        rti
