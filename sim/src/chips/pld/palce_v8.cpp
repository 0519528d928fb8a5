/*
 * Simulates four positions for 16V8 or 20V8 parts that share their programming lines and eight
 * outputs. For each fitted part the gang gathers the pin levels and calls update, which checks
 * voltages, tracks clock and pulse edges and answers with a byte when it is being read. Serial
 * clocks set the row address and data, and a pulse erases the part or programs that row. The
 * answers are combined so that a 0 from any part wins.
 */
#include "sim/chips/pld/palce_v8.hpp"

#include <algorithm>
#include <string>

#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr int kEditOverMv = 1000, kLogicMaxMv = 7000, kProgrammingMv = 7000;
constexpr int kEditPin = 0;  // the pin rules list the edit pin first, then the data pin, then the logic pins

// The edit pin's limit lies 1 V above the programming voltage, but never below the level that
// counts as edit. The data pin may go as high as the signature limit only on parts that identify
// themselves through it.
PartRules palce_rules(const PalceV8Part& part) {
  PartRules r;
  r.supply = {"VCC", 4500, 5500, 7000};
  r.pins = {{"edit", std::max(part.vpp_mv + kEditOverMv, kPalceEditLevelMv), kProgrammingMv},
            part.signature_pin ? PinRule{"data", kPalceSignatureMaxMv, kProgrammingMv} : PinRule{"data", kLogicMaxMv, 0},
            {"logic", kLogicMaxMv, 0}};
  r.order = {10'000'000, 10'000'000};
  return r;
}

}  // namespace

// The six-bit address can name 64 rows, so storage covers them all and has_row decides which ones
// exist. Cells start true, which is erased.
PalceV8Chip::PalceV8Chip(PalceV8Part part)
    : part_(std::move(part)), rows_(64), pulsed_(64), secured_(part_.secured), rules_(palce_rules(part_)),
      supply_(kEditPin, kPalceEditLevelMv, "before the algorithm byte was read") {
  for (auto& row : rows_) row.fill(true);
  supply_.arm(rules_);
}

// A part with 32 input lines has rows 0 to 33, one with 40 has 0 to 41. The product-term row
// belongs to z parts alone.
bool PalceV8Chip::has_row(int row) const {
  return (row >= 0 && row <= part_.input_lines + 1) || (row == kPalcePtRow && part_.z) || row == kPalceSecurityRow ||
         (row >= kPalceArchRows && row < 64);
}

// A cell that doesn't exist reads false, the same as a programmed one.
bool PalceV8Chip::cell(int row, int c) const {
  return has_row(row) && c >= 0 && c < kPalceRowCells && rows_[std::size_t(row)][std::size_t(c)];
}

std::optional<std::uint8_t> PalceV8Chip::update(const PalceV8Lines& l, std::uint64_t now_ns) {
  const int levels[] = {l.edit_mv, l.data_mv, l.logic_mv};
  rules_.check(now_ns, l.vcc_mv, levels);
  const bool powered = supply_.powered(rules_, l.vcc_mv);
  // Both ways of reading the algorithm byte go through here, so supply_ is told of the reading in
  // either case.
  auto identify = [this] {
    supply_.shown(rules_);
    return part_.algorithm;
  };
  if (!powered || l.edit_mv < kPalceEditMinMv) {
    // Leaving programming mode ends a pulse unfinished.
    edit_ = false;
    pulse_.reset();
    // With a signature pin the byte can also be read outside programming mode, by raising the data
    // pin on a selected part.
    if (powered && part_.signature_pin && l.selected && l.data_mv >= kPalceEditMinMv)
      return identify();
    return std::nullopt;
  }
  // Levels found on entry become the previous ones; otherwise a clock or pulse line already high
  // would look like an edge.
  if (!edit_) {
    edit_ = true;
    sclk_ = l.sclk;
    pgm_ = l.pgm;
  }
  // With the mode lines disabled, -1 matches no mode, so clocks and new pulses do nothing, though
  // a running pulse can still end.
  const int mode = l.mode_enabled ? l.mode : -1;
  pulse_.level(l.edit_mv);
  // Mode 0 erases and mode 3 programs. The kind is stored with the pulse, so its end doesn't
  // depend on the mode.
  if (!pgm_ && l.pgm && (mode == 0 || mode == 3)) pulse_.start(mode == 0, now_ns, l.edit_mv);
  if (pgm_ && !l.pgm) pulse_ended(now_ns);
  pgm_ = l.pgm;
  // A z part ignores clocks while it recovers from programming. sclk_ is still updated below, so
  // such an edge is lost, not delayed.
  if (!sclk_ && l.sclk && !(part_.z && now_ns < recovered_ns_)) {
    if (mode == 1) address_ = ((address_ << 1) | int(l.sdin)) & 63;
    if (mode == 2 || mode == 4) {
      // The ranges overlap, so the copy runs from the end. Each bit moves up one place and the new
      // one enters at 0: after three clocks the first bit is at 2.
      std::copy_backward(data_.begin(), data_.end() - 1, data_.end());
      data_[0] = l.sdin;
    }
  }
  sclk_ = l.sclk;
  // Select gates just the answer; clocks and pulses above act on unselected parts too.
  if (!l.selected || mode != 4) return std::nullopt;
  if (address_ == kPalceSignatureRow) return identify();
  return output();
}

