; CONFIG read at 003Fh, types 2, 5, 10, 11.
        .include "regs_k.inc"
        .include "config_read.inc"
