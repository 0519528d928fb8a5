#include "sim/chips/cpld-pof/max7000e.hpp"

#include <algorithm>

#include "sim/latch_map.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr std::uint64_t kMs = 1'000'000;
constexpr int kPositions = 80;
constexpr int kSenseWords = 16;
constexpr int kMaxLines = 4, kMaxRows = 108, kMaxColumns = 101, kMaxDataLines = 16;
constexpr int kProgrammingMinMv = 11000, kProgrammingMaxMv = 13250;
constexpr int kVopPinRule = 0;

constexpr LatchBit bit(int group, int b) { return {std::uint8_t(latch::kTtl + group), std::uint8_t(1u << b)}; }

std::vector<LatchBit> bits(std::initializer_list<std::pair<int, int>> group_runs) {
  // (group, count) runs from bit 0 of each group
  std::vector<LatchBit> out;
  for (auto [g, n] : group_runs)
    for (int b = 0; b < n; ++b) out.push_back(bit(g, b));
  return out;
}

// The four adaptors: the EPM7128E one, the EPM7160E one, the EPM7192E one, the EPM7256E one.
Max7000eWiring wiring_7128() {
  Max7000eWiring w;
  w.erase_enable = bit(1, 0), w.program_enable = bit(1, 1), w.sense_enable = bit(1, 3), w.read_clock = bit(2, 7);
  w.shift_clock = bit(2, 5), w.data_clock = bit(2, 4), w.pulse_line = bit(2, 0);
  w.address_data = {bit(1, 4), bit(1, 5)};
  w.column_data = bit(1, 6);
  w.data_in = bits({{4, 8}});
  w.sense_out = bits({{0, 8}});
  return w;
}
Max7000eWiring wiring_7160() {
  Max7000eWiring w;
  w.erase_enable = bit(1, 2), w.program_enable = bit(1, 3), w.sense_enable = bit(2, 2), w.read_clock = bit(2, 6);
  w.shift_clock = bit(2, 5), w.data_clock = bit(2, 4), w.pulse_line = bit(2, 0);
  w.address_data = {bit(1, 5), bit(1, 6)};
  w.column_data = bit(1, 7);
  w.data_in = bits({{4, 8}, {3, 2}});
  w.sense_out = bits({{0, 8}, {1, 2}});
  return w;
}
Max7000eWiring wiring_7192(bool newer) {
  Max7000eWiring w;
  w.erase_enable = bit(2, 4), w.program_enable = bit(2, 5), w.sense_enable = bit(2, 2), w.read_clock = bit(1, 7);
  w.shift_clock = bit(1, 6), w.data_clock = bit(1, 5), w.pulse_line = bit(2, 0);
  w.address_data = newer ? std::vector<LatchBit>{bit(4, 1), bit(4, 2)}
                         : std::vector<LatchBit>{bit(4, 0), bit(4, 1), bit(4, 2), bit(4, 3)};
  w.column_data = bit(4, 4);
  w.data_in = w.sense_out = bits({{0, 8}, {1, 4}});
  return w;
}
Max7000eWiring wiring_7256() {
  Max7000eWiring w;
  w.erase_enable = bit(3, 0), w.program_enable = bit(4, 5), w.sense_enable = bit(3, 1), w.read_clock = bit(2, 6);
  w.shift_clock = bit(2, 5), w.data_clock = bit(2, 4), w.pulse_line = bit(2, 0);
  w.address_data = {bit(4, 0), bit(4, 1), bit(4, 2), bit(4, 3)};
  w.column_data = bit(4, 4);
  w.data_in = w.sense_out = bits({{0, 8}, {1, 8}});
  return w;
}

std::vector<std::vector<int>> even_lines(int lines, int data_lines) {
  std::vector<std::vector<int>> out(static_cast<std::size_t>(lines));
  for (int d = 0; d < data_lines; ++d) out[std::size_t(d / (data_lines / lines))].push_back(d);
  return out;
}

