; MC68HC705B5 and MC68HC805B6 read, 0000h-1FFFh.
        COUNTED = 1
        OP = 1
        PROC = 1
        WAIT_SYNC = 0
        FIRST = 0x0000
        LAST = 0x1fff
        .macro ranges_table
        .endm
        .include "stream.inc"
