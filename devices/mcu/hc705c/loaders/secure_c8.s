; MC68HC705C8, C8A and C4A secure: the security bit in 1FDFh.
        OP = 3
        PROC = 1
        PULSE = 7
        SEC = 0x1fdf
        SIZE = 70
        .include "c_stream.inc"
