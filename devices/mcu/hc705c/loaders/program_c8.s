; MC68HC705C8, C8A, C4A, C9A and C12A program (EPROM, erased 00h, 5.4 ms pulses).
        OP = 2
        PROC = 1
        PULSE = 7
        ERASED = 0x00
        SIZE = 78
        .include "c_stream.inc"
