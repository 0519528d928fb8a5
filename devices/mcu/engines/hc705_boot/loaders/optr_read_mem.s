; OPTR read (loader memory).
        COUNTED = 1
        OP = 4
        PROC = 1
        WAIT_SYNC = 0
        FIRST = 0x0100
        LAST = 0x0100
        .macro ranges_table
        .endm
        .include "stream.inc"
