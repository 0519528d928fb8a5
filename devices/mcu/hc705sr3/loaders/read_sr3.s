; The 68HC705SR3 read: every address from 0000h in turn.
        OP = 1
        SIZE = 51
        .include "sr3_stream.inc"
