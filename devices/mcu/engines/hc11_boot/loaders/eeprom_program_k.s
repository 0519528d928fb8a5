; EEPROM program, types 5, 11: 0D80h-0FFFh.
FIRST     = 0xd80
LAST      = 0xfff
DELAY     = 0xeac
F1_TAIL   = 0
        .include "regs_k.inc"
        .include "eeprom_program.inc"
