; MC68HC705C9A and C12A secure: the security bit in 3FDFh.
        OP = 3
        PROC = 1
        PULSE = 7
        SEC = 0x3fdf
        SIZE = 67
        .include "c_stream.inc"
