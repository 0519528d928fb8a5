; MC68HC705B5 OPTR program (an EPROM byte).
        COUNTED = 1
        OP = 5
        PROC = 1
        WAIT_SYNC = 0
        EE_ROW = 0
        FIRST = 0x0100
        LAST = 0x0100
        .macro ranges_table
        .endm
        .include "stream.inc"
