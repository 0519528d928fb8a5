; 68HC705J1A: program the MOR from its mailbox, and compare.
        K1 = 0
        OP = 4
        .include "loader.inc"