// Word 4: ID code, then the Vpg, Tpg and Tbe codes.
constexpr std::uint16_t word4(int id, int vpg, int tpg, int tbe) {
  return std::uint16_t(id | vpg << 5 | tpg << 8 | tbe << 13);
}
constexpr int kVpg = 5, kTpg = 14, kTbe = 5;  // 12.50 V, a 28 ms pulse, 100 ms erase

std::array<std::uint16_t, 5> id_words(std::string_view text, int id_code) {
  std::array<std::uint16_t, 5> w{};
  for (int i = 0; i < 4; ++i) w[std::size_t(i)] = std::uint16_t(std::uint8_t(text[2 * i]) << 8 | std::uint8_t(text[2 * i + 1]));
  w[4] = word4(id_code, kVpg, kTpg, kTbe);
  return w;
}

struct Silicon {
  std::string_view kind;
  std::string_view id_text;
  int id_code;
};

std::optional<Max7000ePart> silicon(std::string_view kind) {
  Max7000ePart p;
  p.name = std::string(kind);
  const std::array<std::pair<int, int>, 5> line0_words{{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}};
  if (kind == "epm7128e" || kind == "epm7128e-old" || kind == "epm7128s") {
    const bool older = kind == "epm7128e-old";
    p.wiring = wiring_7128();
    p.address_stages = older ? 106 : 108, p.column_stages = 57, p.data_lines = 8;
    p.line_data = even_lines(2, 8);
    p.id = id_words(older ? "ALTERA94" : kind == "epm7128s" ? "ALTERA97" : "ALTERA95", kind == "epm7128s" ? 1 : 0);
    p.id_place = {{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 4}}};
  } else if (kind == "epm7160e") {
    p.wiring = wiring_7160();
    p.address_stages = 106, p.column_stages = 65, p.data_lines = 10;
    p.line_data = even_lines(2, 10);
    p.id = id_words("ALTERA93", 0);
    p.id_place = line0_words;
  } else if (kind == "epm7192e") {
    p.wiring = wiring_7192(true);
    p.address_stages = 108, p.column_stages = 77, p.data_lines = 12;
    p.line_data = even_lines(2, 12);
    p.id = id_words("ALTERA96", 0);
    p.id_place = line0_words;
  } else if (kind == "epm7192e-old") {
    p.wiring = wiring_7192(false);
    p.address_stages = 106, p.column_stages = 77, p.data_lines = 12;
    p.line_data = {{1, 2, 4}, {0, 3, 5}, {6, 8, 11}, {7, 9, 10}};
    p.id = id_words("ALTERA93", 0);
    p.id_place = {{{1, 0}, {0, 1}, {0, 2}, {1, 3}, {0, 4}}};
  } else if (kind == "epm7256e") {
    p.wiring = wiring_7256();
    p.address_stages = 106, p.column_stages = 101, p.data_lines = 16;
    p.line_data = even_lines(4, 16);
    p.id = id_words("ALTERA93", 0);
    p.id_place = {{{1, 4}, {0, 0}, {0, 1}, {1, 5}, {1, 6}}};
  } else {
    return std::nullopt;
  }
  return p;
}

std::optional<int> flag_number(const std::vector<std::pair<std::string, std::string>>& flags, std::string_view key,
                               int limit, bool& bad) {
  for (const auto& [k, v] : flags)
    if (k == key) {
      const auto n = parse_number(v, 10);
      if (!n || *n < 0 || *n > limit) bad = true;
      else return int(*n);
    }
  return std::nullopt;
}

int pin_of(LatchBit b) {
  int bit_index = 0;
  while (bit_index < 7 && !(b.mask >> bit_index & 1)) ++bit_index;
  return 8 * (b.code - latch::kTtl) + bit_index + 1;
}

}  // namespace

