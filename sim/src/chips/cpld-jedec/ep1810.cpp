/*
 * Simulates an EP1810 in a programming socket, for several silicon classes that differ in
 * signature, security cell, pulse length and programming voltage. make_ep1810 reads those choices
 * and the faults from a description, while blank_ep1810 builds a part directly from a class. At
 * each pin update latch_changed checks voltages, times programming pulses on pin 9, and drives
 * data when that same pin is at its high level. end_pulse judges a finished pulse and applies it
 * to cells_. Weak cells are tracked beside cells_, in weak_pulses_ and faded_, and byte() combines
 * the two when the part is read.
 */
#include "sim/chips/cpld-jedec/ep1810.hpp"

#include <algorithm>
#include <array>

#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr int kVppPin = 21, kPgmPin = 9, kVccPin = 32;
constexpr int kVppIndex = 0;
constexpr std::uint64_t kMs = 1'000'000;
constexpr int kReadLevelMv = 9000;  // pin 9 at or above: the part drives its outputs
constexpr std::uint32_t kWords = 64 * 256;

// Gives the word address, with the row in the high bits: row 47, column D8h is 47 x 256 + 216 =
// 12248.
constexpr std::uint32_t at(int row, int column) { return std::uint32_t(row) * 256 + std::uint32_t(column); }

// These two classes keep their security and turbo cells in different places from the others.
bool new_silicon(Ep1810Class c) { return c == Ep1810Class::A89 || c == Ep1810Class::A95; }

// The ten signature bytes: rows 10-14 at column 59h, then at column D9h.
std::array<std::uint8_t, 10> signature(Ep1810Class c) {
  switch (c) {
    case Ep1810Class::A88: return {0x41, 0x4C, 0x54, 0x45, 0x52, 0x41, 0x38, 0x38, 0xF7, 0xEF};
    case Ep1810Class::A89: return {0x41, 0x4C, 0x54, 0x45, 0x52, 0x41, 0x38, 0x39, 0xFB, 0xDF};
    case Ep1810Class::A95: return {0x41, 0x4C, 0x54, 0x45, 0x52, 0x41, 0x39, 0x35, 0xF4, 0xDF};
    case Ep1810Class::None: break;
  }
  return {};
}

// The signature stays readable on a secured part and is left out when a programmed part is filled.
bool signature_word(std::uint32_t address) {
  const std::uint32_t row = address >> 8, column = address & 0xFF;
  return row >= 10 && row <= 14 && (column == 0x59 || column == 0xD9);
}

std::vector<int> pin_range(int first, int count) {
  std::vector<int> pins;
  for (int i = 0; i < count; ++i) pins.push_back(first + i);
  return pins;
}

}  // namespace

// The shortest pulse a class accepts, used by end_pulse when the description gives no pulse
// length.
std::uint64_t ep1810_pulse_ns(Ep1810Class c) {
  switch (c) {
    case Ep1810Class::A95: return 100'000;
    case Ep1810Class::A88:
    case Ep1810Class::A89: return 300'000;
    case Ep1810Class::None: break;
  }
  return kMs;
}

PartRules ep1810_rules() {
  PartRules r;
  r.supply = {"VCC", 4250, 7300, 7500};
  // The lower Vpp figure, 9500 mV, suits the A95 class. A pulse at that level opens on the other
  // classes too, and end_pulse then judges it by their higher range.
  r.pins = {{"Vpp", 14500, 9500}, {"PGM", 14500, 0}, {"logic", 7000, 0}};
  r.order = {kMs, kMs};
  return r;
}

Ep1810Chip::Ep1810Chip(Ep1810Part part)
    : part_(std::move(part)), cells_({kWords, 8, false}), rules_(ep1810_rules()) {
  // The push order sets the address bits: eight column bits first, then six row bits.
  pins_.address = pin_range(1, 8);  // column, then the row on pins 10-15
  for (int p = 10; p <= 15; ++p) pins_.address.push_back(p);
  pins_.data = pin_range(33, 8);
  const std::array<std::uint8_t, 10> sig = signature(part_.silicon);
  for (int i = 0; i < 10; ++i) {
    std::uint8_t value = sig[std::size_t(i)];
    if (i == 0 && part_.first_signature_byte) value = *part_.first_signature_byte;
    // The mask 0xFF fixes all eight bits. Index 7 lands on row 10 + 7 % 5 = 12 at column D9h. With
    // class None the bytes are zero, apart from a first byte given by the description.
    cells_.fix(at(10 + i % 5, i < 5 ? 0x59 : 0xD9), {0xFF, value});
  }
  for (Cell c : part_.stuck) cells_.stick(c);
  for (Cell c : part_.slow) cells_.need(c, part_.slow_pulses);
  // One state for each entry of part_.weak, at the same index; -1 means not seen programmed yet.
  weak_pulses_.assign(part_.weak.size(), -1);
  if (part_.programmed)
    for (std::uint32_t a = 0; a < kWords; ++a)
      if (!signature_word(a) && a != security_address()) cells_.pulse(a, 0xFF);
  if (part_.turbo_set) {
    const bool n = new_silicon(part_.silicon);
    // The turbo setting takes two cells, both bit 7. On the older classes the second shares its
    // word with the security bit, which is bit 0, so the two settings don't collide.
    cells_.program_cell({int(n ? at(39, 0xDB) : at(47, 0x58)), 7});
    cells_.program_cell({int(n ? at(39, 0x5D) : at(47, 0xD8)), 7});
  }
  if (part_.secured) cells_.program_cell({int(security_address()), 0});
}

