; EEPROM erase, types 5, 11: 0D80h-0FFFh.
FIRST     = 0xd80
LAST      = 0xfff
DELAY     = 0xbb8
        .include "regs_k.inc"
        .include "eeprom_erase.inc"
