#include "sim/chips/mcu/z86e40.hpp"

#include <algorithm>

#include "sim/latch_map.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr int kVcc = 1, kVpp = 5, kMode21 = 21, kPgm = 22, kRead = 23, kMode24 = 24;
constexpr std::uint64_t kDataPins = 0xFFull << 8;  // pins 9-16
constexpr int kProgrammingMv = 10000;
constexpr int kVppMinMv = 12000, kVppMaxMv = 13000;
constexpr std::uint64_t kOptionMinNs = 500'000, kOptionMaxNs = 10'000'000;
constexpr int kVppRule = 0;

PartRules z86e40_rules() {
  PartRules r;
  r.supply = {"VCC (socket pin 1)", 4500, 6500, 7000};
  r.pins = {{"VPP (socket pin 5)", 13500, kProgrammingMv},
            {"EPROM mode (socket pin 21)", 13500, kProgrammingMv},
            {"EPROM mode (socket pin 24)", 13500, kProgrammingMv},
            {"logic", 7000, 0}};
  r.order = {1'000'000, 0};
  return r;
}

int vcc_mv(const SocketLevels& l, int pin) { return l.vcc & latch::pin_bit(pin) ? l.vcc_mv : 0; }

std::uint32_t address_of(const SocketLevels& l) { return std::uint32_t(l.ttl >> 24) & 0xFFF; }

}  // namespace

Z86e40Chip::Z86e40Chip(EpromPart cells) : cells_(std::move(cells)), rules_(z86e40_rules()) {}

void Z86e40Chip::latch_changed(Socket& socket, std::uint8_t code) {
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& l = *levels_;
  const std::uint64_t now = socket.now_ns();
  const int vcc = vcc_mv(l, kVcc);
  const int vpp = l.max_mv(latch::pin_bit(kVpp)), m21 = l.max_mv(latch::pin_bit(kMode21));
  const int m24 = l.max_mv(latch::pin_bit(kMode24));
  const std::uint64_t logic = latch::kAllPins & ~(latch::pin_bit(kVcc) | latch::pin_bit(kVpp) |
                                                   latch::pin_bit(kMode21) | latch::pin_bit(kMode24));
  const int pins[] = {vpp, m21, m24, l.max_mv(logic)};
  rules_.check(now, vcc, pins);

  const bool powered = vcc >= 4500 && vcc <= 6500;
  const bool option = powered && m24 >= kProgrammingMv && vpp >= kProgrammingMv;
  const bool eprom = powered && !l.high(kMode24) && m24 < kProgrammingMv &&
                     (m21 >= kProgrammingMv || vpp >= kProgrammingMv);
  if (pulse_) {
    pulse_->min_mv = std::min(pulse_->min_mv, vpp);
    pulse_->max_mv = std::max(pulse_->max_mv, vpp);
  }
  const bool pgm_low = !l.high(kPgm);
  if (pgm_low && !pulse_ && (option || eprom))
    pulse_ = Pulse{now, option, address_of(l), std::uint8_t(l.ttl >> 8), m21, !l.high(kMode21), !l.high(kRead), vpp, vpp};
  else if (!pgm_low && pulse_)
    pulse_ended(socket, now);
  if (!powered) pulse_.reset();

  if (eprom && !l.high(kRead) && !pulse_) {
    const std::uint8_t byte = lock_ ? 0xFF : std::uint8_t(cells_.read(address_of(l)));
    socket.drive(kDataPins, std::uint64_t(byte) << 8);
  } else {
    socket.release(kDataPins);
  }
  forward_breaches(socket);
}

void Z86e40Chip::pulse_ended(Socket& socket, std::uint64_t now) {
  const Pulse p = *pulse_;
  pulse_.reset();
  const std::uint64_t width = now - p.start_ns;
  if (p.max_mv < kProgrammingMv) return;  // no Vpp: the pulse does nothing
  if (p.option) {
    const PulseRule rule{"option bit", kOptionMinNs, kOptionMaxNs, kVppMinMv, kVppMaxMv};
    if (!rules_.pulse(now, rule, kVppRule, width, p.min_mv, p.max_mv)) return;
    if (p.option_pin21_mv >= kProgrammingMv)
      lock_ = true;
    else if (p.pin21_low)
      rc_ = true;
    else if (p.pin23_low)
      ram_protect_ = true;
    return;
  }
  if (rules_.pulse(now, cells_.pulse_rule(), kVppRule, width, p.min_mv, p.max_mv) && !lock_)
    cells_.pulse(p.address, p.data, width);
  (void)socket;
}

void Z86e40Chip::forward_breaches(Socket& socket) {
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

std::unique_ptr<Z86e40Chip> make_z86e40_chip(std::string_view description) {
  const std::string text =
      description.find(':') == std::string_view::npos ? "z86e40:" + std::string(description) : std::string(description);
  std::string error;
  const auto model = parse_model_description(text, error);
  if (!model || model->model != "z86e40" || model->sockets.size() != 1 || !model->sockets[0]) return nullptr;
  const PartDescription& d = *model->sockets[0];
  if (d.kind != "z86e40") return nullptr;
  EpromPart part;
  part.cells = kZ86e40Bytes;
  part.pulse_ns = 1'000'000;
  part.longest_pulse_ns = 80'000'000;
  part.vpp_min_mv = kVppMinMv;
  part.vpp_max_mv = kVppMaxMv;
  // Stuck cells are the part's only shared fault.
  if (!apply_faults(d.faults, {{}, cells_in(part.stuck), {}, {}, {}}, error) || !only_pulses_flag(d, part))
    return nullptr;
  return std::make_unique<Z86e40Chip>(std::move(part));
}

}  // namespace sim::chips
