; CONFIG program, types 0, 3, 4, 6, 7, 8.
DELAY     = 0xbb8
F1_TAIL   = 0
        .include "regs_e.inc"
        .include "config_program.inc"
