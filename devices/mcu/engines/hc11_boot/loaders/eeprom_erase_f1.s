; EEPROM erase, type 9: one cycle on FE00h.
FIRST     = 0xfe00
DELAY     = 0xcbb
        .include "regs_e.inc"
        .include "eeprom_erase_once.inc"
