; EPROM read, type 7: D000h upward.
FIRST     = 0xd000
LAST      = 0xffff
SETUP_3C  = 0
        .include "regs_e.inc"
        .include "send_range.inc"