std::optional<Max7000ePart> max7000e_part(std::string_view kind, const PartFaults& faults,
                                          const std::vector<std::pair<std::string, std::string>>& flags) {
  auto p = silicon(kind);
  if (!p) return std::nullopt;
  bool bad = false;
  for (const auto& [k, v] : flags) {
    if (k == "device") {
      // Another device's ID words in this part's places.
      auto other = silicon(v);
      if (!other) return std::nullopt;
      p->id = other->id;
    } else if (k != "tpg" && k != "tbe" && k != "vpg") {
      return std::nullopt;
    }
  }
  std::uint16_t& w4 = p->id[4];
  if (auto v = flag_number(flags, "vpg", 7, bad)) w4 = std::uint16_t((w4 & ~0x00E0) | *v << 5);
  if (auto t = flag_number(flags, "tpg", 31, bad)) w4 = std::uint16_t((w4 & ~0x1F00) | *t << 8);
  if (auto t = flag_number(flags, "tbe", 7, bad)) w4 = std::uint16_t((w4 & ~0xE000) | *t << 13);
  if (bad) return std::nullopt;
  // id= is the ID code of word 4; the cells have no slow form and the part no security.
  FaultPlaces at;
  at.id = [&w4](std::uint32_t code) {
    if (code > 0x1F) return false;
    w4 = std::uint16_t((w4 & ~0x1F) | code);
    return true;
  };
  at.stuck = cells_in(p->stuck);
  at.pulse = [&p](int ms) { p->tpg_ms = ms; };
  std::string error;
  if (!apply_faults(faults, at, error)) return std::nullopt;
  return p;
}

PartRules max7000e_rules() {
  PartRules r;
  r.supply = {"VCC", 4500, 5500, 7000};
  r.pins = {{"VPP", 13500, 9000}};
  r.order = {10 * kMs, 0};
  return r;
}

Max7000eChip::Max7000eChip(Max7000ePart part) : part_(std::move(part)), rules_(max7000e_rules()) {
  for (std::size_t l = 0; l < part_.wiring.address_data.size(); ++l) chains_.push_back(Chain(part_.address_stages));
  chains_.push_back(Chain(part_.column_stages));
  rows_.assign(std::size_t(kMaxLines * kMaxRows * kPositions * kMaxDataLines), true);
  columns_.assign(std::size_t(kMaxColumns * kPositions * kMaxDataLines), true);
  for (int w = 0; w < 5; ++w) {
    const auto [line, d] = part_.id_place[std::size_t(w)];
    for (int j = 0; j < kSenseWords; ++j)
      rows_[row_index(line, 0, 5 * (15 - j), d)] = part_.id[std::size_t(w)] >> j & 1;
  }
}

std::size_t Max7000eChip::row_index(int line, int row, int position, int data_line) const {
  return ((std::size_t(line) * kMaxRows + std::size_t(row)) * kPositions + std::size_t(position)) * kMaxDataLines +
         std::size_t(data_line);
}
std::size_t Max7000eChip::column_index(int column, int position, int data_line) const {
  return (std::size_t(column) * kPositions + std::size_t(position)) * kMaxDataLines + std::size_t(data_line);
}

bool Max7000eChip::owns(int line, int data_line) const {
  const auto& mine = part_.line_data[std::size_t(line)];
  return std::find(mine.begin(), mine.end(), data_line) != mine.end();
}

bool Max7000eChip::row_cell(int line, int row, int position, int data_line) const {
  return rows_[row_index(line, row, position, data_line)];
}
bool Max7000eChip::column_cell(int column, int position, int data_line) const {
  return columns_[column_index(column, position, data_line)];
}

bool Max7000eChip::high(const Socket& s, LatchBit b) const { return b.mask && (s.latch(b.code) & b.mask); }

std::optional<Max7000eChip::Target> Max7000eChip::addressed() const {
  if (!last_one_) return std::nullopt;
  const auto stage_of_one = chains_[std::size_t(*last_one_)].first_one();
  if (!stage_of_one) return std::nullopt;
  const int stage = *stage_of_one;
  const bool column = *last_one_ == int(chains_.size()) - 1;
  return Target{column, column ? 0 : *last_one_, stage};
}

std::uint16_t Max7000eChip::sense_word(const Target& t, int position) const {
  std::uint16_t w = 0xFFFF;
  for (int d = 0; d < part_.data_lines; ++d) {
    const bool cell = t.column ? column_cell(t.index, position, d)
                               : !owns(t.line, d) || row_cell(t.line, t.index, position, d);
    if (!cell) w = std::uint16_t(w & ~(1u << d));
  }
  return w;
}

