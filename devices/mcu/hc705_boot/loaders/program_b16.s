; MC68HC705B16/X16 EPROM program (0100h-01FFh echoed, never written).
        COUNTED = 1
        OP = 2
        PROC = 1
        WAIT_SYNC = 0
        FIRST = 0x0020
        LAST = 0x3fff
        .macro ranges_table
        .db     0x00,0x20,0x00,0x50, 0x03,0x00,0x3d,0xff, 0x3f,0xf0,0x40,0x00, 0xff
        .endm
        .include "stream.inc"