std::uint32_t Ep1810Chip::security_address() const {
  return new_silicon(part_.silicon) ? at(40, 0x5D) : at(47, 0xD8);
}

bool Ep1810Chip::secured() const { return cells_.any_programmed({{int(security_address()), 0}}); }

std::uint8_t Ep1810Chip::byte(int row, int column) const {
  const std::uint32_t a = at(row, column);
  // When secured, the signature and security words still read true and the rest read 0xFF.
  if (secured() && !signature_word(a) && a != security_address()) return 0xFF;
  auto value = std::uint8_t(cells_.read(a));
  for (int b = 0; b < 8; ++b)
    if (faded_.count(std::uint64_t(a) << 3 | std::uint64_t(b))) value = std::uint8_t(value & ~(1u << b));
  return value;
}

void Ep1810Chip::latch_changed(Socket& socket, std::uint8_t) {
  const std::uint64_t now = socket.now_ns();
  const int supply = socket.voltage(kVccPin).vcc_mv;
  std::vector<int> logic = pins_.address;
  logic.insert(logic.end(), pins_.data.begin(), pins_.data.end());
  const int vpp = socket.level_mv(kVppPin), pgm = socket.level_mv(kPgmPin);
  // The order must match the pins in ep1810_rules(): Vpp, PGM, logic.
  const int levels[] = {vpp, pgm, highest_mv(socket, logic)};
  rules_.check(now, supply, levels);
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) {
    Breach b = rules_.breaches()[forwarded_];
    const std::string name = b.pin;
    const int pin = name == "Vpp" ? kVppPin : name == "PGM" ? kPgmPin : name == "VCC" ? kVccPin : 0;
    if (pin) b.pin += " (socket pin " + std::to_string(pin) + ")";
    socket.record(std::move(b));
  }
  if (!rules_.supply_in_window()) {
    pulse_.reset();
    // With this cleared, a pin 9 already at 0 when the supply returns counts as a new falling
    // edge.
    pgm_low_ = false;
    release_data(socket, pins_);
    return;
  }
  const BusState bus = decode(socket, pins_);
  const std::uint32_t address = bus.address;  // row x 256 + column
  // Vpp is sampled before the edge tests, so the level at the closing update counts. Dropping Vpp
  // in the same update that raises pin 9 lowers the minimum end_pulse judges.
  if (pulse_) {
    pulse_->min_mv = std::min(pulse_->min_mv, vpp);
    pulse_->max_mv = std::max(pulse_->max_mv, vpp);
  }
  // Pin 9 has three uses by level: 0 programs, 9000 mV or more reads, and anything between leaves
  // the data pins released.
  const bool pgm_low = pgm == 0;
  if (pgm_low && !pgm_low_ && vpp >= ep1810_rules().pins[kVppIndex].programming_mv)
    pulse_ = Pulse{address, std::uint8_t(bus.data), now, vpp, vpp};
  else if (!pgm_low && pgm_low_)
    end_pulse(now);
  // Stored even when Vpp was too low to open a pulse, so raising Vpp later with pin 9 still at 0
  // starts nothing; a new falling edge is needed.
  pgm_low_ = pgm_low;
  if (pgm >= kReadLevelMv) drive_data(socket, pins_, byte(int(address >> 8), int(address & 0xFF)));
  else release_data(socket, pins_);
}

