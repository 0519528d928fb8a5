/*
 * Plays an ATV2500 H or B part in its programming modes, as seen through the socket pins.
 * make_atv2500 turns a text description into a part with faults, and the constructor turns those
 * faults into cell behaviour. From then on latch_changed does the work: it rereads the levels, has
 * the rules check them, and follows the pulse on pin 19 from its start, where address and data are
 * taken, to its end, where the cells change. While pin 19 is low it drives the addressed word,
 * inverted, onto pins 1 to 12.
 */
#include "sim/chips/cpld-jedec/atv2500.hpp"

#include <algorithm>

#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr std::uint64_t kUs = 1000, kMs = 1000 * kUs;
constexpr int kPulsePin = 1;  // the rules' entry of pin 19
constexpr int kSelectMv = 9000, kModeMv = 11000;

// Only the data group is filled: address() decodes the address pins itself, because pins 24 and 32
// carry a select voltage as well as logic levels.
const WordBusPins kPins{{}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {}};

bool high(const Socket& s, int pin) { return s.level(pin); }

}  // namespace

PartRules atv2500_rules(Atv2500Kind kind) {
  PartRules r;
  r.supply = {"VCC (pin 36)", 4500, 6500, 7000};
  const int vhh_max = kind == Atv2500Kind::B ? 11000 : 13000;
  // The entries must stay in the order of the levels array in latch_changed, and kPulsePin must
  // keep pointing at the PGM entry.
  r.pins = {{"VPP (pin 18)", 13500, 10000},
            {"PGM (pin 19)", vhh_max, kSelectMv},
            {"A (pin 24)", 13500, kSelectMv},
            {"A (pin 32)", 13500, kSelectMv},
            {"logic", 7000, 0}};
  r.order = {100 * kMs, 20 * kMs};
  return r;
}

Atv2500Chip::Atv2500Chip(Atv2500Part part)
    : part_(std::move(part)), cells_({kAtv2500Words, 12, false}), rules_(atv2500_rules(part_.kind)), secured_(part_.secured) {
  for (int p = 1; p <= 40; ++p)
    if (p != kAtv2500SupplyPin && p != 18 && p != 19 && p != 24 && p != 32) logic_.push_back(p);
  if (part_.pulses_needed > 1)
    for (std::uint32_t a = 0; a < kAtv2500Words; ++a)
      for (int b = 0; b < 12; ++b) cells_.need({int(a), b}, part_.pulses_needed);
  for (const SlowCell& s : part_.slow) cells_.need(s.cell, s.pulses);
  for (Cell c : part_.stuck) cells_.stick(c);
}

// Builds the word number from column, block and half. Pins 26 to 31 give column bits 0 to 5; pin
// 32 adds 64 at a logic high or 128 at the select voltage, never both. With pins 26 and 28 high
// and pin 32 at 9 V the column is 1 + 4 + 128 = 133.
std::optional<std::uint32_t> Atv2500Chip::address(const Socket& s) const {
  int column = 0;
  for (int b = 0; b < 6; ++b)
    if (high(s, 26 + b)) column |= 1 << b;
  if (s.voltage(32).vhh_mv >= kSelectMv) column |= 128;
  else if (high(s, 32)) column |= 64;
  int block = 0;
  for (int b = 0; b < 4; ++b)
    if (high(s, 21 + b)) block |= 1 << b;
  // Pin 24 is block bit 3 as well as a select input, so 0x8 means pins 21 to 23 are low and 0xB
  // means pins 21 and 22 are high. Other patterns address nothing. Column 191 (128 + 63) of block
  // 16 is moved to block 18.
  if (s.voltage(24).vhh_mv >= kSelectMv) {
    if (block == 0x8) block = 16;
    else if (block == 0xB) block = 17;
    else return std::nullopt;
    if (block == 16 && column == 191) block = 18;
  }
  const int half = high(s, 25) ? 0 : 1;
  return atv2500_word(column, block, half);
}

