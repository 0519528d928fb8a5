/*
 * Simulates a 5AC324 in a programming socket, with 16384 words of 12 bits. Pins 25 and 26 choose
 * the cycle and pin 27 strobes it, so latch_changed works as a small state machine that loads mode
 * words and an address, then programs or reads. A half of the array must first be selected by a
 * sequence of eight mode words, and in_half blocks programming and reading elsewhere. Losing the
 * supply clears that selection. make_ep324 builds the part from a description and refuses cells
 * that are out of range.
 */
#include "sim/chips/cpld-jedec/ep324.hpp"

#include <algorithm>

#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr int kVppPin = 17, kStrobePin = 27, kCycle0Pin = 25, kCycle1Pin = 26;
constexpr std::uint64_t kMs = 1'000'000;
constexpr std::uint32_t kWords = 128 * 128;
constexpr std::uint8_t kAdaptorVcc = 0xEE;
// Entry h is the sequence of mode words that selects half h: rows 0 to 63 for 0, rows 64 to 127
// for 1.
constexpr std::array<std::uint32_t, 8> kModes[2] = {{0, 0, 0xFFF, 0, 0xFFF, 0xFFF, 0, 0},
                                                    {0xFFF, 0xFFF, 0, 0xFFF, 0, 0xFFF, 0, 0}};
// Word bit k on socket pin kDataPins[k].
constexpr int kDataPins[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13};

constexpr std::uint32_t at(int row, int column) { return std::uint32_t(row) * 128 + std::uint32_t(column); }

}  // namespace

PartRules ep324_rules() {
  PartRules r;
  r.supply = {"VCC", 3800, 6500, 7000};
  r.pins = {{"Vpp", 14000, 11000}, {"logic", 7000, 0}};
  r.order = {kMs, kMs};
  return r;
}

Ep324Chip::Ep324Chip(Ep324Part part) : part_(std::move(part)), cells_({kWords, 12, false}), rules_(ep324_rules()) {
  cells_.fix(at(32, 32), {0xFFF, part_.signature.value_or(0x49)});
  cells_.fix(at(32, 34), {0xFFF, 0x20});
  // In row 112 bit 2 is fixed at 0 throughout. Bit 6 is fixed at 1 except in columns 1 to 21,
  // where it stays an ordinary cell.
  for (int c = 0; c < 128; ++c) cells_.fix(at(112, c), c >= 1 && c <= 21 ? FixedBits{0x004, 0} : FixedBits{0x044, 0x040});
  for (Cell c : part_.stuck) cells_.stick(c);
  for (Cell c : part_.slow) cells_.need(c, 2);
  if (part_.programmed)
    for (std::uint32_t a = 0; a < kWords; ++a) cells_.pulse(a, 0xFFF);
}

std::uint32_t Ep324Chip::word(int row, int column) const { return cells_.read(at(row, column)); }

bool Ep324Chip::in_half(std::uint32_t address) const {
  // A half_ of -1 means none is selected, and then no address passes. Row 70 passes only when
  // half_ is 1.
  return half_ >= 0 && int(address / 128 >= 64) == half_;
}

std::uint32_t Ep324Chip::bus(const Socket& socket) const {
  std::uint32_t w = 0;
  for (int k = 0; k < 12; ++k)
    if (socket.level(kDataPins[k])) w |= 1u << k;
  return w;
}

