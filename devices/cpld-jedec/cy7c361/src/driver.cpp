#include "cy7c361/driver.hpp"

#include <algorithm>

namespace cy7c361 {
namespace {

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE2 = 0xE2, kE3 = 0xE3, kE4 = 0xE4, kED = 0xED, kEE = 0xEE, kF1 = 0xF1;
constexpr std::uint8_t kShift = 0xC1, kLoad = 0xD1, kPulseIdle = 0xE1, kPulseActive = 0xA1;
constexpr std::uint8_t kWideMode = 0x08, kNarrowMode = 0x0C;
constexpr std::uint16_t kVcc = 125, kVhh = 211;
constexpr int kArrayPulses = 40, kArchPulses = 80, kSecurityPulses = 100;
constexpr std::uint16_t kSecurityCode = 0xC01;

constexpr std::array<int, 32> kOutputBits{13, 15, 35, 65, 17, 19, 37, 67, 25, 27, 39, 77, 29, 31, 41, 79,
                                          57, 59, 47, 81, 61, 63, 49, 83, 69, 71, 51, 85, 73, 75, 53, 87};
// Output row of 39-bit register bit n, -1 for none.
constexpr std::array<int, 39> make_output_rows() {
  std::array<int, 39> r{};
  for (int& x : r) x = -1;
  const int rows[][2] = {{22, 1}, {21, 0}, {20, 6},  {19, 5}, {18, 4}, {17, 16}, {16, 17}, {15, 14}, {14, 15}, {12, 2}, {11, 3},
                         {10, 7}, {9, 8},  {8, 9},   {7, 10}, {6, 11}, {5, 12},  {4, 13},  {3, 18},  {2, 19},  {1, 20}};
  for (const auto& p : rows) r[std::size_t(p[0])] = p[1];
  return r;
}
constexpr std::array<int, 39> kRowOfOutputBit = make_output_rows();

constexpr std::uint32_t kT4[4][10] = {{5453, 5456, 5426, 5429, 5455, 5458, 5428, 5431, 5433, 5434},
                                      {5454, 5457, 5427, 5430, 5435, 5436, 5437, 5438, 5439, 5440},
                                      {5441, 5442, 5443, 5444, 5445, 5446, 5447, 5448, 5422, 5423},
                                      {5424, 5425, 5449, 5450, 5451, 5452, 5432, 0, 0, 0}};
constexpr int kT4Entries[4] = {10, 10, 10, 7};
constexpr std::uint16_t kT5[10] = {0xD40, 0xD10, 0xD04, 0xD01, 0xC40, 0xC10, 0xC04, 0xC01, 0xB40, 0xB10};

struct InputArchRow {
  int extras[2][2];  // position, fuse; position -1: none
  int last, first;
  int steps[5];  // after a position j with j mod 10 = 0, 2, 4, 6, 8
};
constexpr InputArchRow kInputArch[4] = {{{{0, 5285}, {2, 5286}}, 80, 5287, {4, 1, 4, 4, 4}},
                                        {{{80, 5290}, {-1, 0}}, 78, 5294, {4, 0, 4, 4, 5}},
                                        {{{-1, 0}, {-1, 0}}, 80, 5289, {5, 0, 4, 4, 4}},
                                        {{{-1, 0}, {-1, 0}}, 80, 5288, {5, 0, 4, 4, 4}}};

}  // namespace

std::optional<std::vector<int>> input_select_bits(int c) {
  if (c >= kInputArchSelect && c < kInputArchSelect + 4) return std::vector<int>{90 + c - kInputArchSelect};
  if (c < 0 || c >= kInputColumns) return std::nullopt;
  constexpr int kFirsts[][2] = {{0, 0}, {12, 20}, {16, 32}, {18, 42}, {22, 54}, {24, 64}, {28, 76}, {40, 46}, {48, 68}};
  int bit = 0;
  for (const auto& f : kFirsts)
    if (c >= f[0]) bit = f[1] + c - f[0];
  std::vector<int> bits{bit};
  if (c >= 40) bits.push_back(bit - 12);
  if (c >= 48) bits.insert(bits.end(), {bit - 44, bit - 56});
  return bits;
}

std::optional<OutputSelect> output_select(int c) {
  if (c >= 0 && c < 32) return OutputSelect{kOutputBits[std::size_t(c)], false};
  if (c == 32 || (c >= kOutputArchSelect && c <= kSecuritySelect)) return OutputSelect{c, true};
  return std::nullopt;
}

std::optional<int> input_row_of_bit(int bit) {
  if (bit < 0 || bit > 87 || (bit % 11 == 0 && bit >= 22)) return std::nullopt;
  // Rows 81 down to 0 on bits 87 down to 0, the six left-out bits skipped.
  const int skipped_below = std::clamp((bit - 1) / 11 - 1, 0, 6);
  return bit - skipped_below;
}

std::optional<int> output_row_of_bit(int bit) {
  if (bit < 0 || bit >= kOutputRegister || kRowOfOutputBit[std::size_t(bit)] < 0) return std::nullopt;
  return kRowOfOutputBit[std::size_t(bit)];
}

std::uint8_t reversed_group(int g) {
  return std::uint8_t((g & 1) << 3 | (g & 2) << 1 | (g & 4) >> 1 | (g & 8) >> 3);
}

std::vector<ArchPosition> input_arch_positions(int t) {
  std::vector<ArchPosition> positions;
  if (t < 0 || t > 3) return positions;
  const InputArchRow& row = kInputArch[t];
  for (const auto& e : row.extras)
    if (e[0] >= 0) positions.push_back({e[0], std::uint32_t(e[1]), false});
  int fuse = row.first;
  for (int j = 4; j <= row.last; j += 2) {
    const int step = row.steps[(j % 10) / 2];
    positions.push_back({j, std::uint32_t(fuse), step == 0});
    fuse += step;
  }
  return positions;
}

std::vector<ArchEntry> output_arch_entries(int t) {
  std::vector<ArchEntry> entries;
  if (t < 0 || t > 3) return entries;
  for (int e = 0; e < kT4Entries[t]; ++e) entries.push_back({kT4[t][e], kT5[e]});
  return entries;
}

Cy7c361Driver::Cy7c361Driver(port::Port& port, std::span<std::uint8_t> image)
    : port_(port),
      image_(image),
      chain_(port.lines, {port::ttl_line(0, 0x01), port::ttl_line(2, 0x01), port::ttl_line(4, 0x01), true, false}) {}

void Cy7c361Driver::clock() {
  chain_.clock();
  port_.delays.dly01m();
}

void Cy7c361Driver::shift_mode(bool output_register) {
  port::PortState& io = port_.io;
  io.change_shadow(kE0, 0x01, output_register ? kNarrowMode : kWideMode);
  io.write_latch(kE0);
  io.set_shadow(kE1, kShift);
  io.write_latch(kE1);
}

void Cy7c361Driver::preparation() {
  port::PortState& io = port_.io;
  io.change_shadow(kE1, 0xCF, 0x40);
  io.write_latch(kE1);
  io.change_shadow(kE2, 0xFE, 0);
  io.write_latch(kE2);
}

void Cy7c361Driver::clear(bool output_register) {
  shift_mode(output_register);
  chain_.data(false);
  for (int i = 0; i < (output_register ? kOutputRegister : kInputRegister); ++i) clock();
}

// Bit p goes in with clock N - p: the highest bit first.
void Cy7c361Driver::select_input(int c) {
  const std::optional<std::vector<int>> bits = input_select_bits(c);
  if (!bits) return;
  shift_mode(false);
  for (int p = kInputRegister - 1; p >= 0; --p) {
    chain_.data(std::find(bits->begin(), bits->end(), p) != bits->end());
    clock();
  }
  chain_.data(false);
}

void Cy7c361Driver::select_output(int c) {
  const std::optional<OutputSelect> s = output_select(c);
  if (!s) return;
  shift_mode(s->output_register);
  const int n = s->output_register ? kOutputRegister : kInputRegister;
  for (int p = n - 1; p >= 0; --p) {
    chain_.data(p == s->bit);
    clock();
  }
  chain_.data(false);
}

void Cy7c361Driver::put_group(int group, std::uint8_t byte) {
  port_.io.set_shadow(kE0, reversed_group(group));
  port_.io.write_latch(kE0);
  port_.io.set_shadow(kE3, byte);
  port_.io.write_latch(kE3);
}

void Cy7c361Driver::pulses(int n) {
  port::PortState& io = port_.io;
  io.set_shadow(kE1, kPulseIdle);
  io.write_latch(kE1);
  io.change_shadow(kE2, 0xFE, 0);
  io.write_latch(kE2);
  for (int i = 0; i < n; ++i) {
    ++pulses_;
    io.set_shadow(kE1, kPulseActive);
    io.write_latch(kE1);
    port_.delays.dly01m();
    port_.delays.dly01m();
    port_.delays.dly01m();
    io.set_shadow(kE1, kPulseIdle);
    io.write_latch(kE1);
  }
  port_.delays.dly01m();
}

void Cy7c361Driver::power_up() {
  port::PortState& io = port_.io;
  port_.pins.setvcc(kVcc);
  port_.pins.setvhh(kVhh);
  io.change_shadow(kE4, 0xFF, 0x08);
  io.write_latch(kE4);
  io.set_shadow(kED, 0x02);
  io.write_latch(kED);
  port_.delays.waitms(200);
  io.change_shadow(kE1, 0xFF, 0x01);
  io.write_latch(kE1);
  io.set_shadow(kEE, 0x04);
  io.write_latch(kEE);
  port_.delays.waitms(200);
  preparation();
  io.change_shadow(kE1, 0xFF, 0x80);
  io.write_latch(kE1);
  io.change_shadow(kF1, 0xFF, 0x80);
  io.write_latch(kF1);
  port_.delays.waitms(200);
}

void Cy7c361Driver::power_down() {
  port::PortState& io = port_.io;
  io.change_shadow(kF1, 0x7F, 0);
  io.write_latch(kF1);
  io.change_shadow(kE1, 0x7F, 0);
  io.write_latch(kE1);
  port_.delays.waitms(200);
  io.set_shadow(kEE, 0);
  io.write_latch(kEE);
  io.change_shadow(kE1, 0xFE, 0);
  io.write_latch(kE1);
  port_.pins.setvhh(0);
  port_.pins.setvop(0);
  port_.pins.setvcc(0);
  port_.delays.waitms(500);
  port_.pins.initio();
}

void Cy7c361Driver::read_column(bool output_register, const std::function<void(int, bool)>& store) {
  port::PortState& io = port_.io;
  io.set_shadow(kE1, kLoad);
  io.write_latch(kE1);
  clock();
  shift_mode(output_register);
  port_.lines.raise(port::ttl_line(4, 0x01));
  for (int p = (output_register ? kOutputRegister : kInputRegister) - 1; p >= 0; --p) {
    store(p, chain_.sample());
    clock();
  }
}

void Cy7c361Driver::read_input_column(int c) {
  clear(true);
  clear(false);
  select_input(c);
  read_column(false, [this, c](int bit, bool level) {
    if (const std::optional<int> row = input_row_of_bit(bit)) set(std::uint32_t(*row * kInputColumns + c), level);
  });
}

void Cy7c361Driver::read_output_column(int c) {
  clear(true);
  clear(false);
  select_output(c);
  read_column(true, [this, c](int bit, bool level) {
    if (const std::optional<int> row = output_row_of_bit(bit))
      set(kOutputStart + std::uint32_t(*row * kOutputColumns + c), level);
  });
}

void Cy7c361Driver::read_arch() {
  for (int t = 0; t < 4; ++t) {
    clear(true);
    clear(false);
    select_input(kInputArchSelect + t);
    std::array<bool, kInputRows> rows{};
    read_column(false, [&rows](int bit, bool level) {
      if (const std::optional<int> row = input_row_of_bit(bit)) rows[std::size_t(*row)] = level;
    });
    for (const ArchPosition& p : input_arch_positions(t))
      if (!p.shared) set(p.fuse, rows[std::size_t(p.position)]);
  }
  for (int t = 0; t < 4; ++t) {
    clear(true);
    clear(false);
    select_output(kOutputArchSelect + t);
    std::array<bool, kOutputRegister> bits{};
    read_column(true, [&bits](int bit, bool level) { bits[std::size_t(bit)] = level; });
    const std::vector<ArchEntry> entries = output_arch_entries(t);
    for (std::size_t e = 0; e < entries.size(); ++e) set(entries[e].fuse, bits[22 - 2 * e]);
  }
}

void Cy7c361Driver::read_all() {
  for (int c = 0; c < kInputColumns; ++c) read_input_column(c);
  preparation();
  for (int c = 0; c < kOutputColumns; ++c) read_output_column(c);
  preparation();
  read_arch();
}

void Cy7c361Driver::readop() {
  power_up();
  read_all();
  power_down();
}

int Cy7c361Driver::prog_input(std::span<const std::uint8_t> buffer) {
  power_up();
  for (int c = 0; c < kInputColumns; ++c) {
    clear(true);
    clear(false);
    select_input(c);
    std::uint8_t byte = 0;
    for (int r = 0; r < kInputRows; ++r) {
      if (buffer[std::size_t(r * kInputColumns + c)] == '1') byte = std::uint8_t(byte | 1u << (r % 8));
      if (r % 8 != 7 && r != kInputRows - 1) continue;
      if (byte) {
        put_group(r / 8, byte);
        pulses(kArrayPulses);
      }
      byte = 0;
    }
    read_input_column(c);
    for (int r = 0; r < kInputRows; ++r) {
      const std::uint32_t f = std::uint32_t(r * kInputColumns + c);
      if (at(f) != char(buffer[f])) {
        position = r;
        line = c;
        power_down();
        return kInputError;
      }
    }
  }
  power_down();
  return 0;
}

int Cy7c361Driver::prog_output(std::span<const std::uint8_t> buffer) {
  power_up();
  for (int c = 0; c < kOutputColumns; ++c) {
    clear(true);
    clear(false);
    select_output(c);
    std::uint8_t byte = 0;
    for (int n = 1; n <= 22; ++n) {
      const int row = kRowOfOutputBit[std::size_t(n)];
      if (row >= 0 && buffer[kOutputStart + std::size_t(row * kOutputColumns + c)] == '1')
        byte = std::uint8_t(byte | 1u << (n % 8));
      if (n % 8 != 7 && n != 22) continue;
      if (byte) {
        put_group(11 + n / 8, byte);
        pulses(kArrayPulses);
      }
      byte = 0;
    }
  }
  for (int c = 0; c < kOutputColumns; ++c) read_output_column(c);
  power_down();
  for (std::uint32_t f = kOutputStart; f < kArchStart; ++f)
    if (at(f) != char(buffer[f])) {
      position = int(f - kOutputStart) / kOutputColumns;
      line = int(f - kOutputStart) % kOutputColumns;
      return kOutputError;
    }
  return 0;
}

int Cy7c361Driver::prog_arch(std::span<const std::uint8_t> buffer) {
  power_up();
  shift_mode(false);
  for (int t = 0; t < 4; ++t) {
    clear(true);
    clear(false);
    select_input(kInputArchSelect + t);
    for (const ArchPosition& p : input_arch_positions(t)) {
      if (buffer[p.fuse] != '1') continue;
      put_group(p.position / 8, std::uint8_t(1u << (p.position % 8)));
      pulses(kArchPulses);
    }
  }
  preparation();
  shift_mode(true);
  for (int t = 0; t < 4; ++t) {
    clear(false);
    clear(true);
    select_output(kOutputArchSelect + t);
    for (const ArchEntry& e : output_arch_entries(t)) {
      if (buffer[e.fuse] != '1') continue;
      put_group((e.code >> 8) & 0x0F, std::uint8_t(e.code & 0xFF));
      pulses(kArchPulses);
    }
  }
  read_arch();
  power_down();
  for (std::uint32_t f = kArchStart; f < kFuses; ++f)
    if (at(f) != char(buffer[f])) {
      position = int(f - kArchStart) / kArchWidth;
      line = int(f - kArchStart) % kArchWidth;
      return kArchError;
    }
  return 0;
}

int Cy7c361Driver::progop(std::span<const std::uint8_t> buffer) {
  if (buffer.size() < kFuses || image_.size() < kFuses) return kInputError;
  if (const int r = prog_input(buffer)) return r;
  if (const int r = prog_output(buffer)) return r;
  return prog_arch(buffer);
}

int Cy7c361Driver::compare(std::span<const std::uint8_t> buffer, bool blank) {
  const auto expected = [&](std::uint32_t f) { return blank ? '0' : char(buffer[f]); };
  for (int r = 0; r < kInputRows; ++r)
    for (int c = 0; c < kInputColumns; ++c) {
      const std::uint32_t f = std::uint32_t(r * kInputColumns + c);
      if (at(f) != expected(f)) {
        position = r;
        line = c;
        return kInputError;
      }
    }
  for (std::uint32_t f = kOutputStart; f < kArchStart; ++f)
    if (at(f) != expected(f)) {
      position = int(f - kOutputStart) / kOutputColumns;
      line = int(f - kOutputStart) % kOutputColumns;
      return kOutputError;
    }
  for (std::uint32_t f = kArchStart; f < kFuses; ++f)
    if (at(f) != expected(f)) {
      position = int(f - kArchStart) / kArchWidth;
      line = int(f - kArchStart) % kArchWidth;
      return kArchError;
    }
  return 0;
}

int Cy7c361Driver::verifyop(std::span<const std::uint8_t> buffer) {
  if (buffer.size() < kFuses || image_.size() < kFuses) return kInputError;
  readop();
  return compare(buffer, false);
}

int Cy7c361Driver::blankop() {
  if (image_.size() < kFuses) return kInputError;
  readop();
  return compare({}, true);
}

void Cy7c361Driver::secureop() {
  power_up();
  preparation();
  shift_mode(true);
  clear(true);
  clear(false);
  select_output(kSecuritySelect);
  put_group((kSecurityCode >> 8) & 0x0F, std::uint8_t(kSecurityCode & 0xFF));
  pulses(kSecurityPulses);
  power_down();
}

int Cy7c361Driver::secure_check() {
  power_up();
  shift_mode(true);
  for (int i = 0; i < 19; ++i) {
    chain_.data(false);
    clock();
    chain_.data(true);
    clock();
  }
  chain_.data(false);
  for (int i = 0; i < 3; ++i) clock();
  const bool first = chain_.sample();
  clock();
  const bool second = chain_.sample();
  for (int i = 0; i < 36; ++i) clock();
  power_down();
  return first == second ? 1 : 0;
}

}  // namespace cy7c361
