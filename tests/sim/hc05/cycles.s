; One instruction of each cycle class, in order (the test reads the cycles of each step).
        .area CODE
        bra     0$              ; 3
        .dw     4$              ; the SWI vector the test sets
0$:
        lda     #1              ; 2
        lda     *0x80           ; 3
        lda     0x0100          ; 4
        lda     0x0100,x        ; 5
        lda     1,x             ; 4
        lda     ,x              ; 3
        sta     *0x80           ; 4
        sta     0x0100,x        ; 6
        inc     *0x80           ; 5
        inca                    ; 3
        inc     1,x             ; 6
        tst     *0x80           ; 4
        bset    #0,*0x80        ; 5
        brset   #0,*0x80,1$     ; 5
1$:     bra     2$              ; 3
2$:     jsr     3$              ; 6
        mul                     ; 11
        swi                     ; 10
        wait                    ; 2
3$:     rts                     ; 6
4$:     rti                     ; 9
