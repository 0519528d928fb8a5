/*
 * Simulates an EPROM microcontroller in its programming mode, where address, data and control
 * lines are plain socket pins. On each change of levels latch_changed() checks the voltages,
 * latches the address, then starts, follows or ends a programming pulse, and last drives the data
 * pins. A pulse takes effect only when it ends, after PromPulse has judged it against the voltage
 * and width limits.
 */
#include "sim/chips/mcu/tmp47p20x.hpp"

#include <algorithm>
#include <array>

#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr int kLatch = 19, kPgm = 21, kCe = 22, kOe = 23, kMode = 24, kVpp = 28, kHighMode = 29, kVcc = 30;
constexpr int kFirstData = 33;
constexpr std::uint32_t kSecurityAddress = 0xF800;
constexpr int kProgrammingMv = 7000;
constexpr std::uint64_t kMs = 1'000'000;
constexpr int kVppIndex = 0;
// VCC 6.0 V +- 0.25 V while a pulse counts; Vpp 12.5 V +- 0.5 V; pulses of 1 ms, up to 3 x
// 25 ms of over-program.
constexpr int kVccMinMv = 5750, kVccMaxMv = 6250;
// Upper limit given to the pulse check; the longest over-program, 3 x 25 = 75 ms, fits below it.
constexpr std::uint64_t kLongestNs = 80 * kMs;

PartRules rules() {
  PartRules r;
  r.supply = {"VCC", 4500, 6750, 7000};
  // The order must match the levels array in latch_changed(), and VPP must stay at kVppIndex.
  r.pins = {{"VPP", 13500, kProgrammingMv}, {"mode", 13500, kProgrammingMv}, {"logic", 7000, 0}};
  r.order = {1 * kMs, 0};
  return r;
}

std::uint64_t pins(int first, int last) {
  std::uint64_t m = 0;
  for (int p = first; p <= last; ++p) m |= latch::pin_bit(p);
  return m;
}

}  // namespace

Tmp47p20x::Tmp47p20x(EpromPart cells) : cells_(std::move(cells)), rules_(rules()) {}

// Returns the widths in the order the pulses ended, including those that were not counted; an
// address never pulsed gives an empty list.
std::vector<std::uint64_t> Tmp47p20x::pulses_at(std::uint32_t address) const {
  std::vector<std::uint64_t> at;
  for (const auto& [a, width] : pulses_)
    if (a == address) at.push_back(width);
  return at;
}

void Tmp47p20x::latch_changed(Socket& socket, std::uint8_t code) {
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& l = *levels_;
  const std::uint64_t now = socket.now_ns();
  // VCC switched onto the Vpp pin also counts as the supply.
  const int vcc_mv = std::max(l.vcc_on(kVcc), l.vcc_on(kVpp));
  const int vpp_mv = l.max_mv(latch::pin_bit(kVpp));
  const int mode_mv = l.max_mv(latch::pin_bit(kHighMode));
  const std::uint64_t logic = pins(1, 27) | pins(kFirstData, 40);
  const std::array<int, 3> levels{vpp_mv, mode_mv, l.max_mv(logic)};
  rules_.check(now, vcc_mv, levels);

  // The address latch takes the pins on the rising edge of its pin.
  const bool latch = l.high(kLatch);
  // Pins 1 to 16 carry address bits 0 to 15, so pins 12 to 16 high give 0xF800. Later changes on
  // these pins have no effect until the latch pin rises again.
  if (latch && !latch_high_) {
    address_ = 0;
    for (int b = 0; b < 16; ++b)
      if (l.high(1 + b)) address_ |= 1u << b;
  }
  latch_high_ = latch;

  const bool vhh_on = (l.vhh >> (kHighMode - 1) & 1) != 0;
  const bool in_mode = vcc_mv >= 4500 && vcc_mv <= 6750 && vhh_on && l.high(kMode);
  const bool at_vpp = vpp_mv >= kProgrammingMv;
  const bool pgm = !l.high(kPgm), ce = !l.high(kCe), oe = !l.high(kOe);
  const bool programming = in_mode && at_vpp && pgm && ce && !oe;
  std::uint8_t data = 0;
  for (int b = 0; b < 8; ++b)
    if (l.high(kFirstData + b)) data |= std::uint8_t(1u << b);

  // Address and data are captured at the start, so moving the pins during the pulse does not
  // redirect it; the voltages are followed on each change until the end.
  if (programming && !pulse_.on()) {
    pulse_.start(now, address_, data, vpp_mv, vcc_mv);
  } else if (programming) {
    pulse_.level(vpp_mv, vcc_mv);
  } else if (pulse_.on()) {
    const PromPulse::Ended p = pulse_.end(now, rules_, kVppIndex, {cells_.part(), kLongestNs, kVccMinMv, kVccMaxMv});
    if (p.counted) {
      if (p.address == kSecurityAddress && p.data == 0x00) secured_ = true;
      cells_.pulse(p.address, p.data, p.width_ns);
    }
    // Logged whether or not the pulse counted.
    pulses_.emplace_back(p.address, p.width_ns);
  }
  record_breaches_as(socket, rules_, forwarded_, "tmp47p20x");

  const std::uint64_t data_pins = pins(kFirstData, kFirstData + 7);
  std::uint64_t out = data_pins;
  // Verifying works with CE high too while Vpp is up. Outside a read all eight data pins are given
  // as high.
  if (in_mode && oe && !pgm && (ce || at_vpp) && !programming) {
    const auto byte = std::uint8_t(cells_.read(address_));
    out = 0;
    for (int b = 0; b < 8; ++b)
      if (byte >> b & 1) out |= latch::pin_bit(kFirstData + b);
  }
  socket.drive(data_pins, out);
}

std::unique_ptr<Tmp47p20x> make_tmp47p20x(std::string_view description, std::uint32_t size) {
  const std::optional<SingleSocket> d = single_socket(description);
  if (!d || d->model != "tmp47p20x" || d->empty) return nullptr;
  EpromPart cells;
  cells.cells = size;
  cells.pulse_ns = 1 * kMs;
  cells.vpp_min_mv = 12000;
  cells.vpp_max_mv = 13000;
  if (d->part) {
    const PartDescription& p = *d->part;
    // The faults and flags change cells, so both must be applied before it is moved into the chip.
    std::string error;
    if (p.kind != "blank" || !apply_faults(p.faults, eprom_fault_places(cells), error)) return nullptr;
    if (!only_pulses_flag(p, cells)) return nullptr;
  }
  return std::make_unique<Tmp47p20x>(std::move(cells));
}

}  // namespace sim::chips
