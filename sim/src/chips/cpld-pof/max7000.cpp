/*
 * Simulates parts that are programmed a row at a time through shift registers, one per chain of 80
 * positions. The programmer shifts a bit pattern into the chains, then a strobe pulse with the
 * right select pins erases the whole array or programs the addressed row where the chain holds 0.
 * Reading uses chain 0 as a pointer: each read clock moves to its next set stage, and every chain
 * shows its cell at that position. latch_changed() feeds both paths from pin edges, and drive()
 * works out the output pins. Cells are 1 when erased and 0 when programmed.
 */
#include "sim/chips/cpld-pof/max7000.hpp"

#include <algorithm>

#include "sim/latch_map.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr std::uint64_t kMs = 1'000'000;
constexpr int kPositions = 80, kRows = 256;
constexpr int kIdRow = 124;
constexpr int kProgrammingMinMv = 11000, kProgrammingMaxMv = 13250;
constexpr int kVopRule = 0;
constexpr int kGroundPin = 20;

constexpr std::uint64_t pin(int n) { return latch::pin_bit(n); }

std::optional<int> number(std::string_view v, int limit) {
  const auto n = parse_number(v, 10);
  if (!n || *n < 0 || *n > limit) return std::nullopt;
  return int(*n);
}

}  // namespace

// How the part's signals reach the socket on its adaptor.
struct Max7000Chip::Wiring {
  int shift_clock, read_clock, sense_enable, strobe = 17;
  std::vector<int> program_selects, erase_selects;
  int first_data_pin = 9;    // chain c's data pin
  int first_sense_pin;       // chain c's sense output
  int first_test_pin;        // chain c's test output
  int test_enable;           // 0: always on; else enabled while low
  int vop_pin;
  int upper_pin;             // 0: none
  bool high_row_bits;        // pins 33 and 34 as row bits 5 and 6
};

const Max7000Chip::Wiring& Max7000Chip::wiring() const {
  static const Wiring k7032{29, 35, 36, 17, {19, 23}, {19, 18, 24}, 9, 11, 13, 0, 22, 0, false};
  // On the EPM7128 and EPM7096 data, sense and test share the pins from 9 up; drive() decides
  // which output shows.
  static const Wiring k7128{22, 18, 21, 17, {19, 21}, {19, 36, 23}, 9, 9, 9, 38, 29, 35, true};
  static const Wiring k7096{22, 18, 21, 17, {19, 21}, {19, 36, 23}, 9, 9, 9, 38, 29, 0, true};
  static const Wiring k7064{22, 18, 21, 17, {19, 21}, {19, 36, 23}, 9, 9, 13, 38, 29, 0, true};
  switch (part_.family) {
    case Max7000Family::Epm7032: return k7032;
    case Max7000Family::Epm7128: return k7128;
    case Max7000Family::Epm7096: return k7096;
    case Max7000Family::Epm7064: return k7064;
  }
  return k7032;
}

std::optional<Max7000Part> max7000_part(const PartDescription& d) {
  Max7000Part p;
  p.name = d.kind;
  if (d.kind == "epm7032") p.family = Max7000Family::Epm7032, p.chains = 2, p.id_text = "ALTERA92";
  else if (d.kind == "epm7032v") p.family = Max7000Family::Epm7032, p.chains = 2, p.id_text = "ALTERA93";
  else if (d.kind == "epm7064") p.family = Max7000Family::Epm7064, p.chains = 4, p.id_text = "ALTERA93";
  else if (d.kind == "epm7096") p.family = Max7000Family::Epm7096, p.chains = 6, p.id_text = "ALTERA93";
  else if (d.kind == "epm7128") p.family = Max7000Family::Epm7128, p.chains = 8, p.id_text = "ALTERA92";
  else return std::nullopt;
  // id= is the revision; the cells have no slow form and the part no security.
  std::string error;
  if (!apply_faults(d.faults, {id_in(p.revision, 0x1F), cells_in(p.stuck), {}, pulse_ms_in(p.pulse_ms), {}}, error))
    return std::nullopt;
  for (const auto& [k, v] : d.flags) {
    if (k == "text" && v.size() == 8) p.id_text = v;
    else if (k == "deadout" && v.empty()) p.dead_outputs = true;
    else if (k == "tpg" && number(v, 31)) p.tpg = *number(v, 31);
    else if (k == "tbe" && number(v, 7)) p.tbe = *number(v, 7);
    else if (k == "vpg" && number(v, 7)) p.vpg = *number(v, 7);
    else if (k == "notblank" || k == "short") {
      const auto parts = split(v, '.');
      if (parts.size() != 2) return std::nullopt;
      // The limit 639 is the last bit of eight chains of 80; parts with fewer chains are held to
      // their own count in the loop over p.programmed below, so bit 160 is refused on the
      // two-chain EPM7032.
      const auto a = number(parts[0], k == "short" ? 40 : kRows - 1), b = number(parts[1], k == "short" ? 40 : 639);
      if (!a || !b || (k == "short" && (*a == 0 || *b == 0 || *a == *b))) return std::nullopt;
      if (k == "short") p.short_pins = {*a, *b};
      else p.programmed.push_back({*a, *b});
    } else {
      return std::nullopt;
    }
  }
  for (const Cell& c : p.stuck)
    if (c.row < 0 || c.row >= kRows || c.bit < 0 || c.bit >= kPositions * p.chains) return std::nullopt;
  for (const Cell& c : p.programmed)
    if (c.bit >= kPositions * p.chains) return std::nullopt;
  return p;
}

