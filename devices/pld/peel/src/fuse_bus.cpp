#include "peel/fuse_bus.hpp"

namespace peel {

void FuseBus::stage(const port::LineBus& bus, unsigned value) {
  for (std::size_t i = 0; i < bus.lines.size(); ++i) port_.lines.stage(bus.lines[i], value >> i & 1);
}

std::uint8_t FuseBus::read_back() {
  std::array<std::uint8_t, 256> pins{};
  for (std::uint8_t code : pins_.data.writes) pins[code] = port_.lines.read_pins(code);
  std::uint8_t byte = 0;
  for (std::size_t i = 0; i < pins_.data.lines.size(); ++i) {
    const port::LatchLine& line = pins_.data.lines[i];
    if (pins[line.code] & line.mask) byte |= std::uint8_t(1u << i);
  }
  return byte;
}

void FuseBus::fail(int s, FailKind kind, int position, int detail) {
  SocketRecord& r = records_[std::size_t(s)];
  if (r.fail) return;
  r = SocketRecord{true, kind, position, detail};
}

}  // namespace peel
