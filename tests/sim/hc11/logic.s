; Logic, complement, shifts and rotates of A, B and D, and the bit set and clear forms.
        .text
        lds     #0x01ff
        ldaa    #0xf0
        anda    #0x3c
        oraa    #0x05
        eora    #0xff
        staa    0x0100
        coma
        staa    0x0101
        ldab    #0x81
        lsrb
        stab    0x0102
        ldab    #0x81
        asrb
        stab    0x0103
        clc
        ldab    #0x81
        rorb
        rorb
        stab    0x0104
        sec
        ldab    #0x40
        rolb
        stab    0x0105
        ldab    #0x81
        aslb
        stab    0x0106
        ldd     #0x8001
        lsrd
        std     0x0107
        ldd     #0xc001
        asld
        std     0x0109
        ldaa    #0x0f
        staa    0x010b
        ldx     #0x0100
        bset    0x0b,x #0xf0
        bclr    0x0b,x #0x11
        ldy     #0x0100
        bset    0x0c,y #0x81
        bclr    0x0c,y #0x01
        clr     0x0080
        bset    *0x80 #0x3c
        bclr    *0x80 #0x04
        ldaa    *0x80
        staa    0x010d
        ldaa    #0x0f
        bita    #0xf0
        tpa
        staa    0x010e
        ldx     #0x0140
        ldaa    #0x81
        staa    0,x
        lsr     0,x
        ror     0,x
        asl     0,x
        com     0,x
        ldaa    0,x
        staa    0x010f
        ldy     #0x0140
        tst     0,y
        tpa
        staa    0x0110
        wai