PartRules max7000_rules(const Max7000Part&) {
  PartRules r;
  r.supply = {"VCC", 4500, 5500, 7000};
  r.pins = {{"VPP", 13500, 9000}};
  r.order = {10 * kMs, 5 * kMs};
  return r;
}

Max7000Chip::Max7000Chip(Max7000Part part) : part_(std::move(part)), rules_(max7000_rules(part_)) {
  cells_.assign(std::size_t(kRows * part_.chains * kPositions), 1);
  chain_.assign(std::size_t(part_.chains), std::vector<std::uint8_t>(std::size_t(stages()), 0));
  // Order matters: cells start erased, the ID overwrites its row, and the preset cells come last
  // so that they show even there. A preset bit counts across the chains: bit 165 is chain 2,
  // position 5.
  write_id();
  for (const Cell& c : part_.programmed) program_cell(c.row, c.bit / kPositions, c.bit % kPositions);
}

// The extra stages lie beyond the 80 positions and delay the test output: on the EPM7096 a bit
// reaches it after 168 shifts, on the EPM7128 after 91.
int Max7000Chip::stages() const {
  switch (part_.family) {
    case Max7000Family::Epm7096: return kPositions + 88;
    case Max7000Family::Epm7128: return kPositions + 11;
    default: return kPositions;
  }
}

// An upper pulse takes its bits from stages 10 to 89 instead of 0 to 79. That fits the EPM7128's
// 91 stages, and wiring() gives no other part an upper pin.
int Max7000Chip::window(bool upper_pulse) const { return upper_pulse ? 10 : 0; }

int Max7000Chip::tpg_ms() const {
  static constexpr int kTpg[32] = {2,  4,  6,  8,  10, 12, 14, 16, 18, 20,  22,  24,  26,  28,  30,  34,
                                   36, 38, 40, 44, 48, 52, 56, 60, 66, 72, 80, 90, 100, 130, 160, 200};
  // The code selects the shortest programming pulse in ms, so code 4 means 10 ms; a pulse time set
  // in part_ replaces it. The mask keeps the index inside the table.
  return part_.pulse_ms.value_or(kTpg[part_.tpg & 31]);
}
int Max7000Chip::tbe_ms() const {
  static constexpr int kTbe[8] = {10, 20, 30, 40, 60, 100, 200, 500};
  return kTbe[part_.tbe & 7];
}

std::size_t Max7000Chip::index(int row, int chain, int position) const {
  // Rows are stored whole, chain after chain: with two chains, row 1, chain 1, position 5 is (1 *
  // 2 + 1) * 80 + 5 = 245.
  return (std::size_t(row) * std::size_t(part_.chains) + std::size_t(chain)) * kPositions + std::size_t(position);
}
bool Max7000Chip::cell(int row, int chain, int position) const { return cells_[index(row, chain, position)]; }
void Max7000Chip::program_cell(int row, int chain, int position) { cells_[index(row, chain, position)] = 0; }

