/*
 * Plays an ATV5000 or ATH3000 part while a programmer writes and reads it through the socket.
 * make_atv5000 parses the description, the constructor loads its faults into the cell store, and
 * latch_changed then reacts to the pins. Pins 17 and 18 start a write and pins 21 and 22 a read,
 * each pair choosing one of two sides, while the address and control pins choose the word within
 * the side. A write takes effect when its pulse ends, and reads are driven inverted. Whether the
 * part is secured is held in the cell store itself, not in a separate flag.
 */
#include "sim/chips/cpld-jedec/atv5000.hpp"

#include <algorithm>

#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr std::uint64_t kUs = 1000, kMs = 1000 * kUs;
constexpr int kVhhEntry = 0;  // the rules' entry of pin 19
constexpr int kModeMv = 11500;
constexpr int kProgramPin[2] = {17, 18}, kReadPin[2] = {21, 22};

const WordBusPins kPins{{1, 2, 3, 4, 5, 6, 7, 8}, {9, 10, 11, 12, 13, 14, 15, 16, 25, 26, 27, 28, 29, 30}, {33, 34, 35, 36, 37, 38}};

// Marks the words of the block layout that get a fixed 0x40 bit in the constructor. Code 20 counts
// at position 183 but not at 184; codes 9 to 11 count at position 255 alone.
bool row_set_2(std::uint32_t position, std::uint32_t code) {
  return (code >= 20 && code <= 27 && position < 184) || (position == 0xFF && code >= 9 && code <= 11);
}

}  // namespace

PartRules atv5000_rules() {
  PartRules r;
  r.supply = {"VCC (pin 32)", 4500, 6500, 7000};
  // Same order as the levels array in latch_changed; kVhhEntry is the index of the pin 19 entry.
  r.pins = {{"VPP (pin 19)", 13500, 11000}, {"logic", 7000, 0}};
  r.order = {100 * kMs, 20 * kMs};
  return r;
}

Atv5000Chip::Atv5000Chip(Atv5000Part part) : part_(std::move(part)), cells_({kAtv5000Words, 14, false}), rules_(atv5000_rules()) {
  for (int p = 1; p <= 40; ++p)
    if (p != kAtv5000SupplyPin && p != 19) logic_.push_back(p);
  if (part_.kind == Atv5000Kind::BlockLayout)
    for (std::uint32_t side = 0; side < 2; ++side)
      for (std::uint32_t position = 0; position < 256; ++position)
        for (std::uint32_t code = 0; code < 64; ++code)
          if (row_set_2(position, code)) cells_.fix(atv5000_word(int(side), int(position), int(code)), {0x40, 0x40});
  if (part_.pulses_needed > 1)
    for (std::uint32_t a = 0; a < kAtv5000Words; ++a)
      for (int b = 0; b < 14; ++b) cells_.need({int(a), b}, part_.pulses_needed);
  for (const SlowCell& s : part_.slow) cells_.need(s.cell, s.pulses);
  for (Cell c : part_.stuck) cells_.stick(c);
  // Bit 12 of the security word is the 0x1000 that secured() tests, so a part described as secured
  // and one secured by a pulse end up in the same state.
  if (part_.secured) cells_.program_cell({int(security_word()), 12});
}

// The two layouts keep this word in different places, so secured(), writes and reads must all get
// it from here.
std::uint32_t Atv5000Chip::security_word() const {
  return part_.kind == Atv5000Kind::FixedLayout ? atv5000_word(1, 31, 0x2F) : atv5000_word(1, 0xFF, 0x3E);
}

bool Atv5000Chip::secured() const { return cells_.read(security_word()) & 0x1000; }

std::uint32_t Atv5000Chip::selected(const Socket& socket, int side) const {
  const BusState bus = decode(socket, kPins);
  return atv5000_word(side, int(bus.address), int(bus.command));
}

