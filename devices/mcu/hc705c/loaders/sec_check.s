; The security check: each byte back (a secured part never runs it).
        OP = 5
        PROC = 1
        SIZE = 61
        .include "c_stream.inc"
