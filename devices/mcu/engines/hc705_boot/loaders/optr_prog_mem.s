; OPTR program, an EEPROM byte (loader memory).
        COUNTED = 1
        OP = 5
        PROC = 2
        WAIT_SYNC = 0
        EE_ROW = 0
        FIRST = 0x0100
        LAST = 0x0100
        .macro ranges_table
        .endm
        .include "stream.inc"