// In an architecture row output j shows cell 8j + 7. In other rows it is high if any of its eight
// cells with a 1 in data_ is true: a single 1 at 19 shows cell 19 on output 2.
std::uint8_t PalceV8Chip::output() const {
  const int row = address_;
  std::uint8_t byte = 0;
  for (int j = 0; j < 8; ++j) {
    bool high = false;
    if (row >= kPalceArchRows) {
      high = cell(row, 8 * j + 7);
    } else {
      // Security covers the input-line rows, where chosen cells then read 1; the rows after them
      // stay readable.
      const bool hidden = secured_ && row < part_.input_lines;
      for (int i = 0; i < 8; ++i) {
        const int c = 8 * j + i;
        high = high || (data_[std::size_t(c)] && (hidden || cell(row, c)));
      }
    }
    if (high) byte |= std::uint8_t(1 << j);
  }
  return byte;
}

void PalceV8Chip::pulse_ended(std::uint64_t now_ns) {
  const auto erase = pulse_.end(rules_, kEditPin, now_ns, [this](bool erasing) {
    return erasing ? gang_pulse_rule("erase", part_.erase_ms, part_.vpp_mv)
                   : gang_pulse_rule("programming", part_.program_ms, part_.vpp_mv);
  });
  // Two questions in turn: whether there is a pulse to apply, then whether it was an erase.
  if (!erase) return;
  if (*erase) {
    for (auto& row : rows_) row.fill(true);
    // Forgets earlier pulses, so after an erase a slow cell again needs two.
    for (auto& row : pulsed_) row.fill(false);
    secured_ = false;
    return;
  }
  // Set before the row is checked, so a pulse on a missing row also starts the recovery time.
  recovered_ns_ = now_ns + kPalceZRecoveryNs;
  const int row = address_;
  if (!has_row(row) || row == kPalceSignatureRow) return;
  for (int c = 0; c < kPalceRowCells; ++c) {
    const std::size_t r = std::size_t(row), i = std::size_t(c);
    // A 1 in the data or a stuck cell leaves the cell unchanged; programming never turns a cell
    // back to 1.
    if (data_[i] || listed_cell(part_.stuck, row, c)) continue;
    // The first pulse on a slow cell is merely noted; the second one clears it.
    if (listed_cell(part_.slow, row, c) && !pulsed_[r][i]) pulsed_[r][i] = true;
    else rows_[r][i] = false;
  }
  // Cell 7 of the security row decides: if a stuck or slow cell keeps it at 1, the part stays
  // readable.
  if (row == kPalceSecurityRow && !rows_[kPalceSecurityRow][7]) secured_ = true;
}

PalceV8Gang::PalceV8Gang(PalceV8Wiring wiring, const std::array<std::optional<PalceV8Part>, 4>& parts)
    : GangAdaptor(parts), wiring_(wiring) {}

// Edit and select belong to one position, the remaining pins are shared. Select and mode enable
// are active low, and mode pin 0 is the lowest bit, so pins 0 and 1 high give mode 3.
PalceV8Lines PalceV8Gang::lines(const Socket& socket, int s) const {
  PalceV8Lines l;
  const int edit = wiring_.edit[std::size_t(s)], select = wiring_.select[std::size_t(s)];
  l.vcc_mv = socket.voltage(wiring_.vcc).vcc_mv;
  l.edit_mv = socket.level_mv(edit);
  l.data_mv = socket.level_mv(wiring_.sdin);
  std::vector<int> logic{wiring_.sclk, wiring_.mode_enable, wiring_.pgm, select};
  logic.insert(logic.end(), wiring_.mode.begin(), wiring_.mode.end());
  logic.insert(logic.end(), wiring_.out.begin(), wiring_.out.end());
  for (int pin : logic) l.logic_mv = std::max(l.logic_mv, socket.level_mv(pin));
  l.selected = !socket.level(select);
  l.sclk = socket.level(wiring_.sclk);
  l.sdin = socket.level(wiring_.sdin);
  l.mode_enabled = !socket.level(wiring_.mode_enable);
  l.pgm = socket.level(wiring_.pgm);
  for (int b = 0; b < 3; ++b)
    if (socket.level(wiring_.mode[std::size_t(b)])) l.mode |= 1 << b;
  return l;
}

