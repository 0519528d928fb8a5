#include "sim/chips/memory/cy7c27x.hpp"

#include <array>

#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr std::array<int, 16> kData{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
constexpr std::array<int, 14> kAddress{25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38};
constexpr int kOutputEnable = 17, kStrobe = 18, kVpp = 21, kControlPin = 27;
constexpr std::uint8_t kVccSwitch = 0xEE, kVccBit = 0x80;
constexpr std::uint32_t kControlAddress = 4;

EpromPart blank_part() {
  EpromPart p;
  p.cells = Cy7c27x::kWords + 1;
  p.width = 16;
  p.pulse_ns = 200'000;
  p.longest_pulse_ns = 10'000'000;
  p.vpp_min_mv = 12000;
  p.vpp_max_mv = 13000;
  p.vpp_abs_max_mv = 14000;
  p.erased_zero = true;
  return p;
}

}  // namespace

void Cy7c27x::latch_changed(Socket& socket, std::uint8_t) {
  const SocketLevels l(socket);
  const std::pair<SocketLevels, std::uint8_t> state{l, socket.latch(kVccSwitch)};
  if (last_ == state) return;
  last_ = state;
  const std::uint64_t now = socket.now_ns();
  const int vcc = socket.latch(kVccSwitch) & kVccBit ? l.vcc_mv : 0;
  const int vpp = l.max_mv(latch::pin_bit(kVpp));
  const int control_mv = l.max_mv(latch::pin_bit(kControlPin));
  const std::uint64_t high_pins = latch::pin_bit(kVpp) | latch::pin_bit(kControlPin);
  part_.check(now, vcc, std::max(vpp, control_mv), l.max_mv(latch::kAllPins & ~high_pins));

  const bool powered = vcc >= kEpromVccMinMv && vcc <= kEpromVccMaxMv;
  std::uint32_t address = 0;
  for (std::size_t b = 0; b < kAddress.size(); ++b)
    if (l.high(kAddress[b])) address |= 1u << b;
  const bool control = control_mv >= kEpromProgrammingMv && address == kControlAddress;
  const std::uint32_t cell = control ? kControl : address;
  std::uint16_t data = 0;
  for (std::size_t b = 0; b < kData.size(); ++b)
    if (l.high(kData[b])) data |= std::uint16_t(1u << b);
  const bool programming = powered && !l.high(kStrobe) && vpp >= kEpromProgrammingMv;
  if (programming && !strobe_) strobe_ = std::pair{cell, now};
  std::optional<Pulse> ended;
  if (!programming && strobe_) {
    ended = Pulse{strobe_->first, now - strobe_->second};
    pulses_.push_back(*ended);
    strobe_.reset();
  }
  const std::uint16_t before = ended ? visible(ended->cell) : 0;
  part_.program(now, programming, cell, data, vpp);
  part_.forward_breaches(socket, 0);
  if (ended) charged(ended->cell, ended->width_ns, before);
  if (powered_ && !powered) power_lost();
  powered_ = powered;

  const bool drive = powered && !l.high(kOutputEnable) && l.high(kStrobe);
  outputs_.drive(socket, l, kData, drive ? std::optional<std::uint16_t>(visible(cell)) : std::nullopt,
                 "data outputs");
}

std::uint16_t Cy7c27x::visible(std::uint32_t cell) const {
  if (cell < charge_.size() && charge_[cell].lost) return part_.cells.blank();
  return part_.cells.read(cell);
}

void Cy7c27x::charged(std::uint32_t cell, std::uint64_t width_ns, std::uint16_t before) {
  if (cell >= charge_.size()) return;
  Charge& c = charge_[cell];
  if (c.lost) c = Charge{};
  c.given_ns += width_ns;
  ++c.pulses;
  if (visible(cell) != before) c.needed_ns = std::uint64_t(c.pulses) * part_.cells.part().pulse_ns;
}

void Cy7c27x::power_lost() {
  constexpr std::uint64_t kMarginFactor = 5;
  for (Charge& c : charge_)
    if (c.needed_ns && c.given_ns < kMarginFactor * c.needed_ns) c.lost = true;
}

std::unique_ptr<Cy7c27x> make_cy7c27x(std::string_view description, std::string& error) {
  std::string text(description);
  const std::size_t plus = text.find('+');
  if (text.find(':') == std::string::npos && plus != std::string::npos) text.insert(plus, ":blank");
  const std::optional<ModelDescription> d = parse_model_description(text, error);
  if (!d) return nullptr;
  if (d->model != "cy7c270" && d->model != "cy7c276") {
    error = "not a CY7C27x model: " + d->model;
    return nullptr;
  }
  EpromPart part = blank_part();
  if (!d->per_socket) return std::make_unique<Cy7c27x>(part);
  if (d->sockets.size() != 1 || !d->sockets[0] || d->sockets[0]->kind != "blank") {
    error = "one blank part: MODEL or MODEL:blank+FLAGS";
    return nullptr;
  }
  const PartDescription& p = *d->sockets[0];
  FaultPlaces at = eprom_fault_places(part);
  at.pulse = {};
  if (!apply_faults(p.faults, at, error) || !only_pulses_flag(p, part)) {
    if (error.empty()) error = "the CY7C27x takes stuck=WORD.BIT, slow=WORD.BIT and pulses=K";
    return nullptr;
  }
  return std::make_unique<Cy7c27x>(part);
}

}  // namespace sim::chips
