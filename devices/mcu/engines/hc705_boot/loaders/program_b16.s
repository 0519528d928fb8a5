; MC68HC705B16/X16 EPROM program; the EEPROM row 0100h-01FFh takes its bytes by the EEPROM
; procedure.
        COUNTED = 1
        OP = 2
        PROC = 1
        WAIT_SYNC = 0
        FIRST = 0x0020
        LAST = 0x3fff
        EE_ROW = 0x0100
        .macro ranges_table
        .db     0x00,0x20,0x00,0x50, 0x01,0x00,0x02,0x00, 0x03,0x00,0x3d,0xff, 0x3f,0xf0,0x40,0x00, 0xff
        .endm
        .include "stream.inc"
