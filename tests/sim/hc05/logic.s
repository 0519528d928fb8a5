; Logic, shifts, rotates, read-modify-write on memory and the bit instructions.
        .area CODE
        rsp
        lda     #0xca
        and     #0x0f
        sta     0x0100          ; 0Ah
        lda     #0xca
        ora     #0x05
        sta     0x0101          ; CFh
        eor     #0xff
        sta     0x0102          ; 30h
        coma
        sta     0x0103          ; CFh
        lda     #0x81
        lsra
        sta     0x0104          ; 40h, C set
        rora
        sta     0x0105          ; A0h
        lda     #0x81
        asra
        sta     0x0106          ; C0h, C set
        lsla
        sta     0x0107          ; 80h, C set
        rola
        sta     0x0108          ; 01h, C set
        lda     #0x7f
        sta     *0x90
        inc     *0x90
        lda     *0x90
        sta     0x0109          ; 80h
        ldx     #0x90
        dec     ,x
        dec     ,x
        lda     *0x90
        sta     0x010a          ; 7Eh
        clr     0,x
        tst     *0x90
        bne     1$
        bset    #7,*0x90
1$:     lda     *0x90
        sta     0x010b          ; 80h
        bclr    #7,*0x90
        bset    #3,*0x90
        lda     *0x90
        sta     0x010c          ; 08h
        clr     *0x91
        brset   #3,*0x90,2$
        inc     *0x91
2$:     brclr   #2,*0x90,3$
        inc     *0x91
3$:     brclr   #3,*0x90,4$
        lda     #0x00
        adc     #0x00           ; BRCLR on a set bit leaves C set
        sta     0x010e          ; 01h
4$:     lda     *0x91
        sta     0x010d          ; 00h: both branches taken
        lda     #0xf0
        bit     #0x0f
        beq     5$
        lda     #0
5$:     sta     0x010f          ; F0h
        wait
