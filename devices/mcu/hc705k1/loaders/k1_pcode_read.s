; 68HC705K1: the personality EPROM into 03F0h-03F7h.
        K1 = 1
        OP = 7
        .include "loader.inc"
