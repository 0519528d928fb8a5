; 68HC705J1A: program the EPROM from the data area, and compare.
        K1 = 0
        OP = 1
        .macro ranges_table
        .db     0x03,0x00,0x07,0xd0, 0xff
        .endm
        .include "loader.inc"
