; The conditional branches both ways (1: taken, 0: not), BSR, JMP by index, SWI and RTI.
        .macro  check setup, branch, slot, ?taken
        lda     #1
        setup
        branch  taken
        lda     #0
taken:  sta     slot
        .endm
        .area CODE
        bra     start
        .dw     handler         ; the SWI vector the test sets
start:  rsp
        ldx     #1
        check   ^/cpx #1/, beq, 0x0100
        check   ^/cpx #1/, bne, 0x0101
        check   ^/cpx #2/, bcs, 0x0102
        check   ^/cpx #0/, bcs, 0x0103
        check   ^/cpx #0/, bhi, 0x0104
        check   ^/cpx #1/, bhi, 0x0105
        check   ^/cpx #1/, bls, 0x0106
        check   ^/cpx #2/, bmi, 0x0107
        check   ^/cpx #0/, bpl, 0x0108
        check   ^/cpx #0/, brn, 0x0109
        check   ^/sei/, bms, 0x010a
        check   ^/cli/, bmc, 0x010b
        check   ^/nop/, bih, 0x010c
        check   ^/nop/, bil, 0x010d
        clr     *0x90
        bsr     count
        jsr     count
        ldx     #0
        jsr     table,x
        lda     *0x90
        sta     0x010e          ; 3
        swi
        sta     0x0110          ; 3: RTI gave A back
        lda     *0x91
        sta     0x010f          ; 1: the handler ran once
        wait
count:  inc     *0x90
        rts
table:  jmp     count
handler:
        inc     *0x91
        lda     #0x55           ; RTI restores A
        rti
