; EPROM read, type 6: 9000h upward.
FIRST     = 0x9000
LAST      = 0xffff
SETUP_3C  = 0
        .include "regs_e.inc"
        .include "send_range.inc"
