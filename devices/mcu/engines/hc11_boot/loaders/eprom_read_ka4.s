; EPROM read, type 10: A000h upward.
FIRST     = 0xa000
LAST      = 0xffff
SETUP_3C  = 1
        .include "regs_k.inc"
        .include "send_range.inc"
