; 68HC705K1: program the personality EPROM from 03F0h-03F7h.
        K1 = 1
        OP = 6
        .include "loader.inc"
