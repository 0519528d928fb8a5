; 68HC11A8/A1 EEPROM erase: B600h-B7FFh.
FIRST     = 0xb600
LAST      = 0xb7ff
DELAY     = 0xbb8
LEAD_DELAY = 12000
        .include "regs_e.inc"
        .include "eeprom_erase.inc"
