#pragma once
// The 28-pin scatter socket: A0-A7 on E1h bit-reversed (A0 on bit 7, pin 16), A8 E3h
// bit 6, A9 E3h bit 5, A10 E3h bit 2, A11 E3h bit 4, A12 E0h bit 7 (the 13 lines every
// adaptor has); the H8 adaptors add A13 E3h bit 7 and A14 E4h bit 0, and by address
// group: 2 A15 on E4h bit 2; 3 E0h bits 5 and 6 held low; 4 A15 E0h bit 6, A16 E0h bit
// 5; 5 those and A17 E4h bit 1, A18 E4h bit 2. Data D0-D2 on E2h bits 0-2, D3-D6 on E2h
// bits 4-7, D7 on E3h bit 0; CE E3h bit 1 (pin 26), OE E3h bit 3 (pin 28).

#include "mcu_eprom/engine.hpp"

namespace scatter {

// The address lines the socket drives: the 13 lines alone (the TMS320E adaptors, latches
// E0h, E1h and E3h), or an H8 address group 1 to 5 (E0h, E1h, E3h and E4h).
enum class AddressGroup : int { Low13 = 0, G1 = 1, G2 = 2, G3 = 3, G4 = 4, G5 = 5 };

mcu_eprom::ByteSocket scatter_socket(AddressGroup group);

inline constexpr mcu_eprom::Signal kCe{port::ttl_line(3, 0x02)};
inline constexpr mcu_eprom::Signal kOe{port::ttl_line(3, 0x08)};
inline constexpr mcu_eprom::Signal kD7{port::ttl_line(3, 0x01)};

// The data lines released (E2h = FFh, D7 high) before the programmer reads them.
mcu_eprom::PinScript release_data();

}  // namespace scatter
