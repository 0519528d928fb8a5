; 68HC705K1: program the MOR from its mailbox.
        K1 = 1
        OP = 4
        .include "loader.inc"