void Ep324Chip::latch_changed(Socket& socket, std::uint8_t) {
  const std::uint64_t now = socket.now_ns();
  // The supply counts as present only while bit 7 of this latch is set; otherwise the rules see 0
  // mV.
  const int supply = socket.latch(kAdaptorVcc) & 0x80 ? socket.vcc_mv() : 0;
  std::vector<int> logic;
  for (int p = 1; p <= 16; ++p) logic.push_back(p);
  logic.insert(logic.end(), {kCycle0Pin, kCycle1Pin, kStrobePin});
  const int vpp = socket.level_mv(kVppPin);
  const int levels[] = {vpp, highest_mv(socket, logic)};
  rules_.check(now, supply, levels);
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) {
    Breach b = rules_.breaches()[forwarded_];
    if (b.pin == std::string("Vpp")) b.pin += " (socket pin 17)";
    socket.record(std::move(b));
  }
  std::uint64_t data_pins = 0;
  for (int p : kDataPins) data_pins |= latch::pin_bit(p);
  if (!rules_.supply_in_window()) {
    // After a supply loss the full sequence of eight mode words has to be sent again before
    // programming or reading works.
    half_ = -1;
    modes_.clear();
    pulse_.reset();
    strobe_ = true;
    socket.release(data_pins);
    return;
  }
  const bool c0 = socket.level(kCycle0Pin), c1 = socket.level(kCycle1Pin), strobe = socket.level(kStrobePin);
  // Sampling comes before the strobe tests, so the Vpp level at the closing update is judged as
  // well.
  if (pulse_) {
    pulse_->min_mv = std::min(pulse_->min_mv, vpp);
    pulse_->max_mv = std::max(pulse_->max_mv, vpp);
  }
  // A pulse opens on the falling strobe with both cycle pins high, Vpp at 11000 mV or more, and
  // the latched address in the selected half.
  if (!strobe && strobe_ && c0 && c1 && vpp >= ep324_rules().pins[0].programming_mv && in_half(address_))
    pulse_ = Pulse{address_, bus(socket), now, vpp, vpp};
  if (strobe && !strobe_) {
    // An open pulse is closed first, whatever the cycle pins show by now, so that strobe edge is
    // not also taken as an address or mode word.
    if (pulse_) {
      const Pulse p = *pulse_;
      pulse_.reset();
      // The shortest accepted pulse is 100 us unless the description gives a length in
      // milliseconds; the longest is 5 ms.
      const std::uint64_t need = part_.pulse_ms ? std::uint64_t(*part_.pulse_ms) * kMs : kMs / 10;
      if (rules_.pulse(now, {"programming", need, 5 * kMs, 12000, 13500}, 0, now - p.start_ns, p.min_mv, p.max_mv)) {
        ++program_pulses_;
        pulse_ns_ += now - p.start_ns;
        cells_.pulse(p.address, p.data);
      }
    } else if (c0 && !c1) {
      const std::uint32_t low = socket.levels() & 0xFF, high = socket.levels() >> 8 & 0x3F;
      // The column is the low seven bits. The row takes its lowest bit from the eighth and the
      // rest from high: low 0x85 with high 0x03 gives row 7, column 5, word 901.
      address_ = at(int((low >> 7) | high << 1), int(low & 0x7F));
    } else if (!c0 && !c1) {
      modes_.push_back(bus(socket));
      // Only the last eight words are kept, so extra words before a valid sequence do no harm. A
      // sequence that matches neither entry leaves half_ as it was.
      if (modes_.size() > 8) modes_.erase(modes_.begin());
      for (int h = 0; h < 2; ++h)
        if (modes_.size() == 8 && std::equal(modes_.begin(), modes_.end(), kModes[h].begin())) half_ = h;
    }
  }
  strobe_ = strobe;
  // Reading follows levels, not edges: the word stays on the pins while the strobe is low, and an
  // address outside the selected half leaves them released.
  if (!c0 && c1 && !strobe && in_half(address_)) {
    const std::uint32_t w = cells_.read(address_);
    std::uint64_t levels = 0;
    for (int k = 0; k < 12; ++k)
      if (w >> k & 1) levels |= latch::pin_bit(kDataPins[k]);
    socket.drive(data_pins, levels);
  } else {
    socket.release(data_pins);
  }
}

std::unique_ptr<Ep324Chip> make_ep324(std::string_view description, std::string& error) {
  const std::optional<ModelDescription> d = parse_model_description(description, error);
  if (!d) return nullptr;
  if (d->model != "ep324") {
    error = "no 5AC324 model named " + d->model;
    return nullptr;
  }
  Ep324Part part;
  if (!d->per_socket) return std::make_unique<Ep324Chip>(part);
  const PartDescription* described = blank_or_programmed(*d, part.programmed, error);
  if (!described) return nullptr;
  const PartDescription& p = *described;
  if (!p.flags.empty()) {
    error = "the 5AC324 has no flags of its own";
    return nullptr;
  }
  // id= is the byte row 32, column 32 reads; the 5AC324 has no security fuse.
  if (!apply_faults(p.faults, {id_in(part.signature, 0xFF), cells_in(part.stuck), cells_in(part.slow),
                                pulse_ms_in(part.pulse_ms), {}},
                    error))
    return nullptr;
  // The row is a word address from 0 to 16383, and bits run to 11 because words are 12 bits wide.
  for (const auto* cells : {&part.stuck, &part.slow})
    for (Cell c : *cells)
      if (c.row < 0 || std::uint32_t(c.row) >= kWords || c.bit < 0 || c.bit > 11) {
        error = "no cell " + std::to_string(c.row) + "." + std::to_string(c.bit);
        return nullptr;
      }
  return std::make_unique<Ep324Chip>(part);
}

}  // namespace sim::chips
