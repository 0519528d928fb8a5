; Loads, stores and transfers on every address form, the stack of JSR/RTS; results from 0100h.
        .area CODE
        rsp
        lda     #0x12
        sta     0x0100          ; extended
        ldx     #0x01
        lda     #0x34
        sta     0x0100,x        ; 16-bit offset: 0101h
        lda     #0x56
        sta     *0x40           ; direct
        lda     *0x40
        sta     0x0102
        ldx     #0x40
        lda     ,x              ; indexed
        sta     0x0103
        lda     #0x78
        sta     1,x             ; 8-bit offset: 41h
        lda     0x41
        sta     0x0104
        tax
        txa
        stx     0x0105
        ldx     #3
        lda     0x0100,x        ; 0103h: 56h
        sta     0x0106
        clra
        sta     0x0107          ; 00h
        jsr     sub
        sta     0x0108          ; 9Ah from the subroutine
        wait
sub:    lda     #0x9a
        rts
