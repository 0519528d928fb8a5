; EEPROM read, type 9: FE00h upward.
FIRST     = 0xfe00
LAST      = 0xffff
SETUP_3C  = 0
        .include "regs_e.inc"
        .include "send_range.inc"
