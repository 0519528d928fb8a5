; EEPROM read, 0100h-01FFh (SCI).
        COUNTED = 0
        OP = 1
        PROC = 1
        WAIT_SYNC = 1
        FIRST = 0x0100
        LAST = 0x01ff
        .macro ranges_table
        .endm
        .include "stream.inc"
