; EPROM program, type 7: D000h-FFFFh.
FIRST     = 0xd000
LAST      = 0xffff
EPCTL     = 0x3b
SKIP_SAME = 0
HOLE_FROM = 0
HOLE_TO   = 0
SETUP_3C  = 0
        .include "regs_e.inc"
        .include "eprom_program.inc"
