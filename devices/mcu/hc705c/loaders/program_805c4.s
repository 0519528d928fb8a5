; MC68HC805C4 program (EEPROM, erased FFh, 10.8 ms a byte).
        OP = 2
        PROC = 2
        PULSE = 14
        ERASED = 0xff
        SIZE = 101
        .include "c_stream.inc"
