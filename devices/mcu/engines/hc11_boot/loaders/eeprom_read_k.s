; EEPROM read, types 5, 11: 0D80h-0FFFh.
FIRST     = 0xd80
LAST      = 0xfff
SETUP_3C  = 0
        .include "regs_k.inc"
        .include "send_range.inc"
