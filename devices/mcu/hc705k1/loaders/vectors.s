; The vector table in the adaptor RAM's last 8 bytes (timer, IRQ, SWI, reset): every
; vector the loader's start.
        .area CODE
        .dw     0x0900, 0x0900, 0x0900, 0x0900
