; EEPROM erase, types 3, 4, 8: B600h-B7FFh.
FIRST     = 0xb600
LAST      = 0xb7ff
DELAY     = 0xbb8
        .include "regs_e.inc"
        .include "eeprom_erase.inc"
