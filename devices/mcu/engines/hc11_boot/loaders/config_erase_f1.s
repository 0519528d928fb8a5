; CONFIG erase, type 9: no reply.
STORED    = 0xff
REPLY     = -1
DELAY     = 0xcbb
F1_TAIL   = 1
        .include "regs_e.inc"
        .include "config_erase.inc"
