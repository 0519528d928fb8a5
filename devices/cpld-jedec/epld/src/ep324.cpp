#include "epld/ep324.hpp"

#include "cpld_kit/word_bus.hpp"
#include "device/module.hpp"
#include "epld/geometry.hpp"

namespace epld {

namespace {

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE2 = 0xE2, kE3 = 0xE3, kE4 = 0xE4, kEa = 0xEA, kEd = 0xED,
                       kEe = 0xEE;
constexpr std::uint8_t kStrobe = 0x04;  // E3h bit 2, low active
constexpr std::array<std::uint32_t, 8> kModes[2] = {
    {0x0000, 0x0000, 0xFFFF, 0x0000, 0xFFFF, 0xFFFF, 0x0000, 0x0000},
    {0xFFFF, 0xFFFF, 0x0000, 0xFFFF, 0x0000, 0xFFFF, 0x0000, 0x0000}};
constexpr std::array<int, 12> kFirstHalfCells = {1, 3, 5, 6, 8, 10, 13, 15, 17, 18, 20, 22};
constexpr std::array<int, 12> kLowRowCells = {2, 4, 11, 0, 7, 9, 14, 16, 23, 12, 19, 21};  // rows 64-67
constexpr std::array<int, 12> kSecondHalfCells = {0, 2, 4, 7, 9, 11, 12, 14, 16, 19, 21, 23};
constexpr int kRow112Terms[12] = {384, 385, -1, 386, 387, 388, -1, 390, 389, 391, 392, 393};
constexpr int kTries = 25, kColumns = 120;

std::uint32_t fuse_of(int cell, int term, int column) { return std::uint32_t(120 * (16 * cell + term) + column); }

}  // namespace

std::vector<Ep324Row> ep324_rows(int half) {
  std::vector<Ep324Row> rows;
  if (half == 0) {
    for (int r = 0; r < 8; ++r) rows.push_back({r, r, kFirstHalfCells});
    for (int r = 16; r < 24; ++r) rows.push_back({r, r - 8, kFirstHalfCells});
    return rows;
  }
  for (int r = 64; r < 72; ++r) rows.push_back({r, r - 64, r < 68 ? kLowRowCells : kSecondHalfCells});
  for (int r = 80; r < 88; ++r) rows.push_back({r, r - 72, kSecondHalfCells});
  return rows;
}

std::array<int, 12> ep324_architecture_cells(int half) { return half == 0 ? kFirstHalfCells : kSecondHalfCells; }

std::int32_t ep324_row112_fuse(int column, int bit) {
  if (bit == 6) return column >= 1 && column <= 21 ? std::int32_t(47471 + column) : -1;
  const int term = kRow112Terms[bit];
  return term < 0 ? -1 : std::int32_t(120 * term + column);
}

// Bit 6 carries a fuse only at columns 1-21: column 0 leaves it out too, since no fuse
// of that word is there to be read back.
std::uint32_t ep324_row112_mask(int column) { return column >= 1 && column <= 21 ? 0xFFB : 0xFBB; }

std::vector<Ep324Driver::Word> Ep324Driver::half_words(int half) const {
  std::vector<Word> words;
  for (const Ep324Row& r : ep324_rows(half))
    for (int c = 0; c < kColumns; ++c) {
      Word w{r.row, c, {}, 0xFFF, kEp324Array};
      for (int k = 0; k < 12; ++k) w.fuse[std::size_t(k)] = std::int32_t(fuse_of(r.cells[std::size_t(k)], r.term, c));
      words.push_back(w);
    }
  const std::array<int, 12> cells = ep324_architecture_cells(half);
  for (int c = 14; c <= 21; ++c) {
    Word w{half == 0 ? 32 : 96, c, {}, 0xFFF, kEp324Architecture};
    for (int k = 0; k < 12; ++k)
      w.fuse[std::size_t(k)] = std::int32_t(kEp324ArchitectureStart) + 8 * cells[std::size_t(k)] + (c - 14);
    words.push_back(w);
  }
  if (half == 1)
    for (int c = 0; c < kColumns; ++c) {
      Word w{112, c, {}, ep324_row112_mask(c), kEp324Array};
      for (int k = 0; k < 12; ++k) w.fuse[std::size_t(k)] = ep324_row112_fuse(c, k);
      words.push_back(w);
    }
  return words;
}

// --- pin steps

void Ep324Driver::cycle(bool bit0, bool bit1) {
  port_.io.change_shadow(kE3, 0xFC, std::uint8_t((bit0 ? 1 : 0) | (bit1 ? 2 : 0)));
  port_.io.write_latch(kE3);
}

void Ep324Driver::strobe(bool high) {
  port_.io.change_shadow(kE3, std::uint8_t(~kStrobe), high ? kStrobe : 0);
  port_.io.write_latch(kE3);
}

// A word on E0h and E1h: bits 0-7, 8-9 on E1h bits 0-1, 10-11 on E1h bits 3-4.
void Ep324Driver::bus(std::uint32_t word) {
  port_.io.load_latch(kE0, std::uint8_t(word));
  port_.io.change_shadow(kE1, 0xE4, std::uint8_t((word >> 8 & 0x03) | (word >> 10 & 0x03) << 3));
  port_.io.write_latch(kE1);
}

void Ep324Driver::setrowcol(int row, int column) {
  port_.io.change_shadow(kE3, 0xF8, 0x07);
  port_.io.write_latch(kE3);
  cycle(true, false);
  strobe(false);
  port_.delays.dly01m();
  port_.io.load_latch(kE0, std::uint8_t((row & 1) << 7 | (column & 0x7F)));
  port_.io.change_shadow(kE1, 0xC0, std::uint8_t(row >> 1 & 0x3F));
  port_.io.write_latch(kE1);
  strobe(true);
}

void Ep324Driver::prog_pulse(std::uint32_t data, int units) {
  port_.io.change_shadow(kE3, 0xF8, 0x07);
  port_.io.write_latch(kE3);
  bus(data);
  strobe(false);
  for (int i = 0; i < units; ++i) port_.delays.dly01m();
  strobe(true);
}

std::uint32_t Ep324Driver::read_word() {
  port_.io.change_shadow(kE3, 0xF8, 0x07);
  port_.io.write_latch(kE3);
  cycle(false, true);
  port_.io.load_latch(kE0, 0xFF);
  port_.io.change_shadow(kE1, 0xFF, 0x1B);
  port_.io.write_latch(kE1);
  strobe(false);
  port_.io.write_latch(kE3);
  const std::uint32_t low = port_.lines.read_pins(kE0), high = port_.lines.read_pins(kE1);
  strobe(true);
  return low | (high & 0x03) << 8 | (high & 0x18) << 7;
}

void Ep324Driver::vop(bool on) {
  port::PortState& io = port_.io;
  if (on) {
    io.change_shadow(kE2, 0xFF, 0x01);
    io.change_shadow(kEa, 0xFF, 0x01);
    io.write_latch(kE2);
    port_.delays.dly01m();
    io.write_latch(kEa);
  } else {
    io.change_shadow(kE2, 0xFE, 0);
    io.change_shadow(kEa, 0xFE, 0);
    io.write_latch(kEa);
    port_.delays.dly01m();
    io.write_latch(kE2);
  }
}

void Ep324Driver::mode_seq(int half) {
  const std::array<std::uint32_t, 8>& t = kModes[half];
  port_.io.change_shadow(kE3, 0xF8, kStrobe);
  port_.io.write_latch(kE3);
  strobe(false);
  port_.delays.dly01m();
  vop(true);
  port_.delays.waitms(10);
  bus(t[0]);
  strobe(true);
  for (std::size_t i = 1; i < t.size(); ++i) {
    strobe(false);
    port_.delays.dly01m();
    bus(t[i]);
    strobe(true);
  }
  strobe(true);
}

// E2h := 80h and the other TTL latches 0, then VCC through the adaptor (pin 24, EEh bit 7).
void Ep324Driver::power_up(int vcc) {
  port_.pins.setvcc(std::uint16_t(vcc));
  port_.pins.setvop(128);
  port::PortState& io = port_.io;
  for (std::uint8_t code : {kE0, kE1, kE3, kE4}) io.set_shadow(code, 0);
  io.set_shadow(kE2, 0x80);
  for (std::uint8_t code = kE0; code <= kE4; ++code) io.write_latch(code);
  io.change_shadow(kEe, 0xFF, 0x80);
  io.write_latch(kE2);
  io.write_latch(kEe);
  port_.delays.waitms(200);
}

void Ep324Driver::power_down() {
  port::PortState& io = port_.io;
  for (std::uint8_t code : {kE0, kE1, kE3, kE4}) io.set_shadow(code, 0);
  io.set_shadow(kE2, 0x80);
  for (std::uint8_t code = kE0; code <= kE4; ++code) io.write_latch(code);
  vop(false);
  port_.delays.waitms(20);
  io.set_shadow(kEd, 0);
  io.set_shadow(kEe, 0);
  io.write_latch(kEd);
  io.write_latch(kEe);
  port_.pins.levels_off_to_idle();
  port_.delays.waitms(200);
}

bool Ep324Driver::sig_check() {
  mode_seq(0);
  int matches = 0;
  setrowcol(32, 32);
  if ((read_word() & 0xFF) == 0x49) ++matches;
  setrowcol(32, 34);
  if ((read_word() & 0xFF) == 0x20) ++matches;
  return matches == 2;
}

// --- program

void Ep324Driver::fail_at(const Word& w, std::uint32_t differ) {
  for (int k = 0; k < 12; ++k) {
    const std::int32_t f = w.fuse[std::size_t(k)];
    if (!(differ >> k & 1) || f < 0) continue;
    failure_ = {};
    failure_.err_fuse = std::uint32_t(f);
    if (std::uint32_t(f) < kEp324ArchitectureStart) {
      failure_.err_pos = std::uint32_t(f) / 120;
      failure_.err_sub = std::uint32_t(f) % 120;
      failed_region_ = kEp324Array;
    } else {
      failed_region_ = kEp324Architecture;  // the turbo fuse too
    }
    return;
  }
}

int Ep324Driver::program_words(const std::vector<Word>& words, std::span<const std::uint8_t> work) {
  for (const Word& w : words) {
    std::uint32_t data = 0;
    for (int k = 0; k < 12; ++k)
      if (w.fuse[std::size_t(k)] >= 0 && blown(work, std::uint32_t(w.fuse[std::size_t(k)]))) data |= 1u << k;
    if (data == 0) continue;
    cpld_kit::program_until_read_back(
        data, {kTries, w.mask, 0, 0},
        [&] {
          setrowcol(w.row, w.column);
          prog_pulse(data, 1);
        },
        [&] {
          setrowcol(w.row, w.column);
          return read_word();
        });
    setrowcol(w.row, w.column);
    prog_pulse(data, 3);
    setrowcol(w.row, w.column);
    const std::uint32_t differ = (read_word() ^ data) & w.mask;
    if (differ == 0) continue;
    fail_at(w, differ);
    return failed_region_;
  }
  return 0;
}

int Ep324Driver::progop(std::span<const std::uint8_t> work) {
  power_up(150);
  if (!sig_check()) {
    power_down();
    return kEp324WrongDevice;
  }
  int code = program_words(half_words(0), work);
  if (code == 0) {
    vop(false);
    port_.delays.waitms(20);
    mode_seq(1);
    code = program_words(half_words(1), work);
  }
  power_down();
  return code == 0 ? kEp324Ok : code;
}

// --- read, verify, blank check

int Ep324Driver::readop(std::span<std::uint8_t> work) {
  power_up(125);
  if (!sig_check()) {
    power_down();
    return kEp324WrongDevice;
  }
  for (int half = 0; half < 2; ++half) {
    if (half == 1) {
      port_.pins.setvcc(125);
      vop(false);
      port_.delays.waitms(20);
      mode_seq(1);
    }
    port_.pins.setvcc(100);
    port_.delays.waitms(20);
    for (const Word& w : half_words(half)) {
      setrowcol(w.row, w.column);
      const std::uint32_t v = read_word();
      for (int k = 0; k < 12; ++k)
        if (w.fuse[std::size_t(k)] >= 0) set_fuse(work, std::uint32_t(w.fuse[std::size_t(k)]), v >> k & 1);
    }
  }
  power_down();
  return kEp324Ok;
}

int Ep324Driver::compare(std::span<const std::uint8_t> work, std::span<const std::uint8_t> buffer, bool blank) {
  for (std::uint32_t f = 0; f < kEp324Total; ++f) {
    if (blown(work, f) == (!blank && blown(buffer, f))) continue;
    failure_ = {f / 120, f % 120, f};
    return f < kEp324ArchitectureStart ? kEp324Array : f < kEp324TurboFuse ? kEp324Architecture : kEp324Turbo;
  }
  return kEp324Ok;
}

int Ep324Driver::verifyop(std::span<std::uint8_t> work, std::span<const std::uint8_t> buffer) {
  const int r = readop(work);
  return r == kEp324Ok ? compare(work, buffer, false) : r;
}

int Ep324Driver::blankop(std::span<std::uint8_t> work) {
  const int r = readop(work);
  return r == kEp324Ok ? compare(work, {}, true) : r;
}

int Ep324Driver::secure() { return device::kNoOperation; }

}  // namespace epld
