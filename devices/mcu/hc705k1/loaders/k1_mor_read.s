; 68HC705K1: the MOR into its mailbox.
        K1 = 1
        OP = 5
        .include "loader.inc"
