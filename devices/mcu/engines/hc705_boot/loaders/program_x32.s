; MC68HC705X32 EPROM program, 0400h-7FFFh (SCI).
        COUNTED = 0
        OP = 2
        PROC = 1
        WAIT_SYNC = 0
        EE_ROW = 0
        FIRST = 0x0400
        LAST = 0x7fff
        .macro ranges_table
        .db     0x04,0x00,0x7e,0x00, 0x7f,0xde,0x7f,0xdf, 0x7f,0xf0,0x80,0x00, 0xff
        .endm
        .include "stream.inc"
