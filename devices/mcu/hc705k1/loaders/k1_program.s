; 68HC705K1: program the EPROM from the data area, and compare.
        K1 = 1
        OP = 1
        .macro ranges_table
        .db     0x02,0x00,0x03,0xf0, 0x03,0xf8,0x04,0x00, 0xff
        .endm
        .include "loader.inc"
