; 68hc811-mcu CONFIG erase: FFh stored and replied.
STORED    = 0xff
REPLY     = 0xff
DELAY     = 0xbb8
F1_TAIL   = 0
LEAD_DELAY = 12000
        .include "regs_e.inc"
        .include "config_erase.inc"
