; EEPROM program, type 9: FE00h-FFFFh.
FIRST     = 0xfe00
LAST      = 0xffff
DELAY     = 0xbb8
F1_TAIL   = 1
        .include "regs_e.inc"
        .include "eeprom_program.inc"
