#include "mapl/driver.hpp"

#include <algorithm>

namespace mapl {

namespace {

using port::LatchLine;

constexpr LatchLine kVopPin{0xE1, 0x01}, kStrobe{0xE1, 0x02}, kData{0xE1, 0x04}, kArrayMode{0xE1, 0x08},
    kEnable{0xE1, 0x20};
constexpr LatchLine kClock{0xE4, 0x02}, kDataOut{0xE4, 0x04};
constexpr LatchLine kVopSwitch{0xE9, 0x01}, kVccSwitch{0xED, 0x08}, kVccTtl{0xE3, 0x80};
constexpr std::uint8_t kOther1 = 0xF7;
constexpr int kVopRead = 120;

port::LineSet whole(std::array<std::uint8_t, 5> keep, std::array<std::uint8_t, 5> set) {
  port::LineSet s;
  s.keep = keep;
  s.set = set;
  s.writes = 0x1E;  // E1 to E4
  return s;
}

bool one(std::span<const std::uint8_t> image, std::uint32_t fuse) { return fuse < image.size() && image[fuse] == '1'; }

}  // namespace

Load row_load(int type, int block, int row) {
  const Regions r = regions(type);
  Load load;
  const auto array_fuse = [&](int pt_row, int column) { return std::uint32_t(1792 * block + 112 * pt_row + column); };
  if (row == kUesRow) {
    load.assign(54, std::nullopt);
    for (int j = 0; j < 16; ++j) load.push_back(r.ues.start + std::uint32_t(16 * block + j));
    load.push_back(std::nullopt);
    return load;
  }
  for (int i = 0; i < 54; ++i)
    load.push_back(row < 16 ? std::optional<std::uint32_t>(array_fuse(row, 111 - i)) : std::nullopt);
  for (int j = 0; j < 16; ++j) load.push_back(array_fuse(j, row));
  if (block >= 4 && r.global.size() > 0) load.push_back(r.global.start + std::uint32_t(58 * (block - 4) + row));
  else load.push_back(std::nullopt);
  return load;
}

Load arch_load(int type, int n) {
  const std::uint32_t a = regions(type).arch.start;
  Load load;
  const auto down = [&](std::uint32_t high, std::uint32_t low) {
    for (std::uint32_t f = high + 1; f-- > low;) load.push_back(f);
  };
  if (n <= 2) {
    down(a + 27 * std::uint32_t(n) + 26, a + 27 * std::uint32_t(n));
  } else if (n == 3) {
    down(a + 104, a + 81);
  } else if (type == kMapl128) {
    down(a + 16 * std::uint32_t(n) + 56, a + 16 * std::uint32_t(n) + 41);
  } else {
    down(a + 24 * std::uint32_t(n) + 32, a + 24 * std::uint32_t(n) + 9);
  }
  load.resize(kArchBits, std::nullopt);
  return load;
}

std::vector<std::pair<int, int>> row_order() {
  std::vector<std::pair<int, int>> order;
  const std::pair<int, int> groups[] = {{0, 15}, {16, 57}, {kUesRow, kUesRow}};
  for (const auto& [first, last] : groups)
    for (int block = 0; block < 8; ++block)
      for (int row = first; row <= last; ++row) order.emplace_back(block, row);
  return order;
}

MaplDriver::MaplDriver(port::Port& port, int type)
    : port_(port), type_(type), chain_(port.lines, {kData, kClock, kDataOut, true, false}) {}

void MaplDriver::rest() {
  port_.lines.apply(whole({0xFF, 0x00, 0x08, 0x00, 0x00}, {0, 0, 0, 0, 0}));
}

void MaplDriver::all_high() { port_.lines.apply(whole({0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {0, 0xE0, 0xF7, 0x07, 0x0E})); }

void MaplDriver::all_low() { port_.lines.apply(whole({0xFF, 0x00, 0x08, 0xF8, 0xF5}, {0, 0, 0, 0, 0})); }

void MaplDriver::vop(bool on) {
  line(kVopPin, on);
  line(kVopSwitch, on);
}

void MaplDriver::vcc_on_mapl() {
  port_.lines.stage(kVccSwitch, true);
  port_.lines.stage(kVccTtl, true);
  port_.io.change_shadow(kOther1, 0x3F, 0x80);
  port_.io.write_latch(kOther1);
  port_.lines.write(kVccTtl);
  port_.lines.write(kVccSwitch);
  const int top = port_.io.is_tm300 ? 131 : 127;
  for (int code = 51; code <= top; code += 2) port_.pins.setvcc(std::uint16_t(code));
}

void MaplDriver::vop_ramp() {
  const int top = variant_b_ ? 165 : 157;
  for (int code = 121; code <= top; ++code) port_.pins.setvop(std::uint16_t(code));
}

void MaplDriver::shift_field(int value, int bits) {
  chain_.shift_value(std::uint64_t(value), bits, cpld_shift::BitOrder::MsbFirst);
}

void MaplDriver::pgm_pulse_mapl(int ms) {
  line(kEnable, true);
  port_.delays.dly01m();
  line(kStrobe, false);
  waitms(ms);
  line(kStrobe, true);
  port_.delays.dly01m();
  line(kEnable, false);
}

void MaplDriver::load_strobe() {
  line(kStrobe, false);
  line(kStrobe, true);
}

void MaplDriver::array_mode_on() {
  waitms(10);
  line(kArrayMode, true);
  port_.delays.dly01m();
}

int MaplDriver::dev_check_mapl() {
  rest();
  vcc_on_mapl();
  waitms(200);
  port_.pins.setvop(kVopRead);
  all_high();
  line(kStrobe, true);
  line(kArrayMode, true);
  waitms(100);
  port_.delays.dly01m();
  vop(true);
  all_low();
  array_mode_on();
  std::array<std::vector<bool>, 2> reads;
  for (int block = 0; block < 2; ++block) {
    shift_field(kSignatureRow, 6);
    shift_field(block, 3);
    shift_field(0, 5);
    load_strobe();
    chain_.read_bits(kRowReadBits, [&](int, bool bit) { reads[std::size_t(block)].push_back(bit); });
  }
  // Positions 69-62 and 61-54, bit 0 first.
  const auto byte = [](const std::vector<bool>& bits, int highest) {
    unsigned v = 0;
    for (int b = 0; b < 8; ++b) v |= unsigned(bits[std::size_t(highest - b)]) << b;
    return v;
  };
  const unsigned device = byte(reads[1], 69), maker = byte(reads[1], 61), algorithm = byte(reads[0], 61) & 0x7F;
  const unsigned expected = type_ == kMapl128 ? 0x28u : type_ == kMapl144 ? 0x44u : 0x100u;
  if (maker == 0x8F && device == expected) {
    if (algorithm <= 1) {
      variant_b_ = algorithm == 1;
      return kOk;
    }
    if (notice) notice("Algorithm error");
    power_down_mapl();
    return kRefused;
  }
  power_down_mapl();
  if (!quiet && notice) {
    if (maker == 0x8F) notice("Device error");
    else if (device == expected) notice("Manufacturer's ID error");
    else notice("Manufacturer's ID & Device error");
  }
  return kRefused;
}

void MaplDriver::power_down_mapl() {
  line(kStrobe, true);
  line(kArrayMode, true);
  all_high();
  line(kData, false);
  port_.delays.dly01m();
  vop(false);
  waitms(20);
  line(kStrobe, false);
  line(kArrayMode, false);
  port_.delays.dly01m();
  port_.lines.load(0xED, 0);
  port_.lines.load(0xEE, 0);
  port_.pins.setvcc(0);
  waitms(200);
  port_.pins.setvop(0);
  port_.pins.setvhh(0);
  port_.pins.setvcc(0);
  waitms(500);
  port_.pins.initio();
}

void MaplDriver::shift_load(const Load& load, std::span<const std::uint8_t> image) {
  chain_.shift_bits(int(load.size()), [&](int i) {
    const std::optional<std::uint32_t>& f = load[std::size_t(i)];
    return !f || one(image, *f);
  });
}

void MaplDriver::read_into(const Load& load, int bits, std::span<std::uint8_t> work) {
  load_strobe();
  chain_.read_bits(bits, [&](int i, bool bit) {
    if (std::size_t(i) >= load.size()) return;
    const std::optional<std::uint32_t>& f = load[std::size_t(i)];
    if (f && *f < work.size()) work[*f] = bit ? '1' : '0';
  });
}

int MaplDriver::progop_mapl(std::span<const std::uint8_t> image) {
  if (dev_check_mapl() != kOk) return kRefused;
  vop_ramp();
  array_mode_on();
  shift_field(kEraseMode, 5);
  pgm_pulse_mapl(50);
  waitms(10);
  all_high();
  line(kStrobe, true);
  line(kArrayMode, true);
  port_.delays.dly01m();
  vop(false);
  port_.pins.setvop(kVopRead);
  waitms(10);
  vop(true);
  vop_ramp();
  all_low();
  array_mode_on();
  for (const auto& [block, row] : row_order()) {
    shift_load(row_load(type_, block, row), image);
    shift_field(row, 6);
    shift_field(block, 3);
    shift_field(0, 5);
    pgm_pulse_mapl(pulse_ms());
  }
  line(kArrayMode, false);
  port_.delays.dly01m();
  for (int n = 0; n < 6; ++n) {
    shift_load(arch_load(type_, n), image);
    shift_field(n, 3);
    shift_field(0, 5);
    pgm_pulse_mapl(pulse_ms());
  }
  power_down_mapl();
  return kOk;
}

int MaplDriver::readop_mapl(std::span<std::uint8_t> work) {
  if (dev_check_mapl() != kOk) return kRefused;
  vop_ramp();
  array_mode_on();
  for (const auto& [block, row] : row_order()) {
    shift_field(row, 6);
    shift_field(block, 3);
    shift_field(0, 5);
    read_into(row_load(type_, block, row), kRowReadBits, work);
  }
  line(kArrayMode, false);
  port_.delays.dly01m();
  for (int n = 0; n < 6; ++n) {
    shift_field(n, 3);
    shift_field(0, 5);
    read_into(arch_load(type_, n), kArchReadBits, work);
  }
  power_down_mapl();
  return kOk;
}

int MaplDriver::compare(std::span<const std::uint8_t> want, std::span<const std::uint8_t> got) {
  const Regions r = regions(type_);
  const auto differs = [&](std::uint32_t f) {
    const bool w = f < want.size() ? want[f] == '1' : true;
    return w != one(got, f);
  };
  for (std::uint32_t f = r.array.start; f < r.array.end(); ++f) {
    if (!differs(f)) continue;
    failure_ = {int(f / 112), int(f % 112)};
    return kArrayError;
  }
  const std::pair<const Region*, int> rest_regions[] = {{&r.global, kGlobalError}, {&r.arch, kArchError}, {&r.ues, kUesError}};
  for (const auto& [region, code] : rest_regions) {
    for (std::uint32_t f = region->start; f < region->end(); ++f) {
      if (!differs(f)) continue;
      failure_ = {int(f - region->start), 0};
      return code;
    }
  }
  return kOk;
}

int MaplDriver::verifyop_mapl(std::span<const std::uint8_t> image, std::span<std::uint8_t> work) {
  if (readop_mapl(work) != kOk) return kRefused;
  return compare(image, work);
}

int MaplDriver::blankop_mapl(std::span<std::uint8_t> work) {
  if (readop_mapl(work) != kOk) return kRefused;
  return compare({}, work);
}

int MaplDriver::secure_mapl() {
  if (dev_check_mapl() != kOk) return kRefused;
  vop_ramp();
  array_mode_on();
  shift_field(kSecurityRow, 6);
  shift_field(0, 3);
  shift_field(0, 5);
  pgm_pulse_mapl(pulse_ms());
  power_down_mapl();
  return kOk;
}

int MaplDriver::eraseop_mapl() {
  if (dev_check_mapl() != kOk) return kRefused;
  vop_ramp();
  array_mode_on();
  shift_field(kEraseMode, 5);
  pgm_pulse_mapl(50);
  power_down_mapl();
  return kOk;
}

}  // namespace mapl
