; MC68HC805C4 erase: the whole EEPROM, with the programming voltage on.
        OP = 4
        PROC = 2
        SIZE = 45
        .include "c_stream.inc"
