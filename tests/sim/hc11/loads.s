; Loads, stores, transfers, exchanges and the stack, on every addressing page.
        .text
        lds     #0x01ff
        ldaa    #0x12
        ldab    #0x34
        std     0x0100
        ldx     #0x5678
        xgdx
        std     0x0102
        stx     0x0104
        ldy     #0x9abc
        xgdy
        sty     0x0106
        tab
        stab    0x0108
        ldab    #0x01
        tba
        staa    0x0109
        pshx
        puly
        sty     0x010a
        tsx
        stx     0x010c
        ldx     #0x0120
        ldaa    #0x77
        staa    3,x
        ldab    3,x
        stab    0x010e
        ldy     #0x0120
        ldd     #0xbeef
        std     4,y
        ldx     4,y
        stx     0x0110
        ldx     #0x0120
        ldy     4,x
        sty     0x0112
        ldab    #0x10
        abx
        aby
        stx     0x0114
        sty     0x0116
        inx
        iny
        dex
        dex
        dey
        stx     0x0118
        ldaa    #0x55
        psha
        ldaa    #0x00
        pula
        staa    0x011a
        ldx     #0x0120
        sty     6,x
        ldy     #0x0120
        stx     8,y
        sts     0x011b
        wai
