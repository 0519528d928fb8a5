; CONFIG read at 103Fh, all types but 2, 5, 10, 11.
        .include "regs_e.inc"
        .include "config_read.inc"