void Max7000eChip::capture() {
  sense_.fill(0xFFFF);
  sense_at_ = 0;
  sensing_ = true;
  const auto t = addressed();
  if (!t) return;
  int n = 0;
  for (int p = kPositions - 1; p >= 0 && n < kSenseWords; --p)
    if (data_[std::size_t(p)] != 0) sense_[std::size_t(n++)] = sense_word(*t, p);
}

void Max7000eChip::drive_sense(Socket& socket) {
  const std::optional<std::uint16_t> now =
      sensing_ ? std::optional<std::uint16_t>(sense_at_ < kSenseWords ? sense_[std::size_t(sense_at_)] : 0xFFFF)
               : std::nullopt;
  if (now == driven_) return;
  driven_ = now;
  std::uint64_t mask = 0, levels = 0;
  const std::uint16_t w = now.value_or(0xFFFF);
  for (int d = 0; d < part_.data_lines; ++d) {
    const std::uint64_t pin = latch::pin_bit(pin_of(part_.wiring.sense_out[std::size_t(d)]));
    mask |= pin;
    if (w >> d & 1) levels |= pin;
  }
  if (sensing_) socket.drive(mask, levels);
  else socket.release(mask);
}

void Max7000eChip::Chain::shift(bool in) {
  start_ = (start_ + stages_.size() - 1) % stages_.size();
  stages_[start_] = in;
}

std::optional<int> Max7000eChip::Chain::first_one() const {
  for (std::size_t i = 0; i < stages_.size(); ++i)
    if (stages_[(start_ + i) % stages_.size()]) return int(i);
  return std::nullopt;
}

void Max7000eChip::before_read(Socket& socket, int) { drive_sense(socket); }

void Max7000eChip::latch_changed(Socket& socket, std::uint8_t code) {
  const std::uint64_t now = socket.now_ns();
  // The supply and the programming pin change with latch E3h, the DACs and the switches only.
  const bool signal_latch = code == latch::kTtl || code == latch::kTtl + 1 || code == latch::kTtl + 2 || code == latch::kTtl + 4;
  if (!signal_latch) {
    const int supply = socket.vcc_pins() ? socket.vcc_mv() : 0;
    vop_mv_ = socket.level_mv(part_.wiring.vop_pin);
    const int levels[] = {vop_mv_};
    rules_.check(now, supply, levels);
  }
  const int vop = vop_mv_;
  if (pulse_) pulse_->min_mv = std::min(pulse_->min_mv, vop), pulse_->max_mv = std::max(pulse_->max_mv, vop);
  const bool powered = rules_.supply_in_window();
  if (!powered) {
    // Without its supply the part loses its registers.
    for (auto& c : chains_) c.clear();
    last_one_.reset();
    data_.fill(0);
    sensing_ = false;
    pulse_.reset();
  }
  if (code < latch::kTtl || code > latch::kTtl + 4) {
    forward(socket);
    return;
  }
  const Max7000eWiring& w = part_.wiring;
  std::uint8_t now_ttl[5];
  for (int g = 0; g < 5; ++g) now_ttl[g] = socket.latch(std::uint8_t(latch::kTtl + g));
  auto rose = [&](LatchBit b) { return b.mask && (now_ttl[b.code - latch::kTtl] & b.mask) && !(previous_[b.code - latch::kTtl] & b.mask); };
  auto fell = [&](LatchBit b) { return b.mask && !(now_ttl[b.code - latch::kTtl] & b.mask) && (previous_[b.code - latch::kTtl] & b.mask); };
  const bool shift = rose(w.shift_clock), clock = rose(w.data_clock), sense_on = rose(w.sense_enable),
             sense_off = fell(w.sense_enable), read_step = rose(w.read_clock), pulse_start = fell(w.pulse_line),
             pulse_end = rose(w.pulse_line);
  std::copy(now_ttl, now_ttl + 5, previous_);
  if (!powered) {
    drive_sense(socket);
    forward(socket);
    return;
  }
  if (shift) {
    for (std::size_t c = 0; c < chains_.size(); ++c) {
      const bool in = high(socket, c + 1 < chains_.size() ? w.address_data[c] : w.column_data);
      chains_[c].shift(in);
      if (in) last_one_ = int(c);
    }
  }
  if (clock) {
    std::uint16_t word = 0;
    for (int d = 0; d < part_.data_lines; ++d)
      if (high(socket, w.data_in[std::size_t(d)])) word = std::uint16_t(word | 1u << d);
    std::rotate(data_.rbegin(), data_.rbegin() + 1, data_.rend());
    data_[0] = word;
  }
  if (sense_off) sensing_ = false;
  if (sense_on && high(socket, w.read_clock)) capture();
  else if (read_step && sensing_) ++sense_at_;
  if (pulse_start && high(socket, w.program_enable) && (high(socket, w.erase_enable) || high(socket, w.sense_enable)))
    pulse_ = Pulse{high(socket, w.erase_enable), now, vop, vop};
  if (pulse_end) pulse_ended(now);
  drive_sense(socket);
  forward(socket);
}

