; 68HC705J1A: compare the EPROM with the data area (blank check: a data area of 00h).
        K1 = 0
        OP = 2
        .macro ranges_table
        .db     0x03,0x00,0x07,0xd0, 0xff
        .endm
        .include "loader.inc"
