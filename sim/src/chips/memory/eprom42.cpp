#include "sim/chips/memory/eprom42.hpp"

#include <algorithm>
#include <array>

#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr int kClock = 17, kReset = 18, kA19 = 25, kA20 = 27, kOe = 33, kCe = 37, kAMinus1 = 16;
constexpr std::array<int, 3> kSupplyPins{28, 29, 32};
constexpr std::uint64_t kCounterMask = 0x7FFFF;  // A0-A18
constexpr std::uint64_t kSettleNs = 10'000'000;
constexpr std::uint64_t kWordPins = 0xFFFF, kBytePins = 0xFF;

std::uint64_t pins_of(std::initializer_list<int> pins) {
  std::uint64_t m = 0;
  for (int p : pins) m |= latch::pin_bit(p);
  return m;
}

struct Named {
  const char* name;
  Eprom42Type type;
};
// Pulse widths: the M27C160/M27C800 take 50 us pulses, the 100-us parts and the
// one-time parts of the first generation 100 us and 500 us.
const Named kNamed[] = {
    {"m27c160", {0x100000, true, false, false, 50'000}},  {"m27c800", {0x80000, true, false, false, 50'000}},
    {"27c800", {0x80000, true, false, false, 100'000}},   {"27c400", {0x40000, true, false, false, 100'000}},
    {"tc5716200d", {0x100000, true, false, false, 100'000}}, {"z9420-008", {0x100000, false, true, false, 500'000}},
    {"z9420-016", {0x80000, true, true, false, 500'000}}, {"tha16p0100", {0x100000, true, false, false, 500'000}},
    {"gm23c32200", {0x200000, true, false, true, 0}},
};

std::uint64_t vpp_pins(const Eprom42Type& t) {
  if (t.mask_rom) return 0;
  return t.vpp_on_25 ? pins_of({25, 26}) : pins_of({30, 31});
}

}  // namespace

std::optional<Eprom42Type> eprom42_type(std::string_view name) {
  for (const Named& n : kNamed)
    if (name == n.name) return n.type;
  return std::nullopt;
}

std::uint16_t Eprom42Chip::rom_word(std::uint32_t address) {
  return std::uint16_t((address * 0x9E37u) ^ (address >> 16) ^ 0x5A5A);
}

Eprom42Chip::Eprom42Chip(const Eprom42Type& type, const EpromPart& part) : type_(type), part_(part) {}

std::uint32_t Eprom42Chip::upper_seen(std::uint64_t now) const {
  return now - upper_changed_ns_ >= kSettleNs ? upper_ : upper_before_;
}

std::uint32_t Eprom42Chip::address(std::uint64_t now, const SocketLevels& l) const {
  if (!type_.word_wide) {
    const bool a_minus_1 = l.high(kAMinus1) || (l.vop >> (kAMinus1 - 1) & 1 && l.vop_mv >= 2000);
    return (counter_ << 1 | (a_minus_1 ? 1u : 0u)) & (type_.locations - 1);
  }
  const std::uint32_t upper = type_.vpp_on_25 ? 0 : upper_seen(now);
  return (counter_ | upper << 19) & (type_.locations - 1);
}

void Eprom42Chip::latch_changed(Socket& socket, std::uint8_t code) {
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& l = *levels_;
  const std::uint64_t now = socket.now_ns();

  const bool clock_high = l.high(kClock);
  if (l.high(kReset))
    counter_ = 0;
  else if (!clock_high_ && clock_high)
    counter_ = std::uint32_t((counter_ + 1) & kCounterMask);
  clock_high_ = clock_high;

  const std::uint32_t upper = (l.high(kA19) ? 1u : 0u) | (l.high(kA20) ? 2u : 0u);
  if (upper != upper_) {
    upper_before_ = upper_seen(now);
    upper_ = upper;
    upper_changed_ns_ = now;
  }

  // The part's supply is on all three pins; one switched off leaves it unpowered.
  int vcc_mv = l.vcc_on(kSupplyPins[0]);
  for (int p : kSupplyPins) vcc_mv = std::min(vcc_mv, l.vcc_on(p));
  const std::uint64_t vpp = vpp_pins(type_);
  const std::uint64_t supply = pins_of({kSupplyPins[0], kSupplyPins[1], kSupplyPins[2]});
  const int vpp_mv = vpp ? l.max_mv(vpp) : 0;
  part_.check(now, vcc_mv, vpp_mv, l.max_mv(latch::kAllPins & ~vpp & ~supply));
  const bool powered = vcc_mv >= kEpromVccMinMv && vcc_mv <= kEpromVccMaxMv;
  const bool ce_low = !l.high(kCe), oe_low = !l.high(kOe);
  const bool at_vpp = vpp_mv >= kEpromProgrammingMv;
  const bool programming = !type_.mask_rom && powered && ce_low && !oe_low && at_vpp;
  const std::uint32_t a = address(now, l);
  const std::uint64_t data_pins = type_.word_wide ? kWordPins : kBytePins;
  part_.program(now, programming, a, std::uint16_t(l.ttl & data_pins), vpp_mv);
  part_.forward_breaches(socket, 0);

  if (powered && oe_low && (ce_low || at_vpp) && !programming) {
    const std::uint16_t w = type_.mask_rom ? rom_word(a) : part_.cells.read(a);
    socket.drive(data_pins, w & data_pins);
  } else {
    socket.release(data_pins);
  }
}

namespace {

EpromPart cells_of(const Eprom42Type& type) {
  EpromPart part;
  part.cells = type.mask_rom ? 1 : type.locations;
  part.width = type.word_wide ? 16 : 8;
  part.pulse_ns = type.pulse_ns ? type.pulse_ns : 50'000;
  return part;
}

}  // namespace

std::unique_ptr<Eprom42Chip> make_eprom42(const Eprom42Type& type) { return std::make_unique<Eprom42Chip>(type, cells_of(type)); }

std::unique_ptr<Eprom42Chip> make_eprom42(std::string_view description, std::string& error) {
  const std::optional<ModelDescription> d = parse_model_description(description, error);
  if (!d) return nullptr;
  const std::optional<Eprom42Type> type = eprom42_type(d->model);
  if (!type) {
    error = "no 42-pin part " + d->model;
    return nullptr;
  }
  if (!d->per_socket) return make_eprom42(*type);
  bool programmed = false;
  const PartDescription* p = blank_or_programmed(*d, programmed, error);
  if (!p) return nullptr;
  EpromPart part = cells_of(*type);
  if (!p->flags.empty() || (type->mask_rom && programmed)) {
    error = "a 42-pin part takes stuck=, slow= and pulse=";
    return nullptr;
  }
  if (!apply_faults(p->faults, eprom_fault_places(part), error)) return nullptr;
  if (programmed)
    for (std::uint32_t a = 0; a < part.cells; ++a) part.not_blank.push_back(a);
  return std::make_unique<Eprom42Chip>(*type, part);
}

}  // namespace sim::chips
