; The C-family read: every address from 0000h in turn.
        OP = 1
        PROC = 1
        SIZE = 52
        .include "c_stream.inc"
