; 68HC705J1A: the EPROM and its vectors into the data area.
        K1 = 0
        OP = 3
        .macro ranges_table
        .db     0x03,0x00,0x07,0xd0, 0x07,0xf8,0x08,0x00, 0xff
        .endm
        .include "loader.inc"
