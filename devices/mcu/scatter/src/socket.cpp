#include "scatter/socket.hpp"

#include <array>

namespace scatter {
namespace {

using port::LatchLine;
using port::ttl_line;
namespace sc = mcu_eprom::script;

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE2 = 0xE2, kE3 = 0xE3, kE4 = 0xE4;

// A8-A12 after the bit-reversed low byte.
constexpr std::array<LatchLine, 5> kHighLines{ttl_line(3, 0x40), ttl_line(3, 0x20), ttl_line(3, 0x04),
                                              ttl_line(3, 0x10), ttl_line(0, 0x80)};
constexpr std::array<LatchLine, 2> kH8Lines{ttl_line(3, 0x80), ttl_line(4, 0x01)};  // A13, A14

}  // namespace

mcu_eprom::ByteSocket scatter_socket(AddressGroup group) {
  mcu_eprom::ByteSocket s;
  for (int b = 0; b < 8; ++b) s.address.push_back(ttl_line(1, std::uint8_t(0x80u >> b)));
  s.address.insert(s.address.end(), kHighLines.begin(), kHighLines.end());
  if (group == AddressGroup::Low13) {
    s.address_writes = {kE0, kE1, kE3};
  } else {
    s.address.insert(s.address.end(), kH8Lines.begin(), kH8Lines.end());
    s.address_writes = {kE0, kE1, kE3, kE4};
  }
  switch (group) {
    case AddressGroup::G2: s.address.push_back(ttl_line(4, 0x04)); break;
    case AddressGroup::G3:
      s.with_address = {ttl_line(0, 0x20), ttl_line(0, 0x40)};
      s.with_address_high = {false, false};
      break;
    case AddressGroup::G4:
    case AddressGroup::G5:
      s.address.insert(s.address.end(), {ttl_line(0, 0x40), ttl_line(0, 0x20)});
      if (group == AddressGroup::G5) s.address.insert(s.address.end(), {ttl_line(4, 0x02), ttl_line(4, 0x04)});
      break;
    default: break;
  }
  for (int b = 0; b < 3; ++b) s.data.push_back(ttl_line(2, std::uint8_t(1u << b)));
  for (int b = 4; b < 8; ++b) s.data.push_back(ttl_line(2, std::uint8_t(1u << b)));
  s.data.push_back(kD7.line);
  s.data_writes = {kE2, kE3};
  return s;
}

mcu_eprom::PinScript release_data() { return {sc::load(kE2, 0xFF), sc::release(kD7)}; }

}  // namespace scatter
