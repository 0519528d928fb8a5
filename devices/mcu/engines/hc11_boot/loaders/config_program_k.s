; CONFIG program, types 2, 5, 10, 11.
DELAY     = 0xbb8
F1_TAIL   = 0
        .include "regs_k.inc"
        .include "config_program.inc"
