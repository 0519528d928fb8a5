#include "cy7c330/driver.hpp"

namespace cy7c330 {

namespace {

using port::LatchLine;

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE3 = 0xE3, kE4 = 0xE4, kVccEnable2 = 0xEE;
// Byte-wide types: the program pulse is VHH on pin 13, whose TTL line low is the read
// strobe; VHH on pin 14 holds the programming mode, VHH on pin 25 reads and blows the
// security fuse; pin 15 (E1 bit 6) tells the security fuse.
constexpr LatchLine kPin13 = port::ttl_pin(13), kPin14 = port::ttl_pin(14), kPin25 = port::ttl_pin(25);
constexpr LatchLine kSecurityLine = port::ttl_pin(15);
// CY7B333B: VHH on pin 16; the register strobe E1 bit 6; E0 bits 0 and 7 select the
// register; the program pulse E4 bit 3 low with E3 bit 5 high around it; the read
// strobe E3 bit 4 low, the fuse on E4 bit 1.
constexpr LatchLine kPin16 = port::ttl_pin(16), kRegisterStrobe = port::ttl_line(1, 0x40);
constexpr LatchLine kSelectRow = port::ttl_line(0, 0x01), kSelectGroup = port::ttl_line(0, 0x80);
constexpr LatchLine kProgramEnable = port::ttl_line(3, 0x20), kProgramPulse = port::ttl_line(4, 0x08);
constexpr LatchLine kReadStrobe = port::ttl_line(3, 0x10);
constexpr std::uint16_t kVcc = 125, kVhh = 212, kVhh333 = 159;
constexpr int kTries = 5;

cpld_kit::Field byte_field(int group) { return {cpld_kit::byte_lines(group, 0, 8), {std::uint8_t(kE0 + group)}, {std::uint8_t(kE0 + group)}}; }

cpld_kit::WordBusLines byte_wide_lines() {
  cpld_kit::WordBusLines m;
  m.address = byte_field(3);
  m.data = byte_field(0);
  m.mode = byte_field(4);
  m.program = {port::vhh_switch(kPin13), true};
  m.read = {kPin13, false};
  return m;
}

// The CY7B333B's 6-bit register bus: E3 bits 0-3, E1 bit 5, E4 bit 0.
cpld_kit::Field register_bus() {
  cpld_kit::Field f;
  f.lines = cpld_kit::byte_lines(3, 0, 4);
  f.lines.push_back({4, port::ttl_line(1, 0x20)});
  f.lines.push_back({5, port::ttl_line(4, 0x01)});
  f.writes = {kE3, kE1, kE4};
  return f;
}

bool fuse_set(std::span<const std::uint8_t> fuses, std::int32_t n) {
  return n >= 0 && std::size_t(n) < fuses.size() && fuses[std::size_t(n)] == std::uint8_t(kBlown);
}
void store(std::span<std::uint8_t> fuses, std::int32_t n, bool blown) {
  if (n >= 0 && std::size_t(n) < fuses.size()) fuses[std::size_t(n)] = std::uint8_t(blown ? kBlown : kIntact);
}

}  // namespace

Cy33xDriver::Cy33xDriver(port::Port& port, int type)
    : port_(port), type_(type), bus_(port.lines, port.delays, byte_wide_lines()), words_(byte_words(type)) {}

void Cy33xDriver::select(int type) {
  if (type == type_) return;
  type_ = type;
  words_ = byte_words(type);
}

void Cy33xDriver::whole(int group, std::uint8_t value) {
  port::LineSet s;
  s.keep[std::size_t(group)] = 0;
  s.set[std::size_t(group)] = value;
  s.writes = std::uint8_t(1u << group);
  port_.lines.apply(s);
}

void Cy33xDriver::supply_on(std::uint8_t e1_high) {
  port::LineSet s;
  s.keep[1] = 0x0F;
  s.set[1] = e1_high;
  s.writes = 0x02;
  port_.lines.apply(s);
  port_.pins.setvcc(kVcc);
  port_.pins.setvhh(kVhh);
  port_.lines.load(kVccEnable2, 0x04);
  wait(200);
}

void Cy33xDriver::power_up() {
  port::LatchLines& l = port_.lines;
  if (bit_path()) {
    l.lower(port::ttl_line(0, 0x20));
    l.lower(kRegisterStrobe);
    l.lower(kProgramEnable);
    port_.pins.setvcc(kVcc);
    port_.pins.setvhh(kVhh333);
    l.load(kVccEnable2, 0x04);
    wait(200);
    l.raise(kPin16);
    l.raise(port::vhh_switch(kPin16));
  } else {
    supply_on(0x10);
    l.raise(kPin14);
    l.raise(port::vhh_switch(kPin14));
  }
  wait(200);
}

void Cy33xDriver::cy_powerdown() {
  port::LatchLines& l = port_.lines;
  if (bit_path()) {
    l.lower(port::vhh_switch(kPin16));
  } else {
    l.lower(port::vhh_switch(kPin14));
    l.lower(kPin14);
  }
  wait(200);
  l.load(kVccEnable2, 0x00);
  wait(200);
  port_.pins.setvhh(0);
  port_.pins.setvcc(0);
  port_.pins.setvop(0);
  wait(500);
  port_.pins.initio();
}

// --- byte-wide path

void Cy33xDriver::word_at(const Word& w) {
  bus_.address(w.column);
  bus_.mode(w.code);
}

void Cy33xDriver::prog_byte(int n, std::uint8_t data) {
  bus_.write(data);
  port_.delays.dly01m();
  bus_.level(bus_.map().program, true);
  for (int i = 0; i < (n + 1) * 2; ++i) port_.delays.dly01m();
  bus_.level(bus_.map().program, false);
  pulse_units += std::uint64_t(n + 1) * 2;
  port_.delays.dly01m();
  port_.delays.dly01m();
}

std::uint8_t Cy33xDriver::read_byte() {
  bus_.write(0xFF);
  bus_.level(bus_.map().read, true);
  port_.delays.dly01m();
  const auto value = std::uint8_t(bus_.get(bus_.map().data));
  bus_.level(bus_.map().read, false);
  port_.delays.dly01m();
  return std::uint8_t(~value);
}

int Cy33xDriver::program_word(const Word& w, std::uint8_t data) {
  const std::uint8_t mask = w.mask();
  cpld_kit::WordProgramRule rule;
  rule.try_limit = kTries;
  rule.mask = mask;
  cpld_kit::WordProgramResult r = cpld_kit::program_until_read_back(
      data, rule, [&] { prog_byte(1, data); }, [&] { return read_byte(); });
  const auto differs = [&](std::uint8_t read) { return std::uint8_t((read ^ data) & mask); };
  if (!r.ok) {
    std::uint8_t read = read_byte();
    // A single-bit word fails only when two more reads both differ.
    if (w.phase == WordPhase::Single && differs(read)) read = read_byte();
    r.read = read;
    r.ok = differs(read) == 0;
  }
  if (!r.ok) {
    const std::uint8_t bad = differs(std::uint8_t(r.read));
    int bit = 0;
    while (!(bad >> bit & 1)) ++bit;
    failed = w.where[std::size_t(bit)];
    return w.failure_code;
  }
  prog_byte(w.over_factor * r.pulses, data);
  return kOk;
}

// --- bit path

int Cy33xDriver::column_code(int k) { return k < 14 ? k : k < 26 ? k + 18 : 85 - k; }

void Cy33xDriver::set_register(Register r, int value) {
  port::LatchLines& l = port_.lines;
  l.stage(kSelectRow, r == Register::Row);
  l.stage(kSelectGroup, r == Register::Group);
  l.write(kSelectRow);
  bus_.put(register_bus(), std::uint32_t(value));
  l.pulse(kRegisterStrobe, true);
}

void Cy33xDriver::bit_pulse() {
  port::LatchLines& l = port_.lines;
  l.raise(kProgramEnable);
  l.lower(kProgramPulse);
  port_.delays.dly50u();
  l.raise(kProgramPulse);
  l.lower(kProgramEnable);
  ++pulse_units;
}

bool Cy33xDriver::read_bit() {
  port::LatchLines& l = port_.lines;
  l.lower(kReadStrobe);
  const bool bit = l.read(port::ttl_line(4, 0x02));
  l.raise(kReadStrobe);
  return bit;
}

// Every fuse of the CY7B333B with its group and row registers set: visit(fuse, column
// code, where, failure code) sets the column itself; false from it ends the walk.
template <class Visit>
bool Cy33xDriver::walk_bits(Visit visit) {
  const auto row_of_group = [&](int group, int row_register, int row) {
    set_register(Register::Group, group);
    set_register(Register::Row, row_register);
    for (int k = 0; k < 50; ++k)
      if (!visit(row * 50 + k, column_code(k), Position{row, k}, kArrayFuse)) return false;
    return true;
  };
  for (int i = 0; i < 16; ++i) {
    for (int j = 0; j < 8; ++j)
      if (!row_of_group(i, j, 9 * i + j)) return false;
    if (!row_of_group(i, 9, 9 * i + 8)) return false;
  }
  if (!row_of_group(11, 8, 144) || !row_of_group(3, 8, 145)) return false;
  const std::uint32_t first = geometry(type_).array();
  for (int i = 0; i < 16; ++i) {
    set_register(Register::Group, i);
    for (int j = 0; j < 5; ++j) {
      set_register(Register::Row, j);
      if (!visit(int(first) + 5 * i + j, 61, Position{i, j}, kArchFuse)) return false;
    }
  }
  return true;
}

// --- operations

int Cy33xDriver::progop(std::span<const std::uint8_t> fuses) {
  failed = {};
  power_up();
  int result = kOk;
  if (bit_path()) {
    walk_bits([&](int fuse, int code, Position where, int failure) {
      if (!fuse_set(fuses, fuse)) return true;
      set_register(Register::Column, code);
      bit_pulse();
      if (read_bit()) return true;
      failed = where;
      result = failure;
      return false;
    });
  } else {
    for (const Word& w : words_) {
      std::uint8_t data = 0;
      for (int b = 0; b < 8; ++b)
        if (fuse_set(fuses, w.fuse[std::size_t(b)])) data = std::uint8_t(data | 1u << b);
      if (w.phase == WordPhase::Miser && (w.code & 31) <= 18 && data == 0) continue;
      word_at(w);
      result = program_word(w, data);
      if (result != kOk) break;
    }
  }
  cy_powerdown();
  return result;
}

int Cy33xDriver::readop(std::span<std::uint8_t> fuses) {
  power_up();
  if (bit_path()) {
    walk_bits([&](int fuse, int code, Position, int) {
      set_register(Register::Column, code);
      store(fuses, fuse, read_bit());
      return true;
    });
  } else {
    for (const Word& w : words_) {
      word_at(w);
      const std::uint8_t read = read_byte();
      for (int b = 0; b < 8; ++b)
        if (w.fuse[std::size_t(b)] != kNoFuse) store(fuses, w.fuse[std::size_t(b)], read >> b & 1);
    }
  }
  cy_powerdown();
  return kOk;
}

int Cy33xDriver::verifyop(std::span<const std::uint8_t> fuses, std::span<std::uint8_t> work) {
  readop(work);
  return compare(fuses, work, false);
}

int Cy33xDriver::blankop(std::span<std::uint8_t> work) {
  readop(work);
  return compare({}, work, true);
}

int Cy33xDriver::compare(std::span<const std::uint8_t> expected, std::span<const std::uint8_t> work, bool blank) {
  const Geometry g = geometry(type_);
  const auto differs = [&](std::uint32_t n) {
    const bool is = fuse_set(work, std::int32_t(n));
    return blank ? is : is != fuse_set(expected, std::int32_t(n));
  };
  const auto fail = [&](int code, int first, int second) {
    failed = {first, second};
    return code;
  };
  for (std::uint32_t r = 0; r < g.rows; ++r)
    for (std::uint32_t c = 0; c < g.cols; ++c)
      if (differs(r * g.cols + c)) return fail(kArrayFuse, int(r), int(c));
  const std::uint32_t a = g.array();
  const Kind kind = kind_of(type_);
  // A group of `count` fuses from `first`, told as (index, digit_base + fuse index).
  const auto group = [&](std::uint32_t first, int count, int index, int digit_base, int code) -> int {
    for (int k = 0; k < count; ++k)
      if (differs(first + std::uint32_t(k))) return fail(code, index, digit_base + k);
    return kOk;
  };
  int result = kOk;
  switch (kind) {
    case Kind::Cy7c330:
    case Kind::Cy7c331: {
      const bool c330 = kind == Kind::Cy7c330;
      const int even = c330 ? 4 : 3, odd = c330 ? 3 : 2;
      for (int p = 0; p < 6 && result == kOk; ++p) {
        const std::uint32_t first = a + std::uint32_t(p * (even + odd));
        result = group(first, even, 2 * p, 0, kArchCompare);
        if (result == kOk) result = group(first + std::uint32_t(even), odd, 2 * p + 1, 0, kArchCompare);
      }
      for (int i = 0; c330 && i < 12 && result == kOk; ++i)
        if (differs(a + 42 + std::uint32_t(i))) result = fail(kArchCompare, i, 4);
      break;
    }
    case Kind::Cy7c332: {
      std::uint32_t n = a;
      for (int t = 0; t < 13 && result == kOk; ++t) {
        const int count = t < 2 ? 3 : 4;
        for (int k = 0; k < count && result == kOk; ++k, ++n)
          if (differs(n)) result = fail(kArchCompare, t, t < 2 && k == 2 ? 3 : k);
      }
      for (int t = 0; t < 12 && result == kOk; ++t, n += 5) result = group(n, 5, t, 4, kArchCompare);
      for (std::uint32_t i = 0; i < g.miserbits && result == kOk; ++i)
        if (differs(g.miser() + i)) result = fail(kArrayFuse, int(i), -1);
      break;
    }
    case Kind::Cy7b333b:
      for (int m = 0; m < 16 && result == kOk; ++m) result = group(a + 5 * std::uint32_t(m), 5, m, 0, kArchFuse);
      break;
  }
  return result;
}

int Cy33xDriver::security_test() {
  port::LatchLines& l = port_.lines;
  bool blown = false;
  if (bit_path()) {
    power_up();
    set_register(Register::Group, 0);
    set_register(Register::Row, 0);
    set_register(Register::Column, 63);
    blown = read_bit();
  } else {
    supply_on(0x40);
    l.raise(kPin25);
    l.raise(port::vhh_switch(kPin25));
    wait(40);
    blown = !l.read(kSecurityLine);
    l.lower(port::vhh_switch(kPin25));
    whole(3, 0x00);
  }
  cy_powerdown();
  return blown ? kOk : kSecurityFailed;
}

int Cy33xDriver::securityop() {
  port::LatchLines& l = port_.lines;
  if (bit_path()) {
    power_up();
    set_register(Register::Group, 0);
    set_register(Register::Row, 0);
    set_register(Register::Column, 63);
    bit_pulse();
    const bool blown = read_bit();
    cy_powerdown();
    return blown ? kOk : kSecurityFailed;
  }
  supply_on(0x00);
  l.raise(kPin13);
  port_.delays.dly05m();
  l.raise(kPin14);
  l.raise(port::vhh_switch(kPin14));
  port_.delays.dly05m();
  l.raise(kPin25);
  l.raise(port::vhh_switch(kPin25));
  port_.delays.dly05m();
  l.raise(port::vhh_switch(kPin13));
  wait(43);
  l.lower(port::vhh_switch(kPin13));
  port_.delays.dly05m();
  l.lower(port::vhh_switch(kPin25));
  l.lower(kPin25);
  port_.delays.dly05m();
  l.lower(kPin13);
  cy_powerdown();
  return security_test();
}

}  // namespace cy7c330
