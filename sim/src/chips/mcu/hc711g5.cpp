/*
 * Simulates an EPROM microcontroller in its programming mode, where address, data, chip enable and
 * strobe sit directly on socket pins. Each change of levels runs through latch_changed, which
 * checks the voltage rules, tracks a running program pulse and drives or releases the data pins. A
 * pulse starts with the strobe high at programming voltage; when it stops, end_pulse decides
 * whether the cells take it and logs it either way. The factory sets the pulse and VPP limits
 * before it applies the described faults.
 */
#include "sim/chips/mcu/hc711g5.hpp"

#include <algorithm>

#include "sim/latch_map.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr int kChipEnable = 21, kStrobe = 22, kVpp = 29;
constexpr int kVdd[] = {30, 31, 32};
constexpr std::uint64_t kAddressPins = 0xFFFF;            // pins 1-16
constexpr std::uint64_t kDataPins = 0xFFull << 32;        // pins 33-40
constexpr int kModeMv = 4500, kProgrammingMv = 7000;
constexpr int kVddMinMv = 4500, kVddMaxMv = 5500;
constexpr std::uint64_t kMs = 1'000'000;
// These index both r.pins in hc711g5_rules and the levels array in latch_changed, so the two must
// keep the same order.
constexpr int kVppRule = 0, kVddRule = 1, kLogicRule = 2;

PartRules hc711g5_rules() {
  PartRules r;
  r.supply = {"VDD (socket pins 30-32)", kVddMinMv, kVddMaxMv, 7000};
  r.pins = {{"VPP (socket pin 29)", 13500, kProgrammingMv}, {"VDD (socket pins 30-32)", 7000, 0}, {"logic", 7000, 0}};
  r.order = {1 * kMs, 1 * kMs};
  return r;
}

std::uint64_t vdd_mask() {
  std::uint64_t m = 0;
  for (int pin : kVdd) m |= latch::pin_bit(pin);
  return m;
}

}  // namespace

Hc711g5Chip::Hc711g5Chip(EpromPart cells) : cells_(std::move(cells)), rules_(hc711g5_rules()) {}

// Pulses that were refused are in the log too, so they add to this count.
std::size_t Hc711g5Chip::pulses_at(std::uint32_t address) const {
  return std::size_t(std::count_if(pulses_.begin(), pulses_.end(), [&](const Pulse& p) { return p.address == address; }));
}

void Hc711g5Chip::latch_changed(Socket& socket, std::uint8_t code) {
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& l = *levels_;
  const std::uint64_t now = socket.now_ns();

  // Every VDD pin must carry the supply: the lowest of them powers the part.
  int vdd = l.vcc_on(kVdd[0]);
  for (int pin : kVdd) vdd = std::min(vdd, l.vcc_on(pin));
  const int vpp = l.max_mv(latch::pin_bit(kVpp));
  const std::uint64_t logic = latch::kAllPins & ~vdd_mask() & ~latch::pin_bit(kVpp);
  int levels[3] = {};
  levels[kVppRule] = vpp;
  levels[kVddRule] = l.max_mv(vdd_mask());
  levels[kLogicRule] = l.max_mv(logic);
  rules_.check(now, vdd, levels);

  const bool in_mode = vdd >= kVddMinMv && vdd <= kVddMaxMv && vpp >= kModeMv;
  const bool enabled = in_mode && !l.high(kChipEnable);
  const bool programming = enabled && l.high(kStrobe) && vpp >= kProgrammingMv;
  // The new VPP is merged before the end of the pulse is handled, so the level that ends a pulse
  // counts against it: a fall from 12500 to 5000 mV gives end_pulse a minimum of 5000.
  if (pulse_) {
    pulse_->min_mv = std::min(pulse_->min_mv, vpp);
    pulse_->max_mv = std::max(pulse_->max_mv, vpp);
  }
  // Address and data are captured at the start; later changes on those pins do not alter the
  // running pulse.
  if (programming && !pulse_)
    pulse_ = Running{now, std::uint32_t(l.ttl & kAddressPins), std::uint8_t(l.ttl >> 32), vpp, vpp};
  else if (!programming && pulse_)
    end_pulse(now);

  if (enabled && !l.high(kStrobe))
    socket.drive(kDataPins, std::uint64_t(byte(std::uint32_t(l.ttl & kAddressPins))) << 32);
  else
    socket.release(kDataPins);
  // This runs after the checks and any end_pulse, and forwarded_ persists between calls, so a
  // breach is recorded once.
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

void Hc711g5Chip::end_pulse(std::uint64_t now) {
  const Running p = *pulse_;
  pulse_.reset();
  const std::uint64_t width = now - p.start_ns;
  const EpromPart& part = cells_.part();
  const PulseRule rule{"program", 0, part.longest_pulse_ns, part.vpp_min_mv, part.vpp_max_mv};
  // The minimum width is a separate test after the rule: at the default 1 ms, a 0.9 ms pulse is
  // logged as not counted and leaves the cells alone.
  const bool counted = rules_.pulse(now, rule, kVppRule, width, p.min_mv, p.max_mv) && width >= part.pulse_ns;
  if (counted) cells_.pulse(p.address, p.data, width);
  pulses_.push_back({p.address, width, counted});
}

std::unique_ptr<Hc711g5Chip> make_hc711g5_chip(std::string_view description) {
  // A description without a colon is taken as the part alone and gets the model name in front.
  const std::string text =
      description.find(':') == std::string_view::npos ? "hc711g5:" + std::string(description) : std::string(description);
  std::string error;
  const auto model = parse_model_description(text, error);
  if (!model || model->model != "hc711g5" || model->sockets.size() != 1 || !model->sockets[0]) return nullptr;
  const PartDescription& d = *model->sockets[0];
  if (d.kind != "hc711g5") return nullptr;
  EpromPart part;
  part.first = kHc711g5EpromStart;
  part.cells = kHc711g5EpromBytes;
  part.pulse_ns = 1 * kMs;
  part.longest_pulse_ns = 10 * kMs;
  part.vpp_min_mv = 12000;
  part.vpp_max_mv = 13000;
  if (!apply_faults(d.faults, eprom_fault_places(part), error) || !only_pulses_flag(d, part)) return nullptr;
  return std::make_unique<Hc711g5Chip>(std::move(part));
}

}  // namespace sim::chips
