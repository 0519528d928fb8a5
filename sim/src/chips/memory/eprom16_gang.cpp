#include "sim/chips/memory/eprom16_gang.hpp"

#include <algorithm>
#include <string>

#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr int kLineA = 25, kLineB = 29, kStrobe = 18, kVpp = 19, kVcc = 40, kAddressLatch = 37;
constexpr std::uint64_t kWordPins = 0xFFFF;  // pins 1 to 16
constexpr std::uint64_t kLogicPins = kWordPins | (std::uint64_t(0x3) << 16) | (std::uint64_t(0xFF) << 24) |
                                     latch::pin_bit(kAddressLatch);  // pins 1-18, 25-32, 37

struct NamedPart {
  const char* name;
  Eprom16Type type;
};

// The parts' own programming, from their makers' data sheets.
const NamedPart kParts[] = {
    // AMD, "Am27C1024 1 Megabit (65 K x 16-Bit) CMOS EPROM", Publication 06780 Rev
    // Amendment/0 (May 1998), Programming the Am27C1024: 12.75 V +-0.25 V on VPP with CE
    // and PGM low, 100 us Flashrite pulses at VCC 6.25 V (the tolerance of VCC and the
    // most pulses are not in the copy found).
    {"Am27C1024", {.words = 0x10000, .strobe = true, .pulse_ns = 100'000, .vpp_min_mv = 12500, .vpp_max_mv = 13000}},
    // AMD, "Am27C2048 2 Megabit (128 K x 16-Bit) CMOS EPROM", Device Programming: the
    // same as the Am27C1024's (CE# and PGM# low, 12.75 V +-0.25 V, 100 us, VCC 6.25 V).
    {"Am27C2048", {.words = 0x20000, .strobe = true, .pulse_ns = 100'000, .vpp_min_mv = 12500, .vpp_max_mv = 13000}},
    // STMicroelectronics, "M27C4002 4 Mbit (256Kb x16) UV EPROM and OTP EPROM", Rev 4
    // (April 2006): programming voltage 12.75 V +-0.25 V, 100 us a word; the flowchart
    // and Program Inhibit: VCC 6.25 V, E pulsed low with G high, up to 25 pulses a word
    // (VCC's +-0.25 V as the programming-mode tables of ST's other EPROMs give it).
    {"M27C4002",
     {.words = 0x40000, .strobe = false, .pulse_ns = 100'000, .vpp_min_mv = 12500, .vpp_max_mv = 13000,
      .vcc_min_mv = 6000, .vcc_max_mv = 6500, .most_pulses = 25}},
};

}  // namespace

std::optional<Eprom16Type> eprom16_part(std::string_view name) {
  for (const NamedPart& p : kParts)
    if (name == p.name) return p.type;
  return std::nullopt;
}

Eprom16Gang::Eprom16Gang(Eprom16Type type, const EpromParts& parts) : type_(type) {
  for (int s = 0; s < kEpromSockets; ++s)
    if (parts[std::size_t(s)]) parts_[std::size_t(s)].emplace(*parts[std::size_t(s)]);
}

void Eprom16Gang::pulse_starts(const SocketLevels& l, std::uint64_t now, int s, Fitted& part, std::uint32_t address,
                               Socket& socket) {
  const int vcc_mv = l.vcc_on(kVcc);
  const std::string which = "socket " + std::to_string(s + 1);
  if (type_.vcc_max_mv && (vcc_mv < type_.vcc_min_mv || vcc_mv > type_.vcc_max_mv))
    socket.record({vcc_mv < type_.vcc_min_mv ? Rule::PulseLevelLow : Rule::PulseLevelHigh, "VCC (socket pin 40)", vcc_mv,
                   now, "program pulse, VCC " + std::to_string(type_.vcc_min_mv) + "-" + std::to_string(type_.vcc_max_mv) + " mV",
                   which});
  part.in_a_row = address == part.last_address ? part.in_a_row + 1 : 1;
  part.last_address = address;
  if (type_.most_pulses && part.in_a_row == type_.most_pulses + 1)
    socket.record({Rule::TooManyPulses, "address " + std::to_string(address), vcc_mv, now,
                   "at most " + std::to_string(type_.most_pulses) + " pulses", which});
}

std::optional<std::uint16_t> Eprom16Gang::update(const SocketLevels& l, const Supplies& v, std::uint64_t now, int s,
                                                 Fitted& part, Socket& socket) {
  const int vcc_mv = v.vcc_mv, vpp_mv = v.vpp_mv;
  part.check(now, vcc_mv, vpp_mv, v.logic_mv);
  const bool powered = vcc_mv >= kEpromVccMinMv && vcc_mv <= kEpromVccMaxMv;
  const bool ce_low = !l.high(kLineA + s), oe_low = !l.high(kLineB + s);
  const bool programming = powered && ce_low && !oe_low && vpp_mv >= kEpromProgrammingMv &&
                           (!type_.strobe || !l.high(kStrobe));
  const std::uint32_t address = address_ & (part.cells.part().cells - 1);
  if (programming && !part.pulsing()) pulse_starts(l, now, s, part, address, socket);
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
  const Supplies v{l.vcc_on(kVcc), l.max_mv(latch::pin_bit(kVpp)), l.max_mv(kLogicPins)};
  std::optional<std::uint16_t> out;
  for (int s = 0; s < kEpromSockets; ++s) {
    auto& part = parts_[std::size_t(s)];
    if (!part) continue;
    if (const auto d = update(l, v, now, s, *part, socket)) out = std::uint16_t(out.value_or(0xFFFF) & *d);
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
  base.vpp_min_mv = type.vpp_min_mv;
  base.vpp_max_mv = type.vpp_max_mv;
  base.longest_pulse_ns = type.longest_pulse_ns;
  const std::optional<EpromParts> parts = eprom_parts("eprom16", base, description);
  if (!parts) return nullptr;
  return std::make_unique<Eprom16Gang>(type, *parts);
}

}  // namespace sim::chips