void PalceV8Gang::latch_changed(Socket& socket, std::uint8_t) {
  // The outputs are shared: a pin reads low when any part that drives it drives it low.
  std::optional<std::uint8_t> outputs;
  for (int s = 0; s < 4; ++s) {
    PalceV8Chip* chip = this->chip(s);
    if (!chip) continue;
    // Starts from all ones and keeps the bits on which the parts agree: 0xF0 and 0x3C give 0x30.
    if (const auto out = chip->update(lines(socket, s), socket.now_ns())) outputs = outputs.value_or(0xFF) & *out;
    forward(socket, s, [this, s](const std::string& pin) {
      return pin == "edit" ? wiring_.edit[std::size_t(s)] : pin == "data" ? wiring_.sdin : pin == "VCC" ? wiring_.vcc : 0;
    });
  }
  std::uint64_t mask = 0, levels = 0;
  for (int j = 0; j < 8; ++j) {
    const std::uint64_t bit = latch::pin_bit(wiring_.out[std::size_t(j)]);
    mask |= bit;
    if (outputs && (*outputs >> j & 1)) levels |= bit;
  }
  // The eight outputs are driven together or released together, depending on whether any part
  // answered.
  if (outputs) socket.drive(mask, levels);
  else socket.release(mask);
}

namespace {

std::optional<PalceV8Part> socket_part(bool v20, const PartDescription& d) {
  PalceV8Part part;
  part.input_lines = v20 ? 40 : 32;
  part.signature_pin = v20;
  // Kind h takes algorithm 0x80 on a 20V8 and 1 on a 16V8; kind z is refused for a 20V8.
  if (d.kind == "h") part.algorithm = v20 ? 0x80 : 1;
  else if (d.kind == "z" && !v20) part.z = true, part.algorithm = 3;
  else return std::nullopt;
  for (const auto& [key, value] : d.flags) {
    if (key != "algo") return std::nullopt;
    // The value is hexadecimal after a lowercase 0x and decimal otherwise, so 0x10 is 16 and 10 is
    // ten.
    const bool hex = value.rfind("0x", 0) == 0;
    const auto code = parse_number(hex ? std::string_view(value).substr(2) : std::string_view(value), hex ? 16 : 10);
    if (!code || *code < 0 || *code > 0xFF) return std::nullopt;
    part.algorithm = std::uint8_t(*code);
  }
  // Chosen after the flags, so an algo flag also changes the programming voltage the part expects.
  part.vpp_mv = part.algorithm == 1 || part.algorithm == 0x80 ? kPalceVopMv : kPalceVhhMv;
  // An ID fault works on this copy after vpp_mv is set, so it can change the byte shown but not
  // the voltage.
  std::uint8_t shown = part.algorithm;
  std::optional<PalceV8Part> faulty = with_faults(part, d.faults, shown);
  if (faulty) faulty->algorithm = shown;
  return faulty;
}

}  // namespace

std::unique_ptr<PalceV8Gang> make_palce_v8_gang(std::string_view name) {
  std::string error;
  const std::optional<ModelDescription> d = parse_model_description(name, error);
  if (!d || (d->model != "palce16v8" && d->model != "palce20v8")) return nullptr;
  const bool v20 = d->model == "palce20v8";
  PalceV8Wiring wiring;
  if (v20) wiring.vcc = 32;
  // socket_part accepts kind h for both models, so the default part can be dereferenced directly.
  const auto parts = socket_parts<PalceV8Part, 4>(*d, *socket_part(v20, PartDescription{"h", {}, {}}),
                                                  [v20](const PartDescription& p) { return socket_part(v20, p); });
  return parts ? std::make_unique<PalceV8Gang>(wiring, *parts) : nullptr;
}

std::unique_ptr<ChipModel> make_palce_v8_chip(std::string_view name) { return make_palce_v8_gang(name); }

}  // namespace sim::chips
