; EEPROM byte erase, 0100h-01FFh (loader memory).
        COUNTED = 1
        OP = 3
        PROC = 2
        WAIT_SYNC = 0
        EE_ROW = 0
        FIRST = 0x0100
        LAST = 0x01ff
        .macro ranges_table
        .db     0x01,0x00,0x02,0x00, 0xff
        .endm
        .include "stream.inc"
