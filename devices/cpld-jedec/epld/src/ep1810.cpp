#include "epld/ep1810.hpp"

#include <algorithm>

#include "cpld_kit/word_bus.hpp"
#include "epld/geometry.hpp"
#include "epld/types.hpp"

namespace epld {

namespace {

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE2 = 0xE2, kE3 = 0xE3, kE4 = 0xE4, kE9 = 0xE9, kEa = 0xEA,
                       kEd = 0xED;
constexpr std::uint8_t kPgm = 0x01;  // E1h bit 0: socket pin 9

// The levels of each silicon class (Vcc and Vop DAC codes).
struct ClassLevels {
  int silicon;
  Ep1810Levels program;
  int passes;
  Ep1810Levels later_passes;
  Ep1810Levels read;
  int verify_vcc;  // the read at level 2
  Ep1810Levels security;
  int security_tries;
};

constexpr ClassLevels kClasses[] = {
    {88, {151, 129}, 4, {154, 129}, {125, 128}, 155, {150, 128}, 10},
    {89, {128, 139}, 4, {128, 139}, {125, 139}, 125, {125, 137}, 25},
    {95, {162, 100}, 4, {162, 100}, {125, 100}, 112, {125, 100}, 10},
    {0, {152, 129}, 1, {152, 129}, {125, 127}, 125, {152, 128}, 10},
};

const ClassLevels& levels_of(int silicon) {
  for (const ClassLevels& c : kClasses)
    if (c.silicon == silicon) return c;
  return kClasses[3];
}

constexpr std::uint8_t kSignatureText[5] = {0x41, 0x4C, 0x54, 0x45, 0x52};  // "ALTER"
constexpr std::uint8_t kSignature88[5] = {0x41, 0x38, 0x38, 0xF7, 0xEF};    // "A88" and two bytes
constexpr std::uint8_t kSignature89[5] = {0x41, 0x38, 0x39, 0xFB, 0xDF};    // "A89" and two bytes
constexpr std::uint8_t kSignature95[8] = {0x41, 0x4C, 0x54, 0x45, 0x52, 0x41, 0x39, 0x35};  // "ALTERA95"

int segment_row_base(int s) { return s == 0 || s == 5 ? 0 : s == 1 || s == 4 ? 16 : 32; }
int segment_column_base(int s) { return s < 3 ? 128 : 0; }

}  // namespace

int ep1810_macro_cell(int s, int b) {
  if (s < 3) return b < 4 ? 4 * s + 3 - b : 51 - 4 * s - b;
  return b < 4 ? 4 * s + b : 40 - 4 * s + b;
}

std::vector<Ep1810Word> ep1810_words(bool new_silicon) {
  std::vector<Ep1810Word> words;
  for (int s = 0; s < 6; ++s)
    for (int t = 0; t < 10; ++t)
      for (int i = 0; i < 88; ++i) {
        Ep1810Word w;
        w.row = std::uint8_t(segment_row_base(s) + t);
        w.column = std::uint8_t(segment_column_base(s) + i);
        for (int b = 0; b < 8; ++b) w.fuse[std::size_t(b)] = 880 * ep1810_macro_cell(s, b) + 88 * t + i;
        words.push_back(w);
      }
  static constexpr int kNewArchitectureRows[5] = {6, 0, 4, 9, 2};
  for (int s = 0; s < 6; ++s)
    for (int k = 0; k < 5; ++k) {
      Ep1810Word w;
      w.region = kEp1810Architecture;
      const int base = segment_row_base(s);
      w.row = std::uint8_t(new_silicon ? base + kNewArchitectureRows[k] : base + 10 + k);
      w.column = std::uint8_t(new_silicon ? (s < 3 ? 0x5D : 0xDB) : (s < 3 ? 0xD8 : 0x58));
      for (int b = 0; b < 8; ++b)
        w.fuse[std::size_t(b)] = std::int32_t(kEp1810ArchitectureStart) + 5 * ep1810_macro_cell(s, b) + k;
      words.push_back(w);
    }
  if (new_silicon) {
    struct Place {
      int row, column, bit;
    };
    static constexpr Place kMiser[8] = {{37, 0xDB, 7}, {33, 0xDB, 0}, {33, 0x5D, 0}, {37, 0x5D, 7},
                                        {35, 0xDB, 7}, {35, 0xDB, 0}, {35, 0x5D, 0}, {35, 0x5D, 7}};
    for (int j = 0; j < 8; ++j) {
      Ep1810Word w;
      w.region = kEp1810Miser;
      w.row = std::uint8_t(kMiser[j].row);
      w.column = std::uint8_t(kMiser[j].column);
      w.fuse[std::size_t(kMiser[j].bit)] = std::int32_t(kEp1810MiserStart) + j;
      w.mask = std::uint8_t(1u << kMiser[j].bit);
      words.push_back(w);
    }
  } else {
    static constexpr int kMiserBits[2][4] = {{5, 1, 0, 4}, {6, 2, 3, 7}};  // data bits 2-5
    for (int word = 0; word < 2; ++word) {
      Ep1810Word w;
      w.region = kEp1810Miser;
      w.row = 15;
      w.column = std::uint8_t(0x58 + 128 * word);
      for (int b = 0; b < 4; ++b) w.fuse[std::size_t(2 + b)] = std::int32_t(kEp1810MiserStart) + kMiserBits[word][b];
      w.mask = 0x3C;
      w.tries = 10;
      words.push_back(w);
    }
  }
  for (int j = 0; j < 2; ++j) {
    Ep1810Word w;
    w.region = kEp1810Turbo;
    w.row = std::uint8_t(new_silicon ? 39 : 47);
    w.column = std::uint8_t(new_silicon ? (j == 0 ? 0xDB : 0x5D) : (j == 0 ? 0x58 : 0xD8));
    w.fuse[7] = std::int32_t(kEp1810TurboStart) + j;
    w.mask = 0x80;
    words.push_back(w);
  }
  return words;
}

bool Ep1810Driver::turbo_lock() const { return ep1810_turbo_lock(selection_.typno); }

std::vector<Ep1810Word> Ep1810Driver::order(bool with_turbo) const {
  std::vector<Ep1810Word> words = ep1810_words(class_ == 89 || class_ == 95);
  if (!with_turbo) std::erase_if(words, [](const Ep1810Word& w) { return w.region == kEp1810Turbo; });
  return words;
}

// --- pin steps

void Ep1810Driver::set_row(int row) {
  port_.io.change_shadow(kE1, 0x81, std::uint8_t(row << 1));
  port_.io.write_latch(kE1);
}

void Ep1810Driver::set_column(int column) { port_.io.load_latch(kE0, std::uint8_t(column)); }

// One pulse unit: 0.1 ms for class 95; 0.3 ms for ALTERA types 1-5 and TI type 1;
// 1 ms for the others.
void Ep1810Driver::unit() {
  port::Delays& d = port_.delays;
  const int maker = selection_.mfgno, type = selection_.typno;
  if (class_ == 95) {
    d.dly01m();
  } else if ((maker == kAltera && type >= 1 && type <= 5) || (maker == kTi && type == 1)) {
    d.dly01m();
    d.dly50u();
    d.dly50u();
    d.dly01m();
  } else {
    for (int i = 0; i < 10; ++i) d.dly01m();
  }
}

void Ep1810Driver::pgm_pulse(std::uint8_t data, int units) {
  port_.io.load_latch(kE4, data);
  port_.io.change_shadow(kE1, std::uint8_t(~kPgm), 0);
  port_.io.write_latch(kE1);
  for (int i = 0; i < units; ++i) unit();
  port_.io.change_shadow(kE1, 0xFF, kPgm);
  port_.io.write_latch(kE1);
}

std::uint8_t Ep1810Driver::read_data() {
  port_.io.load_latch(kE4, 0xFF);
  port_.io.change_shadow(kE1, 0xFF, kPgm);
  port_.io.write_latch(kE1);
  port_.io.load_latch(kE9, 0x01);  // the read level on pin 9
  port_.delays.dly01m();
  const std::uint8_t value = port_.lines.read_pins(kE4);
  port_.io.load_latch(kE9, 0x00);
  return value;
}

std::uint8_t Ep1810Driver::read_word(int row, int column) {
  set_row(row);
  set_column(column);
  return read_data();
}

void Ep1810Driver::levels(Ep1810Levels l) {
  port_.pins.setvcc(std::uint16_t(l.vcc));
  port_.pins.setvop(std::uint16_t(l.vop));
}

// VCC on pin 32, 200 ms, pin 9 high, then the programming supply on pin 21.
void Ep1810Driver::power_up(int vop_settle_ms, bool short_first) {
  port::PortState& io = port_.io;
  for (std::uint8_t code : {kE0, kE1, kE4}) io.set_shadow(code, 0);
  io.change_shadow(kE2, 0x01, 0);
  io.change_shadow(kE3, 0x80, 0);
  for (std::uint8_t code = kE0; code <= kE4; ++code) io.write_latch(code);
  io.change_shadow(kE3, 0xFF, 0x80);
  io.change_shadow(kEd, 0xFF, 0x08);
  io.write_latch(kE3);
  io.write_latch(kEd);
  port_.delays.waitms(200);
  io.change_shadow(kE1, 0xFF, kPgm);
  io.write_latch(kE1);
  if (short_first) port_.delays.dly01m();
  else port_.delays.waitms(10);
  io.change_shadow(kEa, 0xFF, 0x10);
  io.change_shadow(kE2, 0xFF, 0x10);
  io.write_latch(kE2);
  port_.delays.dly01m();
  io.write_latch(kEa);
  port_.delays.waitms(std::uint16_t(vop_settle_ms));
}

void Ep1810Driver::power_down() {
  port::PortState& io = port_.io;
  io.change_shadow(kEa, std::uint8_t(~0x10), 0);
  io.change_shadow(kE2, std::uint8_t(~0x10), 0);
  io.write_latch(kEa);
  port_.delays.dly01m();
  io.write_latch(kE2);
  port_.delays.waitms(50);
  io.change_shadow(kE1, std::uint8_t(~kPgm), 0);
  io.write_latch(kE1);
  port_.delays.waitms(50);
  io.set_shadow(kEd, 0);
  io.change_shadow(kE3, std::uint8_t(~0x80), 0);
  io.write_latch(kEd);
  io.write_latch(kE3);
  port_.pins.setvop(0);
  port_.pins.setvhh(0);
  port_.pins.setvcc(0);
  port_.delays.waitms(500);
  port_.pins.initio();
  port_.delays.waitms(400);
}

// --- signature and class

bool Ep1810Driver::sig_check_8889() {
  levels({125, 125});
  power_up(50, true);
  bool found = true;
  for (int r = 10; r <= 14 && found; ++r) found = read_word(r, 0x59) == kSignatureText[r - 10];
  for (int r = 10; r <= 14 && found; ++r) {
    const std::uint8_t v = read_word(r, 0xD9);
    if (v == kSignature88[r - 10]) class_ = 88;
    else if (v == kSignature89[r - 10]) class_ = 89;
    else found = false;
  }
  power_down();
  return found;
}

bool Ep1810Driver::sig_check_95() {
  levels({125, 100});
  port_.delays.waitms(200);
  power_up(50, true);
  std::uint8_t bytes[10];
  for (int i = 0; i < 10; ++i) bytes[i] = read_word(10 + i % 5, i < 5 ? 0x59 : 0xD9);
  power_down();
  return std::equal(bytes, bytes + 8, kSignature95) && bytes[8] >= 0xF3 && bytes[8] <= 0xF5 && bytes[9] == 0xDF;
}

bool Ep1810Driver::classify(bool for_security) {
  class_ = 0;
  const int maker = selection_.mfgno, type = selection_.typno;
  if (maker == kAltera && sig_check_95()) class_ = 95;
  if (maker == kAltera && type >= 1 && type <= 5 && class_ != 95) {
    if (!sig_check_8889()) {
      class_ = 0;
      return false;
    }
  } else if (maker == kTi && type == 1 && !for_security) {
    class_ = 89;
  }
  return true;
}

// --- program

std::uint8_t Ep1810Driver::word_data(const Ep1810Word& w, std::span<const std::uint8_t> image) const {
  std::uint8_t data = 0;
  for (int b = 0; b < 8; ++b) {
    const std::int32_t f = w.fuse[std::size_t(b)];
    if (f >= 0 && blown(image, std::uint32_t(f))) data = std::uint8_t(data | 1u << b);
  }
  return data;
}

void Ep1810Driver::fail_at(std::uint32_t fuse, int region) {
  failure_ = {};
  failure_.err_fuse = fuse;
  switch (region) {
    case kEp1810Array:
      failure_.err_pos = fuse / 88;
      failure_.err_sub = fuse % 88;
      break;
    case kEp1810Architecture:
      failure_.err_pos = (fuse - kEp1810ArchitectureStart) / 5 + 1;
      failure_.err_sub = (fuse - kEp1810ArchitectureStart) % 5;
      break;
    case kEp1810Miser: failure_.err_pos = fuse - kEp1810MiserStart; break;
    default: failure_.err_pos = fuse - kEp1810TurboStart; break;
  }
}

// Up to N - 1 pulses of one unit until the word reads back, then the over-programming
// (class 89: as many one-unit pulses again; the others: one pulse of 3a units) and a
// last read. Only a word that never read back fails here.
int Ep1810Driver::program_word(const Ep1810Word& w, std::uint8_t data) {
  set_row(w.row);
  set_column(w.column);
  port::Delays& d = port_.delays;
  const cpld_kit::WordProgramResult r = cpld_kit::program_until_read_back(
      data, {w.tries - 1, w.mask, 0, 0},
      [&] {
        d.waitms(2);
        pgm_pulse(data, 1);
        d.dly02m();
      },
      [&] { return std::uint32_t(read_data()); });
  const int a = r.ok ? r.pulses : w.tries;
  d.waitms(2);
  if (class_ == 89) {
    if (r.ok)
      for (int i = 0; i < a; ++i) {
        pgm_pulse(data, 1);
        d.waitms(2);
      }
  } else {
    pgm_pulse(data, 3 * a);
    d.dly02m();
  }
  const std::uint8_t differ = std::uint8_t((read_data() ^ data) & w.mask);
  if (differ == 0 || r.ok) return 0;
  for (int b = 0; b < 8; ++b)
    if ((differ >> b & 1) && w.fuse[std::size_t(b)] >= 0) {
      fail_at(std::uint32_t(w.fuse[std::size_t(b)]), w.region);
      return w.region;
    }
  return w.region;
}

int Ep1810Driver::progop(std::span<const std::uint8_t> work) {
  if (!classify(false)) return kEp1810WrongDevice;
  const ClassLevels& c = levels_of(class_);
  const std::vector<Ep1810Word> words = order(!turbo_lock());
  for (int j = 0; j < c.passes; ++j) {
    levels(j == 0 ? c.program : c.later_passes);
    power_up(100, false);
    if (class_ == 89 && j > 0) {
      for (int code = 128; code <= (j % 2 ? 175 : 182); ++code) {
        port_.pins.setvcc(std::uint16_t(code));
        port_.delays.waitms(3);
      }
      port_.delays.waitms(50);
    }
    int errors = 0;
    const bool verify_pass = j % 2 == 1;
    for (const Ep1810Word& w : words) {
      const std::uint8_t data = word_data(w, work);
      if (!verify_pass) {
        if (const int code = program_word(w, data)) {
          power_down();
          return code;
        }
        continue;
      }
      set_row(w.row);
      set_column(w.column);
      port_.delays.waitms(2);
      if (((read_data() ^ data) & w.mask) != 0) ++errors;
    }
    power_down();
    if (errors >= 16) return kEp1810PassFailed;
    if (verify_pass && errors == 0) return 0;
    if (j == 3 && errors) return kEp1810PassFailed;
    port_.delays.waitms(500);
  }
  power_down();
  return 0;
}

// --- read, verify, blank check

int Ep1810Driver::readop(int level, std::span<std::uint8_t> work) {
  if (!classify(false)) return kEp1810WrongDevice;
  const ClassLevels& c = levels_of(class_);
  Ep1810Levels l = c.read;
  if (class_ == 89 && selection_.mfgno == kTi && selection_.typno == 1) l.vop = 138;
  if (level == 2) l.vcc = c.verify_vcc;
  levels(l);
  power_up(100, false);
  for (const Ep1810Word& w : order(true)) {
    const std::uint8_t v = read_word(w.row, w.column);
    for (int b = 0; b < 8; ++b)
      if (w.fuse[std::size_t(b)] >= 0 && (w.mask >> b & 1)) set_fuse(work, std::uint32_t(w.fuse[std::size_t(b)]), v >> b & 1);
  }
  power_down();
  return 0;
}

int Ep1810Driver::compare(std::span<const std::uint8_t> work, std::span<const std::uint8_t> buffer, bool blank) {
  for (std::uint32_t f = 0; f < kEp1810Total; ++f) {
    const int region = f < kEp1810ArchitectureStart ? kEp1810Array
                       : f < kEp1810MiserStart      ? kEp1810Architecture
                       : f < kEp1810TurboStart      ? kEp1810Miser
                                                    : kEp1810Turbo;
    const bool want = region == kEp1810Turbo && turbo_lock() ? true : !blank && blown(buffer, f);
    if (blown(work, f) == want) continue;
    fail_at(f, region);
    return region == kEp1810Turbo && blank && turbo_lock() ? kEp1810WrongDevice : region;
  }
  return 0;
}

int Ep1810Driver::verifyop(std::span<std::uint8_t> work, std::span<const std::uint8_t> buffer) {
  if (const int r = readop(2, work)) return r;
  return compare(work, buffer, false);
}

int Ep1810Driver::blankop(std::span<std::uint8_t> work) {
  if (const int r = readop(1, work)) return r;
  return compare(work, {}, true);
}

// --- security

int Ep1810Driver::secure() {
  if (!classify(true)) return kEp1810WrongDevice;
  const ClassLevels& c = levels_of(class_);
  levels(c.security);
  power_up(200, true);
  const bool new_silicon = class_ == 89 || class_ == 95;
  set_row(new_silicon ? 40 : 47);
  set_column(new_silicon ? 0x5D : 0xD8);
  port::Delays& d = port_.delays;
  const cpld_kit::WordProgramResult r = cpld_kit::program_until_read_back(
      0x01, {c.security_tries, 0x01, 0, 0},
      [&] {
        d.waitms(2);
        pgm_pulse(0x01, 1);
        d.dly01m();
      },
      [&] { return std::uint32_t(read_data()); });
  const int failed_attempts = r.ok ? r.pulses - 1 : c.security_tries;
  d.waitms(2);
  if (class_ == 89) {
    if (r.ok)
      for (int i = 0; i < failed_attempts; ++i) {
        pgm_pulse(0x01, 1);
        d.waitms(2);
      }
  } else if (failed_attempts > 0) {
    // No pulse when the first attempt took: a strobe of no length is no pulse the part takes.
    pgm_pulse(0x01, 3 * failed_attempts);
    d.dly01m();
  }
  const bool set = read_data() & 0x01;
  power_down();
  return !r.ok && !set ? 1 : 0;
}

}  // namespace epld