void Ep1810Chip::end_pulse(std::uint64_t now_ns) {
  // Pin 9 can rise with no pulse open, after a fall at low Vpp.
  if (!pulse_) return;
  const Pulse p = *pulse_;
  pulse_.reset();
  // A pulse length in the description replaces the class value: A95 needs 100 us by default, but 2
  // ms if the description says 2.
  const std::uint64_t unit = part_.pulse_ms ? std::uint64_t(*part_.pulse_ms) * kMs : ep1810_pulse_ns(part_.silicon);
  const bool low_vpp = part_.silicon == Ep1810Class::A95;
  const PulseRule rule{"programming", unit, 100 * kMs, low_vpp ? 9500 : 12500, low_vpp ? 10500 : 14000};
  const std::uint64_t width = now_ns - p.start_ns;
  if (!rules_.pulse(now_ns, rule, kVppIndex, width, p.min_mv, p.max_mv)) return;
  ++program_pulses_;
  pulse_ns_ += width;
  longest_ns_ = std::max(longest_ns_, width);
  // The counters above include pulses on a secured part; the cells and the weak states don't
  // change.
  if (secured()) return;
  // A weak cell: -1 not yet programmed, 0 programmed, 1 lost at the pulse after that,
  // 2 programmed again, for good.
  for (std::size_t i = 0; i < part_.weak.size(); ++i) {
    const Cell c = part_.weak[i];
    if (std::uint32_t(c.row) != p.address) continue;
    const std::uint64_t key = std::uint64_t(c.row) << 3 | std::uint64_t(c.bit);
    // The cell fades at the next accepted pulse on its word whatever the data, but only a pulse
    // with its own data bit set brings it back.
    if (weak_pulses_[i] == 0) {
      weak_pulses_[i] = 1;
      faded_.insert(key);
    } else if (weak_pulses_[i] == 1 && (p.data >> c.bit & 1)) {
      weak_pulses_[i] = 2;
      faded_.erase(key);
    }
  }
  cells_.pulse(p.address, p.data);
  // This comes after the pulse is applied, so the pulse that first programs a weak cell moves it
  // from -1 to 0 and does not also count as the one that fades it.
  for (std::size_t i = 0; i < part_.weak.size(); ++i)
    if (weak_pulses_[i] < 0 && cells_.any_programmed({part_.weak[i]})) weak_pulses_[i] = 0;
}

std::unique_ptr<Ep1810Chip> blank_ep1810(Ep1810Class silicon, bool turbo_set) {
  Ep1810Part part;
  part.silicon = silicon;
  part.turbo_set = turbo_set;
  return std::make_unique<Ep1810Chip>(part);
}

std::unique_ptr<Ep1810Chip> make_ep1810(std::string_view description, std::string& error) {
  const std::optional<ModelDescription> d = parse_model_description(description, error);
  if (!d) return nullptr;
  if (d->model != "ep1810") {
    error = "no EP1810 model named " + d->model;
    return nullptr;
  }
  Ep1810Part part;
  if (!d->per_socket) return std::make_unique<Ep1810Chip>(part);
  const PartDescription* described = blank_or_programmed(*d, part.programmed, error);
  if (!described) return nullptr;
  const PartDescription& p = *described;
  // id= is the first signature byte.
  if (!apply_faults(p.faults, {id_in(part.first_signature_byte, 0xFF), cells_in(part.stuck), cells_in(part.slow),
                                pulse_ms_in(part.pulse_ms), flag_in(part.secured)},
                    error))
    return nullptr;
  for (const auto& [key, value] : p.flags) {
    if (key == "class" && value == "88") part.silicon = Ep1810Class::A88;
    else if (key == "class" && value == "89") part.silicon = Ep1810Class::A89;
    else if (key == "class" && value == "95") part.silicon = Ep1810Class::A95;
    else if (key == "class" && value == "none") part.silicon = Ep1810Class::None;
    else if (key == "turbo" && value.empty()) part.turbo_set = true;
    else if (key == "need" && parse_number(value, 10) && *parse_number(value, 10) >= 1 &&
             *parse_number(value, 10) <= 1000)
      part.slow_pulses = int(*parse_number(value, 10));
    else if (key == "weak") {
      const std::vector<std::string_view> parts = split(value, '.');
      // The address may be decimal or hex with an 0x prefix, while the bit is decimal: weak=0x10.3
      // names word 16, bit 3.
      const bool hex = parts.size() == 2 && parts[0].starts_with("0x");
      const std::optional<long> a =
          parts.size() == 2 ? parse_number(hex ? parts[0].substr(2) : parts[0], hex ? 16 : 10) : std::nullopt;
      const std::optional<long> b = parts.size() == 2 ? parse_number(parts[1], 10) : std::nullopt;
      if (!a || !b) {
        error = "weak= takes ADDRESS.BIT";
        return nullptr;
      }
      part.weak.push_back({int(*a), int(*b)});
    } else {
      error = "unknown flag " + key + (value.empty() ? "" : "=" + value);
      return nullptr;
    }
  }
  // Weak cells are range checked here with the others, since the flag parser accepts any number.
  for (const auto* cells : {&part.stuck, &part.slow, &part.weak})
    for (Cell c : *cells)
      if (c.row < 0 || std::uint32_t(c.row) >= kWords || c.bit < 0 || c.bit > 7) {
        error = "no cell " + std::to_string(c.row) + "." + std::to_string(c.bit);
        return nullptr;
      }
  return std::make_unique<Ep1810Chip>(part);
}

}  // namespace sim::chips
