; Additions, subtractions, multiply, divides, decimal adjust, negate, increment and
; decrement, each result with the condition codes after it (TPA, before the store clears V).
        .macro  keep8 result, codes
        psha
        tpa
        staa    \codes
        pula
        staa    \result
        .endm
        .macro  keep16 result, codes
        pshb
        psha
        tpa
        staa    \codes
        pula
        pulb
        std     \result
        .endm
        .text
        lds     #0x01ff
        ldaa    #0x7f
        adda    #0x01
        keep8   0x0100, 0x0101
        ldaa    #0xff
        adda    #0x01
        keep8   0x0102, 0x0103
        ldaa    #0x10
        sec
        adca    #0x05
        keep8   0x0104, 0x0105
        ldaa    #0x50
        suba    #0x60
        keep8   0x0106, 0x0107
        ldaa    #0x80
        sec
        sbca    #0x00
        keep8   0x0108, 0x0109
        ldd     #0x1234
        addd    #0xf000
        keep16  0x010a, 0x010c
        ldd     #0x8000
        subd    #0x0001
        keep16  0x010d, 0x010f
        ldaa    #0x0c
        ldab    #0x0d
        mul
        keep16  0x0110, 0x0112
        ldd     #1000
        ldx     #7
        idiv
        keep16  0x0113, 0x0117
        stx     0x0115
        ldd     #0x4000
        ldx     #0x8000
        fdiv
        keep16  0x0118, 0x011c
        stx     0x011a
        ldaa    #0x19
        adda    #0x28
        daa
        staa    0x011d
        ldaa    #0x80
        nega
        keep8   0x011e, 0x011f
        ldaa    #0x7f
        inca
        deca
        keep8   0x0120, 0x0121
        clr     0x0122
        dec     0x0122
        inc     0x0123
        neg     0x0123
        ldaa    #0x30
        ldab    #0x10
        sba
        aba
        staa    0x0124
        ldy     #0x0130
        ldd     #0x1111
        std     0,y
        ldd     #0x2222
        addd    0,y
        std     2,y
        cpd     2,y
        tpa
        staa    0x0125
        wai
