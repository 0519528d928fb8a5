#include "epld/ep1210.hpp"

#include <algorithm>

#include "cpld_kit/word_bus.hpp"
#include "epld/geometry.hpp"

namespace epld {

namespace {

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE2 = 0xE2, kE3 = 0xE3, kE4 = 0xE4, kEa = 0xEA, kEb = 0xEB,
                       kEd = 0xED, kEe = 0xEE, kF7 = 0xF7;
constexpr std::uint8_t kEnable = 0x10;  // E2h bit 4: socket pin 21
constexpr int kTries = 25, kHalfTerms = 118, kCellColumn = 63;

}  // namespace

std::vector<Ep1210Word> ep1210_words() {
  std::vector<Ep1210Word> words;
  constexpr int kWideBits[8] = {2, 1, 0, 3, 5, 4, 7, 6};
  auto wide = [&](int code, std::array<int, 8> terms) {
    Ep1210Word w{std::uint8_t(code), 0xFF, {}};
    for (int i = 0; i < 8; ++i) w.fuses.push_back({kWideBits[i], terms[std::size_t(i)]});
    words.push_back(w);
  };
  for (int w = 0; w < 8; ++w) wide(0x02 + w, {w, 20 + w, 32 + w, 50 + w, 64 + w, 72 + w, 92 + w, 102 + w});
  words.push_back({0x10, 0x18, {{3, 41}, {4, 86}}});
  words.push_back({0x11, 0x08, {{3, 40}}});
  for (int w = 0; w < 4; ++w) wide(0x12 + w, {12 + w, 16 + w, 28 + w, 42 + w, 58 + w, 82 + w, 88 + w, 110 + w});
  words.push_back({0x16, 0x7C, {{2, 8}, {3, 46}, {5, 62}, {6, 114}, {4, 116}}});
  words.push_back({0x17, 0xFC, {{2, 9}, {3, 47}, {5, 63}, {4, 87}, {6, 115}, {7, 117}}});
  words.push_back({0x18, 0x9C, {{2, 10}, {3, 48}, {4, 80}, {7, 100}}});
  words.push_back({0x19, 0x9C, {{2, 11}, {3, 49}, {4, 81}, {7, 101}}});
  return words;
}

std::array<Ep1210Cell, kEp1210SingleCells> ep1210_cells() {
  constexpr std::uint8_t kRows[kEp1210SingleCells] = {
      0x01, 0x11, 0x01, 0x01, 0x00, 0x00, 0x00, 0x11, 0x01, 0x01, 0x11, 0x00, 0x00, 0x11, 0x01,
      0x01, 0x11, 0x00, 0x00, 0x21, 0x21, 0x31, 0x21, 0x20, 0x20, 0x20, 0x31, 0x21, 0x21, 0x31,
      0x20, 0x20, 0x31, 0x21, 0x21, 0x31, 0x20, 0x20, 0x30, 0x10, 0x30, 0x10, 0x30};
  constexpr int kBits[kEp1210SingleCells] = {2, 1, 1, 0, 1, 2, 3, 5, 5, 4, 4, 5, 4, 7, 7, 6, 6, 6, 7, 0, 1, 1,
                                             2, 1, 2, 3, 4, 4, 5, 5, 5, 4, 6, 6, 7, 7, 6, 7, 7, 7, 6, 5, 5};
  std::array<Ep1210Cell, kEp1210SingleCells> cells{};
  for (int n = 0; n < kEp1210SingleCells; ++n) cells[std::size_t(n)] = {kRows[n], kBits[n]};
  return cells;
}

// --- pin steps

void Ep1210Driver::power_on(int vcc) {
  port::PortState& io = port_.io;
  port_.pins.setvcc(std::uint16_t(vcc));
  port_.pins.setvop(127);
  io.change_shadow(kE3, 0xC0, 0);
  for (std::uint8_t code : {kE0, kE1, kE2, kE4}) io.set_shadow(code, 0);
  for (std::uint8_t code = kE0; code <= kE4; ++code) io.write_latch(code);
  io.change_shadow(kF7, 0x3F, 0x80);
  io.change_shadow(kE3, 0xFF, 0x80);
  io.change_shadow(kEd, 0xFF, 0x08);
  io.write_latch(kF7);
  io.write_latch(kE3);
  io.write_latch(kEd);
  port_.delays.waitms(200);
}

void Ep1210Driver::power_off() {
  port::PortState& io = port_.io;
  io.change_shadow(kE2, std::uint8_t(~kEnable), 0);
  io.write_latch(kE2);
  port_.delays.waitms(20);
  io.set_shadow(kEd, 0);
  io.set_shadow(kEe, 0);
  io.change_shadow(kF7, 0x3F, 0);
  io.write_latch(kEd);
  io.write_latch(kEe);
  io.write_latch(kF7);
  port_.delays.waitms(20);
  port_.pins.setvop(0);
  port_.pins.setvcc(0);
  port_.delays.waitms(500);
  port_.pins.initio();
  port_.delays.waitms(200);
}

void Ep1210Driver::enable() {
  port_.io.change_shadow(kE2, 0xFF, kEnable);
  port_.io.write_latch(kE2);
  port_.delays.waitms(10);
}

void Ep1210Driver::column(int m) {
  port_.io.change_shadow(kE1, 0xC0, std::uint8_t(m & 0x3F));
  port_.io.write_latch(kE1);
  port_.delays.dly50u();
}

void Ep1210Driver::row_code(int code) {
  port_.io.change_shadow(kE4, 0xC0, std::uint8_t(code & 0x3F));
  port_.io.write_latch(kE4);
  port_.delays.dly50u();
}

// Pin 30 high with the programming supply on it.
void Ep1210Driver::program_supply(bool on) {
  port::PortState& io = port_.io;
  if (on) {
    io.change_shadow(kE3, 0xFF, 0x20);
    io.write_latch(kE3);
    io.change_shadow(kEb, 0xFF, 0x20);
    io.write_latch(kEb);
  } else {
    io.change_shadow(kEb, std::uint8_t(~0x20), 0);
    io.write_latch(kEb);
    io.change_shadow(kE3, std::uint8_t(~0x20), 0);
    io.write_latch(kE3);
  }
  port_.delays.dly01m();
}

// VCC on pin 31 for the verify reads.
void Ep1210Driver::verify_supply(bool on) {
  port::PortState& io = port_.io;
  if (on) {
    io.change_shadow(kEd, 0xFF, 0x10);
    io.change_shadow(kE3, 0xFF, 0x40);
    io.write_latch(kEd);
    io.write_latch(kE3);
  } else {
    io.change_shadow(kEd, std::uint8_t(~0x10), 0);
    io.write_latch(kEd);
  }
}

// 1.0 ms of Vop on pin 31 with the enable line low.
void Ep1210Driver::pulse(std::uint8_t data) {
  port::PortState& io = port_.io;
  port::Delays& d = port_.delays;
  io.load_latch(kE0, data);
  io.change_shadow(kE2, std::uint8_t(~kEnable), 0);
  io.write_latch(kE2);
  io.change_shadow(kE3, 0xFF, 0x40);
  io.change_shadow(kEb, 0xFF, 0x40);
  io.write_latch(kE3);
  io.write_latch(kEb);
  d.dly05m();
  d.dly02m();
  d.dly02m();
  d.dly01m();
  io.change_shadow(kEb, std::uint8_t(~0x40), 0);
  io.write_latch(kEb);
  io.change_shadow(kE2, 0xFF, kEnable);
  io.write_latch(kE2);
  io.load_latch(kE0, 0);
}

// The enable line at Vop: the part drives its byte on pins 1-8.
std::uint8_t Ep1210Driver::read_data() {
  port::PortState& io = port_.io;
  io.load_latch(kE0, 0xFF);
  io.change_shadow(kE2, 0xFF, kEnable);
  io.change_shadow(kEa, 0xFF, 0x10);
  io.write_latch(kE2);
  io.write_latch(kEa);
  port_.delays.dly01m();
  const std::uint8_t value = port_.lines.read_pins(kE0);
  io.change_shadow(kEa, std::uint8_t(~0x10), 0);
  io.write_latch(kEa);
  return value;
}

bool Ep1210Driver::program_word(std::uint8_t data, std::uint8_t mask, bool verify_supply_on_read) {
  return cpld_kit::program_until_read_back(
             data, {kTries, mask, 0, 0},
             [&] {
               program_supply(true);
               pulse(data);
               program_supply(false);
             },
             [&] {
               if (verify_supply_on_read) verify_supply(true);
               const std::uint8_t v = read_data();
               if (verify_supply_on_read) verify_supply(false);
               return std::uint32_t(v);
             })
      .ok;
}

// --- operations

int Ep1210Driver::progop(std::span<const std::uint8_t> work) {
  // No signature: with nothing to program, nothing would tell an empty socket.
  if (std::none_of(work.begin(), work.end(), [](std::uint8_t c) { return c == '1'; })) return kEp1210NothingChecked;
  power_on(150);
  enable();
  for (int h = 0; h < 2; ++h)
    for (int m = 0; m < 64; ++m) {
      column(m);
      for (const Ep1210Word& w : words_) {
        row_code(w.row_code + 32 * h);
        std::uint8_t data = 0;
        for (const auto& [bit, term] : w.fuses)
          if (blown(work, std::uint32_t(64 * (term + kHalfTerms * h) + m))) data = std::uint8_t(data | 1u << bit);
        if (data == 0 || program_word(data, w.mask, true)) continue;
        verify_supply(true);
        const std::uint8_t read = read_data();
        verify_supply(false);
        for (const auto& [bit, term] : w.fuses)
          if (((read ^ data) >> bit) & 1) {
            failure_ = {std::uint32_t(term + kHalfTerms * h), std::uint32_t(m), 0};
            break;
          }
        power_off();
        return kEp1210Array;
      }
    }
  column(kCellColumn);
  for (int n = 0; n < kEp1210SingleCells; ++n) {
    if (!blown(work, kEp1210ArchitectureStart + std::uint32_t(n))) continue;
    const Ep1210Cell c = cells_[std::size_t(n)];
    row_code(c.row_code);
    if (program_word(std::uint8_t(1u << c.bit), std::uint8_t(1u << c.bit), true)) continue;
    failure_ = {0, 0, kEp1210ArchitectureStart + std::uint32_t(n)};
    power_off();
    return kEp1210Architecture;
  }
  power_off();
  return 0;
}

int Ep1210Driver::readop(std::span<std::uint8_t> work) {
  power_on(125);
  verify_supply(true);
  port_.delays.waitms(100);
  enable();
  for (int h = 0; h < 2; ++h)
    for (int m = 0; m < 64; ++m) {
      column(m);
      for (const Ep1210Word& w : words_) {
        row_code(w.row_code + 32 * h);
        const std::uint8_t v = read_data();
        for (const auto& [bit, term] : w.fuses)
          set_fuse(work, std::uint32_t(64 * (term + kHalfTerms * h) + m), (v >> bit) & 1);
      }
    }
  column(kCellColumn);
  for (int n = 0; n < kEp1210SingleCells; ++n) {
    row_code(cells_[std::size_t(n)].row_code);
    set_fuse(work, kEp1210ArchitectureStart + std::uint32_t(n), (read_data() >> cells_[std::size_t(n)].bit) & 1);
  }
  power_off();
  return 0;
}

int Ep1210Driver::compare(std::span<const std::uint8_t> work, std::span<const std::uint8_t> buffer, bool blank) {
  for (std::uint32_t f = 0; f < kEp1210Total; ++f) {
    if (blown(work, f) == (!blank && blown(buffer, f))) continue;
    if (f < kEp1210ArchitectureStart) {
      failure_ = {f / 64, f % 64, f};
      return kEp1210Array;
    }
    failure_ = {0, 0, f};
    return kEp1210Architecture;
  }
  return 0;
}

int Ep1210Driver::verifyop(std::span<std::uint8_t> work, std::span<const std::uint8_t> buffer) {
  readop(work);
  return compare(work, buffer, false);
}

int Ep1210Driver::blankop(std::span<std::uint8_t> work) {
  readop(work);
  return compare(work, {}, true);
}

int Ep1210Driver::secure() {
  power_on(150);
  enable();
  column(kCellColumn);
  row_code(0x10);
  const bool ok = program_word(0x40, 0x40, false);
  power_off();
  return ok ? 0 : 1;
}

}  // namespace epld
