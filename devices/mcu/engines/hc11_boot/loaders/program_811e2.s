; 68HC811E2 EEPROM program: F800h-FFFFh.
FIRST     = 0xf800
LAST      = 0xffff
DELAY     = 0xbb8
F1_TAIL   = 0
        .include "regs_e.inc"
        .include "eeprom_program.inc"
