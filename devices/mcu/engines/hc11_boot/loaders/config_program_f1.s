; CONFIG program, type 9.
DELAY     = 0xbb8
F1_TAIL   = 1
        .include "regs_e.inc"
        .include "config_program.inc"
