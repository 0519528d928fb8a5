#include "sim/chips/eprom16_gang.hpp"

#include <algorithm>

#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr int kLineA = 25, kLineB = 29, kStrobe = 18, kVpp = 19, kVcc = 40, kAddressLatch = 37;
constexpr std::uint64_t kWordPins = 0xFFFF;  // pins 1 to 16
constexpr std::uint64_t kLogicPins = kWordPins | (std::uint64_t(0x3) << 16) | (std::uint64_t(0xFF) << 24) |
                                     latch::pin_bit(kAddressLatch);  // pins 1-18, 25-32, 37

}  // namespace

Eprom16Gang::Eprom16Gang(Eprom16Type type, const EpromParts& parts) : type_(type) {
  for (int s = 0; s < kEpromSockets; ++s)
    if (parts[std::size_t(s)]) parts_[std::size_t(s)].emplace(*parts[std::size_t(s)]);
}

std::optional<std::uint16_t> Eprom16Gang::update(const SocketLevels& l, std::uint64_t now, int s, SocketedEprom& part) {
  const int vcc_mv = l.vcc_on(kVcc);
  const int vpp_mv = l.max_mv(latch::pin_bit(kVpp));
  part.check(now, vcc_mv, vpp_mv, l.max_mv(kLogicPins));
  const bool powered = vcc_mv >= kEpromVccMinMv && vcc_mv <= kEpromVccMaxMv;
  const bool ce_low = !l.high(kLineA + s), oe_low = !l.high(kLineB + s);
  const bool programming = powered && ce_low && !oe_low && vpp_mv >= kEpromProgrammingMv &&
                           (!type_.strobe || !l.high(kStrobe));
  const std::uint32_t address = address_ & (part.cells.part().cells - 1);
  part.program(now, programming, address, std::uint16_t(l.ttl & kWordPins), vpp_mv);
  if (powered && ce_low && oe_low && !programming) return part.cells.read(address);
  return std::nullopt;
}

void Eprom16Gang::latch_changed(Socket& socket, std::uint8_t code) {
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& l = *levels_;
  const bool latch_high = l.high(kAddressLatch);
  if (latch_high_ && !latch_high) address_ = std::uint32_t(l.ttl & 0x7FFFF);
  latch_high_ = latch_high;
  const std::uint64_t now = socket.now_ns();
  std::optional<std::uint16_t> out;
  for (int s = 0; s < kEpromSockets; ++s) {
    auto& part = parts_[std::size_t(s)];
    if (!part) continue;
    if (const auto d = update(l, now, s, *part)) out = std::uint16_t(out.value_or(0xFFFF) & *d);
    part->forward_breaches(socket, s);
  }
  if (out)
    socket.drive(kWordPins, *out);
  else
    socket.release(kWordPins);
}

std::unique_ptr<Eprom16Gang> make_eprom16_gang(const Eprom16Type& type, std::string_view description) {
  if (type.words == 0 || (type.words & (type.words - 1)) || type.words > 0x80000) return nullptr;
  EpromPart base;
  base.cells = type.words;
  base.width = 16;
  base.pulse_ns = type.pulse_ns;
  const std::optional<EpromParts> parts = eprom_parts("eprom16", base, description);
  if (!parts) return nullptr;
  return std::make_unique<Eprom16Gang>(type, *parts);
}

}  // namespace sim::chips
