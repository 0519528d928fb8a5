; 68HC811E2 EEPROM read: F800h-FFFFh.
FIRST     = 0xf800
LAST      = 0xffff
SETUP_3C  = 0
LEAD_DELAY = 12000
        .include "regs_e.inc"
        .include "send_range.inc"
