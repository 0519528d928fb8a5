; EEPROM read, types 3, 4, 8: B600h-B7FFh.
FIRST     = 0xb600
LAST      = 0xb7ff
SETUP_3C  = 0
        .include "regs_e.inc"
        .include "send_range.inc"
