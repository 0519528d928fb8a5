; CONFIG erase, types 2, 5, 10, 11: FFh stored and replied.
STORED    = 0xff
REPLY     = 0xff
DELAY     = 0xbb8
F1_TAIL   = 0
        .include "regs_k.inc"
        .include "config_erase.inc"
