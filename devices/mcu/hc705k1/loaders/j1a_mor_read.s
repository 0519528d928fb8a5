; 68HC705J1A: the MOR into its mailbox.
        K1 = 0
        OP = 5
        .include "loader.inc"
