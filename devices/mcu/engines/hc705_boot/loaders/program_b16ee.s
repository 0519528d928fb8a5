; MC68HC705B16/X16 EEPROM program, 0101h-01FFh.
        COUNTED = 1
        OP = 2
        PROC = 2
        WAIT_SYNC = 0
        EE_ROW = 0
        FIRST = 0x0101
        LAST = 0x01ff
        .macro ranges_table
        .db     0x01,0x00,0x02,0x00, 0xff
        .endm
        .include "stream.inc"