void Max7000eChip::forward(Socket& socket) {
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

void Max7000eChip::pulse_ended(std::uint64_t now_ns) {
  if (!pulse_) return;
  const Pulse p = *pulse_;
  pulse_.reset();
  const std::uint64_t width = now_ns - p.start_ns;
  const PulseRule rule = p.erase ? PulseRule{"erase", std::uint64_t(part_.tbe_ms) * kMs, 1000 * kMs,
                                             kProgrammingMinMv, kProgrammingMaxMv}
                                 : PulseRule{"programming", std::uint64_t(part_.tpg_ms) * kMs, 400 * kMs,
                                             kProgrammingMinMv, kProgrammingMaxMv};
  if (!rules_.pulse(now_ns, rule, kVopPinRule, width, p.min_mv, p.max_mv)) return;
  if (p.erase) {
    ++erase_pulses_;
    std::vector<bool> id_row(std::size_t(kMaxLines * kPositions * kMaxDataLines));
    for (int l = 0; l < kMaxLines; ++l)
      for (int q = 0; q < kPositions; ++q)
        for (int d = 0; d < kMaxDataLines; ++d) id_row[std::size_t((l * kPositions + q) * kMaxDataLines + d)] = row_cell(l, 0, q, d);
    std::fill(rows_.begin(), rows_.end(), true);
    std::fill(columns_.begin(), columns_.end(), true);
    for (int l = 0; l < kMaxLines; ++l)
      for (int q = 0; q < kPositions; ++q)
        for (int d = 0; d < kMaxDataLines; ++d) rows_[row_index(l, 0, q, d)] = id_row[std::size_t((l * kPositions + q) * kMaxDataLines + d)];
    return;
  }
  ++program_pulses_;
  program_pulse_ns_ += width;
  const auto t = addressed();
  if (!t || (!t->column && t->index == 0)) return;  // the ID row is read only
  for (int q = 0; q < kPositions; ++q)
    for (int d = 0; d < part_.data_lines; ++d) {
      if (data_[std::size_t(q)] >> d & 1) continue;
      if (t->column) {
        columns_[column_index(t->index, q, d)] = false;
        continue;
      }
      if (!owns(t->line, d)) continue;
      const bool stuck = std::find(part_.stuck.begin(), part_.stuck.end(), Cell{t->index, 16 * q + d}) != part_.stuck.end();
      if (!stuck) rows_[row_index(t->line, t->index, q, d)] = false;
    }
}

std::unique_ptr<Max7000eChip> make_max7000e_chip(std::string_view name) {
  // A bare description ("epm7128e+stuck=1.5") stands for the one socket of "max7000e".
  const std::string text = name.find(':') == std::string_view::npos ? "max7000e:" + std::string(name) : std::string(name);
  std::string error;
  auto model = parse_model_description(text, error);
  if (!model || model->model != "max7000e" || model->sockets.size() != 1 || !model->sockets[0]) return nullptr;
  const PartDescription& part = *model->sockets[0];
  auto p = max7000e_part(part.kind, part.faults, part.flags);
  if (!p) return nullptr;
  return std::make_unique<Max7000eChip>(std::move(*p));
}

}  // namespace sim::chips
