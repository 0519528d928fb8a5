; The 68HC705SR3 program (EPROM 1000h and above, erased FFh, 5.4 ms pulses).
        OP = 2
        PULSE = 7
        SIZE = 87
        .include "sr3_stream.inc"