// Row 124: the EPM7032's chain 0 holds the codes in bytes 0 and 1 (Tbe, Tpg; Vpg and the
// revision) and the eight characters in bytes 2 to 9; the others hold five words, word
// i in chain i (the EPM7064's word 4 in chain 0, one position up), bit j at position
// 75 - 5j: the text two characters a word, then the revision, Vpg, Tpg and Tbe codes.
void Max7000Chip::write_id() {
  auto put = [&](int chain, int position, bool one) { cells_[index(kIdRow, chain, position)] = one; };
  if (part_.family == Max7000Family::Epm7032) {
    std::array<std::uint8_t, 10> bytes{};
    // Three bits of Tbe and five of Tpg fill the byte: Tbe 3 and Tpg 5 give 0x2B.
    bytes[0] = std::uint8_t(part_.tbe | part_.tpg << 3);
    bytes[1] = std::uint8_t(part_.vpg | part_.revision << 3);
    for (int i = 0; i < 8; ++i) bytes[std::size_t(i + 2)] = std::uint8_t(part_.id_text[std::size_t(i)]);
    for (int q = 0; q < kPositions; ++q) put(0, q, bytes[std::size_t(q / 8)] >> (q % 8) & 1);
    return;
  }
  std::array<std::uint16_t, 5> w{};
  for (int i = 0; i < 4; ++i)
    w[std::size_t(i)] = std::uint16_t(std::uint8_t(part_.id_text[std::size_t(2 * i)]) << 8 |
                                      std::uint8_t(part_.id_text[std::size_t(2 * i + 1)]));
  w[4] = std::uint16_t(part_.revision | part_.vpg << 5 | part_.tpg << 8 | part_.tbe << 13);
  for (int i = 0; i < 5; ++i) {
    // With four chains there is no chain 4, so the fifth word shares chain 0; one position up, it
    // falls between the bits of word 0.
    const bool low_family = i == 4 && part_.family == Max7000Family::Epm7064;
    for (int j = 0; j < 16; ++j) put(low_family ? 0 : i, (low_family ? 76 : 75) - 5 * j, w[std::size_t(i)] >> j & 1);
  }
}

int Max7000Chip::row_code(const Socket& s) const {
  int code = s.latch(latch::kTtl);
  // Only codes with bit 7 set take bits 5 and 6 from the pins: latch value 0xE3 with pin 33 high
  // and pin 34 low gives row 0xA3.
  if (wiring().high_row_bits && (code & 0x80))
    code = (code & ~0x60) | (s.programmer_high(33) ? 0x20 : 0) | (s.programmer_high(34) ? 0x40 : 0);
  return code;
}

bool Max7000Chip::stage(int chain, int s) const { return chain_[std::size_t(chain)][std::size_t(s)]; }

void Max7000Chip::shift(const Socket& s) {
  for (int c = 0; c < part_.chains; ++c) {
    auto& ch = chain_[std::size_t(c)];
    // Moves each bit one stage up and brings the last to stage 0, where the new data bit
    // overwrites it. The first bit shifted in stands at stage 79 after 80 clocks.
    std::rotate(ch.rbegin(), ch.rbegin() + 1, ch.rend());
    ch[0] = s.programmer_high(wiring().first_data_pin + c);
  }
  // The pointer was found in the old pattern, so a shift makes the next read clock start again
  // from stage 79.
  sense_at_.reset();
  sense_started_ = false;
}

void Max7000Chip::step_sense() {
  // With chain 0 set at stages 75 and 70, the first clock picks 75, the second 70 and the third
  // none; after that the pointer stays empty until a shift, a falling sense enable or a loss of
  // supply restarts the scan.
  int from = sense_started_ ? (sense_at_ ? *sense_at_ - 1 : -1) : kPositions - 1;
  sense_started_ = true;
  sense_at_.reset();
  for (int q = from; q >= 0; --q)
    if (stage(0, q)) {
      sense_at_ = q;
      return;
    }
}

void Max7000Chip::plugged(Socket& socket) { socket.drive(pin(kGroundPin), 0); }

void Max7000Chip::drive(Socket& socket) {
  const Wiring& w = wiring();
  const bool powered = rules_.supply_in_window();
  std::uint64_t mask = 0, on = 0, levels = 0;
  for (int c = 0; c < part_.chains; ++c) {
    const std::uint64_t sense = pin(w.first_sense_pin + c), test = pin(w.first_test_pin + c);
    mask |= sense | test;
    if (!powered) continue;
    const bool sensing = sense_at_ && socket.programmer_high(w.sense_enable);
    if (sensing) {
      on |= sense;
      if (cells_[index(last_row_, c, *sense_at_)]) levels |= sense;
    }
    const bool testing = w.test_enable == 0 || !socket.programmer_high(w.test_enable);
    // Where both signals share a pin, sensing wins and the test output waits.
    if (testing && !(sensing && sense == test)) {
      on |= test;
      // Dead outputs drive low whatever the chain holds.
      if (!part_.dead_outputs && stage(c, stages() - 1)) levels |= test;
    }
  }
  socket.overdrive(mask, on, levels);
  socket.drive(pin(kGroundPin), 0);
  // The short: a pin the programmer drives low pulls the other one low.
  if (part_.short_pins) {
    const auto [a, b] = *part_.short_pins;
    std::uint64_t low = 0;
    if (!socket.programmer_high(a)) low |= pin(b);
    if (!socket.programmer_high(b)) low |= pin(a);
    // Both pins are released first so that a low left by an earlier call does not outlive its
    // cause.
    socket.release(pin(a) | pin(b));
    if (low) socket.drive(low, 0);
  }
}

