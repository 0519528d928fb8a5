; Additions, subtractions, compares, NEG and MUL with their condition codes (read by
; branches: each result then a flag byte, C 01h, Z 02h, N 04h, H 10h).
        .macro  flags slot, ?f1, ?f2, ?f3, ?f4
        bcc     f1
        bset    #0,*0x80
f1:     bne     f2
        bset    #1,*0x80
f2:     bpl     f3
        bset    #2,*0x80
f3:     bhcc    f4
        bset    #4,*0x80
f4:     ldx     *0x80
        stx     slot
        clr     *0x80
        .endm
        .area CODE
        rsp
        lda     #0x7f
        add     #0x01
        sta     0x0100          ; 80h
        flags   0x0101          ; N H: 14h
        lda     #0xf0
        add     #0x20
        sta     0x0102          ; 10h
        flags   0x0103          ; C: 01h
        sec
        lda     #0x0f
        adc     #0x00
        sta     0x0104          ; 10h
        flags   0x0105          ; H: 10h
        lda     #0x10
        sub     #0x20
        sta     0x0106          ; F0h
        flags   0x0107          ; C N, H kept from ADC: 15h
        sec
        lda     #0x10
        sbc     #0x10
        sta     0x0108          ; FFh
        flags   0x0109          ; 15h
        lda     #0x20
        cmp     #0x20
        flags   0x010a          ; Z H: 12h
        ldx     #0x10
        cpx     #0x11
        flags   0x010b          ; 15h
        lda     #0x12
        ldx     #0x34
        mul
        sta     0x010c          ; 0x12*0x34 = 03A8h: A8h
        stx     0x010d          ; 03h
        lda     #0x05
        neg     *0x81           ; 0 -> 0, C clear
        flags   0x010e          ; Z (MUL cleared H): 02h
        nega
        sta     0x010f          ; FBh
        flags   0x0110          ; C N: 05h
        wait
