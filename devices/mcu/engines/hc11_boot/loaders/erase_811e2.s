; 68HC811E2 EEPROM erase: F800h-FFFFh.
FIRST     = 0xf800
LAST      = 0xffff
DELAY     = 0xbb8
LEAD_DELAY = 12000
        .include "regs_e.inc"
        .include "eeprom_erase.inc"
