; EPROM program, type 10: A000h-FFFFh.
FIRST     = 0xa000
LAST      = 0xffff
EPCTL     = 0x2b
SKIP_SAME = 1
HOLE_FROM = 0
HOLE_TO   = 0
SETUP_3C  = 1
        .include "regs_k.inc"
        .include "eprom_program.inc"
