; MC68HC705B16/X16 read, 0000h-3FFFh.
        COUNTED = 1
        OP = 1
        PROC = 1
        WAIT_SYNC = 0
        FIRST = 0x0000
        LAST = 0x3fff
        .macro ranges_table
        .endm
        .include "stream.inc"
