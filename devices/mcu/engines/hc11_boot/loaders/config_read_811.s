; 68hc811-mcu CONFIG read.
LEAD_DELAY = 12000
        .include "regs_e.inc"
        .include "config_read.inc"