void Atv5000Chip::latch_changed(Socket& socket, std::uint8_t) {
  const std::uint64_t now = socket.now_ns();
  const int supply = socket.voltage(kAtv5000SupplyPin).vcc_mv;
  const int levels[] = {socket.level_mv(19), highest_mv(socket, logic_)};
  rules_.check(now, supply, levels);
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);

  powered_ = rules_.supply_in_window();
  const int vhh = socket.voltage(19).vhh_mv;
  // Without supply, mode voltage or a high on pin 19, an open pulse is thrown away uncounted and
  // the part stops driving.
  if (!powered_ || vhh < kModeMv || !socket.level(19)) {
    pulse_.reset();
    socket.release_all();
    return;
  }
  const bool low[2] = {!socket.level(kProgramPin[0]), !socket.level(kProgramPin[1])};
  // If both program pins are low, side 0 wins.
  const int side = low[0] ? 0 : 1;
  // The pulse ends when both program pins are high. Going from pin 17 low straight to pin 18 low
  // therefore stays one pulse, written to the side chosen at its start.
  if (pulse_ && !low[0] && !low[1]) {
    const Pulse p = *pulse_;
    pulse_.reset();
    const std::uint64_t width = now - p.start_ns;
    const PulseRule rule{"programming", 90 * kUs, 50 * kMs, 12000, 13200};
    if (rules_.pulse(now, rule, kVhhEntry, width, p.min_mv, p.max_mv)) {
      ++program_pulses_;
      pulse_ns_ += width;
      // The pulse has already been counted here, even if a secured part then ignores it. The
      // security word stays writable.
      if (p.address == security_word() || !secured()) cells_.pulse(p.address, p.data);
    }
  } else if (pulse_) {
    // Pin 19 holds a steady voltage through the pulse, so its lowest and highest values are kept
    // for the 12.0 to 13.2 V check at the end.
    pulse_->min_mv = std::min(pulse_->min_mv, vhh);
    pulse_->max_mv = std::max(pulse_->max_mv, vhh);
  } else if (low[0] || low[1]) {
    // Word and data are fixed at the start; later changes on those pins do not alter what is
    // written.
    pulse_ = Pulse{selected(socket, side), decode(socket, kPins).data, now, vhh, vhh};
  }
  // Both read pins are active low, and side 0 wins if both are low. With neither low the data pins
  // are released.
  const int reading = !socket.level(kReadPin[0]) ? 0 : !socket.level(kReadPin[1]) ? 1 : -1;
  if (reading < 0) {
    release_data(socket, kPins);
    return;
  }
  const std::uint32_t a = selected(socket, reading);
  // When secured, words other than the security word read as 0x3FFF, which comes out as fourteen
  // lows. Otherwise a stored 0x0001 appears on the pins as 0x3FFE.
  const std::uint32_t word = a != security_word() && secured() ? 0x3FFFu : cells_.read(a);
  drive_data(socket, kPins, ~word & 0x3FFF);
}

std::unique_ptr<Atv5000Chip> make_atv5000(std::string_view description, std::string& error) {
  const std::optional<ModelDescription> d = parse_model_description(description, error);
  if (!d) return nullptr;
  Atv5000Part part;
  if (d->model == "atv5000") part.kind = Atv5000Kind::BlockLayout;
  else if (d->model == "ath3000") part.kind = Atv5000Kind::FixedLayout;
  else {
    error = "no ATV 5000 model named " + d->model;
    return nullptr;
  }
  if (!d->per_socket) return std::make_unique<Atv5000Chip>(part);
  bool programmed = false;
  const PartDescription* described = blank_or_programmed(*d, programmed, error);
  if (!described) return nullptr;
  if (programmed) {
    error = "an ATV 5000 part is described blank, with its faults";
    return nullptr;
  }
  const PartDescription& p = *described;
  // An ATV 5000 has no identification and takes the pulses it is given; a slow cell
  // needs two.
  const auto slow = [&part](const Cell& c) { return part.slow.push_back({c, 2}), true; };
  if (!apply_faults(p.faults, {{}, cells_in(part.stuck), slow, {}, flag_in(part.secured)}, error)) return nullptr;
  for (const auto& [key, value] : p.flags) {
    const std::vector<std::string_view> f = split(value, '.');
    if (key == "pulses" && parse_number(value, 10) && *parse_number(value, 10) >= 1 && *parse_number(value, 10) <= 200) {
      part.pulses_needed = int(*parse_number(value, 10));
    } else if (key == "cell" && f.size() == 3 && parse_number(f[0], 10) && parse_number(f[1], 10) && parse_number(f[2], 10)) {
      // This step only makes sure that there are three numbers; the ranges of word, bit and count
      // are checked after the loop.
      part.slow.push_back({{int(*parse_number(f[0], 10)), int(*parse_number(f[1], 10))}, int(*parse_number(f[2], 10))});
    } else {
      error = key == "pulses" ? "pulses= takes 1 to 200" : key == "cell" ? "cell= takes WORD.BIT.PULSES" : "unknown flag " + key;
      return nullptr;
    }
  }
  const auto bad = [](Cell c) { return c.row < 0 || std::uint32_t(c.row) >= kAtv5000Words || c.bit < 0 || c.bit >= 14; };
  for (Cell c : part.stuck)
    if (bad(c)) return error = "no cell " + std::to_string(c.row) + "." + std::to_string(c.bit), nullptr;
  for (const SlowCell& s : part.slow)
    if (bad(s.cell) || s.pulses < 1) return error = "no cell " + std::to_string(s.cell.row) + "." + std::to_string(s.cell.bit), nullptr;
  return std::make_unique<Atv5000Chip>(part);
}

}  // namespace sim::chips