void Atv2500Chip::latch_changed(Socket& socket, std::uint8_t) {
  const std::uint64_t now = socket.now_ns();
  const int supply = socket.voltage(kAtv2500SupplyPin).vcc_mv;
  const int levels[] = {socket.level_mv(18), socket.level_mv(19), socket.level_mv(24), socket.level_mv(32),
                        highest_mv(socket, logic_)};
  rules_.check(now, supply, levels);
  // forwarded_ counts the breaches already passed on, so each one reaches the socket once.
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);

  powered_ = rules_.supply_in_window();
  const bool program_mode = powered_ && socket.voltage(18).vop_mv >= kModeMv;
  // Losing the supply or the mode voltage drops an open pulse without ending it: nothing is
  // counted and no cell changes.
  if (!program_mode) {
    pulse_.reset();
    socket.release_all();
    return;
  }
  const int pulse_mv = socket.voltage(19).vhh_mv;
  const bool pulsing = pulse_mv >= kSelectMv && high(socket, 19);
  if (pulse_ && !pulsing) {
    const Pulse p = *pulse_;
    pulse_.reset();
    const std::uint64_t width = now - p.start_ns;
    const bool b = part_.kind == Atv2500Kind::B;
    const PulseRule rule{"programming", 90 * kUs, 2000 * kMs, b ? 9500 : 11500, b ? 10500 : 12500};
    if (rules_.pulse(now, rule, kPulsePin, width, p.min_mv, p.max_mv)) {
      ++program_pulses_;
      pulse_ns_ += width;
      // The security word still takes pulses once the part is secured, while other words then
      // ignore them. A pulse with no valid address is counted but changes no cell.
      if (p.address && *p.address == kAtv2500SecurityWord) {
        cells_.pulse(*p.address, p.data);
        secured_ = secured_ || (cells_.read(*p.address) & 0x10);
      } else if (p.address && !secured_) {
        cells_.pulse(*p.address, p.data);
      }
    }
  } else if (pulse_) {
    pulse_->min_mv = std::min(pulse_->min_mv, pulse_mv);
    pulse_->max_mv = std::max(pulse_->max_mv, pulse_mv);
  } else if (pulsing) {
    pulse_ = Pulse{address(socket), decode(socket, kPins).data, now, pulse_mv, pulse_mv};
  }
  // The data pins are let go while pin 19 is high, since the programmer puts the data to be
  // written on the same pins.
  if (high(socket, 19)) {
    release_data(socket, kPins);
    return;
  }
  const std::optional<std::uint32_t> a = address(socket);
  std::uint32_t word = 0;
  // A secured part reads as 0xFFF, which the inversion below turns into twelve lows. An address
  // that selects nothing reads as 0 and so gives twelve highs.
  if (a) word = *a == kAtv2500SecurityWord ? (secured_ ? 0x10u : 0u) | cells_.read(*a) : secured_ ? 0xFFFu : cells_.read(*a);
  drive_data(socket, kPins, ~word & 0xFFF);
}

std::unique_ptr<Atv2500Chip> make_atv2500(std::string_view description, std::string& error) {
  const std::optional<ModelDescription> d = parse_model_description(description, error);
  if (!d) return nullptr;
  Atv2500Part part;
  if (d->model == "atv2500h") part.kind = Atv2500Kind::H;
  else if (d->model == "atv2500b") part.kind = Atv2500Kind::B;
  else {
    error = "no ATV 2500 model named " + d->model;
    return nullptr;
  }
  if (!d->per_socket) return std::make_unique<Atv2500Chip>(part);
  bool programmed = false;
  const PartDescription* described = blank_or_programmed(*d, programmed, error);
  if (!described) return nullptr;
  if (programmed) {
    error = "an ATV 2500 part is described blank, with its faults";
    return nullptr;
  }
  const PartDescription& p = *described;
  // An ATV 2500 has no identification and takes the pulses it is given; a slow cell
  // needs two.
  const auto slow = [&part](const Cell& c) { return part.slow.push_back({c, 2}), true; };
  if (!apply_faults(p.faults, {{}, cells_in(part.stuck), slow, {}, flag_in(part.secured)}, error)) return nullptr;
  for (const auto& [key, value] : p.flags) {
    if (key == "pulses") {
      const std::optional<long> n = parse_number(value, 10);
      if (!n || *n < 1 || *n > 2000) {
        error = "pulses= takes 1 to 2000";
        return nullptr;
      }
      part.pulses_needed = int(*n);
    } else if (key == "cell") {
      const std::vector<std::string_view> f = split(value, '.');
      std::optional<long> w, b, n;
      if (f.size() == 3) w = parse_number(f[0], 10), b = parse_number(f[1], 10), n = parse_number(f[2], 10);
      if (!w || !b || !n || *n < 1 || *n > 2000) {
        error = "cell= takes WORD.BIT.PULSES";
        return nullptr;
      }
      part.slow.push_back({{int(*w), int(*b)}, int(*n)});
    } else {
      error = "unknown flag " + key;
      return nullptr;
    }
  }
  // Checks cells from the faults and from cell= alike, before the constructor uses them as
  // indexes. The sign is tested first because the cast would turn a negative row into a large
  // number.
  const auto bad = [&](Cell c) { return c.row < 0 || std::uint32_t(c.row) >= kAtv2500Words || c.bit < 0 || c.bit >= 12; };
  for (Cell c : part.stuck)
    if (bad(c)) return error = "no cell " + std::to_string(c.row) + "." + std::to_string(c.bit), nullptr;
  for (const SlowCell& s : part.slow)
    if (bad(s.cell)) return error = "no cell " + std::to_string(s.cell.row) + "." + std::to_string(s.cell.bit), nullptr;
  return std::make_unique<Atv2500Chip>(part);
}

}  // namespace sim::chips
