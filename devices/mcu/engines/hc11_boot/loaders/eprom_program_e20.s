; EPROM program, type 6: 9000h-FFFFh without B000h-CFFFh.
FIRST     = 0x9000
LAST      = 0xffff
EPCTL     = 0x36
SKIP_SAME = 0
HOLE_FROM = 0xb000
HOLE_TO   = 0xd000
SETUP_3C  = 0
        .include "regs_e.inc"
        .include "eprom_program.inc"
