; 68HC705K1: compare the EPROM with the data area (blank check: a data area of 00h).
        K1 = 1
        OP = 2
        .macro ranges_table
        .db     0x02,0x00,0x03,0xf0, 0x03,0xf8,0x04,0x00, 0xff
        .endm
        .include "loader.inc"
