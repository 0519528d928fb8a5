; CONFIG erase, types 0, 3, 4, 6, 7, 8: 0Fh stored and replied.
STORED    = 0xf
REPLY     = 0xf
DELAY     = 0xbb8
F1_TAIL   = 0
        .include "regs_e.inc"
        .include "config_erase.inc"
