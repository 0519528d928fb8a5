; MC68HC705C9 and D9 program (EPROM, erased FFh, 5.4 ms pulses).
        OP = 2
        PROC = 1
        PULSE = 7
        ERASED = 0xff
        SIZE = 78
        .include "c_stream.inc"
