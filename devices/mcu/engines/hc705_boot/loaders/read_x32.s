; MC68HC705X32 EPROM read, 0400h-7FFFh (SCI).
        COUNTED = 0
        OP = 1
        PROC = 1
        WAIT_SYNC = 1
        FIRST = 0x0400
        LAST = 0x7fff
        .macro ranges_table
        .endm
        .include "stream.inc"
