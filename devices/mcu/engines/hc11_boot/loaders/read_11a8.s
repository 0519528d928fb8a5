; 68HC11A8/A1 EEPROM read: B600h-B7FFh.
FIRST     = 0xb600
LAST      = 0xb7ff
SETUP_3C  = 0
LEAD_DELAY = 12000
        .include "regs_e.inc"
        .include "send_range.inc"