void Max7000Chip::before_read(Socket& socket, int) { drive(socket); }

void Max7000Chip::latch_changed(Socket& socket, std::uint8_t code) {
  const std::uint64_t now = socket.now_ns();
  const Wiring& w = wiring();
  const int supply = socket.vcc_pins() ? socket.vcc_mv() : 0;
  vop_mv_ = socket.level_mv(w.vop_pin);
  const int levels[] = {vop_mv_};
  rules_.check(now, supply, levels);
  if (pulse_) pulse_->min_mv = std::min(pulse_->min_mv, vop_mv_), pulse_->max_mv = std::max(pulse_->max_mv, vop_mv_);
  const bool powered = rules_.supply_in_window();
  const std::uint64_t pins = socket.programmer_levels();
  const std::uint64_t rose = pins & ~previous_, fell = ~pins & previous_;
  previous_ = pins;
  if (!powered) {
    for (auto& ch : chain_) std::fill(ch.begin(), ch.end(), 0);
    sense_at_.reset();
    sense_started_ = false;
    pulse_.reset();
  } else if (code >= latch::kTtl && code <= latch::kTtl + 4) {
    // The row has to be known before the strobe edge below, which stores it in the pulse.
    last_row_ = row_code(socket);
    if (rose & pin(w.shift_clock)) shift(socket);
    if (rose & pin(w.read_clock)) step_sense();
    if (fell & pin(w.sense_enable)) {
      sense_at_.reset();
      sense_started_ = false;
    }
    auto all_high = [&](const std::vector<int>& selects) {
      return std::all_of(selects.begin(), selects.end(), [&](int p) { return (pins & pin(p)) != 0; });
    };
    if (fell & pin(w.strobe)) {
      // Erase is tested first and wins when both groups of selects are high.
      const bool erase = all_high(w.erase_selects);
      if (erase || all_high(w.program_selects))
        pulse_ = Pulse{erase, w.upper_pin && (pins & pin(w.upper_pin)), last_row_, now, vop_mv_, vop_mv_};
    }
    if (rose & pin(w.strobe)) pulse_ended(now);
  }
  drive(socket);
  forward(socket);
}

void Max7000Chip::forward(Socket& socket) {
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

void Max7000Chip::pulse_ended(std::uint64_t now_ns) {
  if (!pulse_) return;
  const Pulse p = *pulse_;
  pulse_.reset();
  const std::uint64_t width = now_ns - p.start_ns;
  const PulseRule rule =
      p.erase ? PulseRule{"erase", std::uint64_t(tbe_ms()) * kMs, 2000 * kMs, kProgrammingMinMv, kProgrammingMaxMv}
              : PulseRule{"programming", std::uint64_t(tpg_ms()) * kMs, 1000 * kMs, kProgrammingMinMv, kProgrammingMaxMv};
  if (!rules_.pulse(now_ns, rule, kVopRule, width, p.min_mv, p.max_mv)) return;
  if (p.erase) {
    ++erase_pulses_;
    std::fill(cells_.begin(), cells_.end(), 1);
    return;
  }
  ++program_pulses_;
  program_pulse_ns_ += width;
  const int first = window(p.upper);
  for (int c = 0; c < part_.chains; ++c)
    for (int q = 0; q < kPositions; ++q) {
      // The chain is read as it stands at the end of the pulse, the row as it stood at its start.
      // A 1 leaves the cell alone; a 0 programs it.
      if (stage(c, first + q)) continue;
      if (std::find(part_.stuck.begin(), part_.stuck.end(), Cell{p.row, kPositions * c + q}) != part_.stuck.end())
        continue;
      program_cell(p.row, c, q);
    }
}

std::unique_ptr<Max7000Chip> make_max7000_chip(std::string_view name) {
  // A name without a colon gets the model prefix, so epm7064 is parsed as max7000:epm7064.
  const std::string text = name.find(':') == std::string_view::npos ? "max7000:" + std::string(name) : std::string(name);
  std::string error;
  auto model = parse_model_description(text, error);
  if (!model || model->model != "max7000" || model->sockets.size() != 1 || !model->sockets[0]) return nullptr;
  auto p = max7000_part(*model->sockets[0]);
  if (!p) return nullptr;
  return std::make_unique<Max7000Chip>(std::move(*p));
}

}  // namespace sim::chips
