#include "cy7c370/driver.hpp"

#include <array>

namespace cy7c370 {

namespace {

using port::LatchLine;

constexpr std::uint8_t kE0 = 0xE0, kVopEnable = 0xEA, kVccEnable = 0xED, kVhhEnable3 = 0xF3;
constexpr LatchLine kRowLatch = port::ttl_line(3, 0x01), kColumnLatch = port::ttl_line(3, 0x02);
constexpr LatchLine kPulse = port::ttl_line(3, 0x10), kReadEnable = port::ttl_line(3, 0x20);
constexpr LatchLine kVhh31{kVhhEnable3, 0x40}, kVhh32{kVhhEnable3, 0x80};
constexpr std::uint8_t kModeId = 0x1, kModeErase = 0x4, kModeProg = 0xF, kModeRead = 0xC;
constexpr int kUserIdRow = 124, kCounterRowLow = 124, kCounterRowHigh = 125, kSecurityRow = 127;

using cpld_kit::FuseBits;

bool fuse_of(std::span<const std::uint8_t> map, std::uint32_t n) { return n / 8 < map.size() && (map[n / 8] >> (n % 8) & 1); }

}  // namespace

void Cy37xDriver::e4_mode(std::uint8_t nibble) {
  port::LineSet s;
  s.keep[4] = 0xF0;
  s.set[4] = nibble;
  s.writes = 0x10;
  port_.lines.apply(s);
}

void Cy37xDriver::power_down_37x() {
  port_.lines.load(kVopEnable, 0);
  waitms(100);
  port_.lines.load(kVhhEnable3, 0);
  port_.pins.setvhh(0);
  port_.pins.setvop(0);
  waitms(100);
  port_.lines.load(kVccEnable, 0);
  port_.pins.setvcc(0);
  waitms(500);
  port_.pins.initio();
}

std::uint8_t Cy37xDriver::read_id() {
  port::LatchLines& l = port_.lines;
  l.lower(kReadEnable);
  port::LineSet s;
  s.keep[0] = 0;
  s.set[0] = 0xFF;
  s.writes = 0x01;
  l.apply(s);
  const std::uint8_t id = l.read_pins(kE0);
  l.raise(kReadEnable);
  return id;
}

void Cy37xDriver::power_on_id_mode(std::uint16_t settle_ms) {
  port_.pins.setvcc(126);
  port_.pins.setvhh(83);
  port_.pins.setvop(120);
  waitms(settle_ms);
  port_.lines.raise({kVccEnable, 0x01});
  waitms(100);
  port_.lines.load(kVopEnable, 0x10);
  waitms(100);
  e4_mode(kModeId);
}

int Cy37xDriver::power_up_id_37x() {
  power_on_id_mode(200);
  const std::uint8_t id = read_id();
  if (state_.id_check_disabled || id >> 4 == device_class()) return kOk;
  power_down_37x();
  return kIdError;
}

void Cy37xDriver::mode_prog_37x() {
  e4_mode(kModeProg);
  if (device_class() >= 2) {
    port_.lines.load(kVhhEnable3, 0);
    port_.delays.dly01m();
    port_.delays.dly01m();
  }
}

void Cy37xDriver::mode_read_37x() {
  e4_mode(kModeRead);
  if (device_class() == 2) port_.lines.raise(kVhh31);
  if (device_class() >= 3) {
    port_.lines.raise(kVhh32);
    port_.delays.dly01m();
    port_.delays.dly01m();
  }
  if (device_class() >= 2) port_.delays.dly01m();
}

void Cy37xDriver::set_row_37x(int row) {
  port::LatchLines& l = port_.lines;
  l.lower(kRowLatch);
  l.lower(kColumnLatch);
  port::LineSet s;
  s.keep[1] = 0;
  s.set[1] = std::uint8_t(row);
  s.writes = 0x02;
  l.apply(s);
  l.raise(kColumnLatch);
  l.raise(kRowLatch);
}

void Cy37xDriver::set_col_37x(int column) {
  port::LatchLines& l = port_.lines;
  l.lower(kColumnLatch);
  port::LineSet s;
  s.keep[1] = 0;
  s.set[1] = std::uint8_t(column);
  s.writes = 0x02;
  l.apply(s);
  l.raise(kColumnLatch);
}

std::uint8_t Cy37xDriver::rd_37x() { return std::uint8_t(~read_id()); }

void Cy37xDriver::pulse_ms_37x(std::uint16_t ms) {
  port_.lines.lower(kPulse);
  for (std::uint16_t i = 0; i < ms; ++i) port_.delays.dly1m();
  port_.lines.raise(kPulse);
}

int Cy37xDriver::prog_byte_37x(std::uint8_t data, std::uint8_t mask) {
  port::LineSet s;
  s.keep[0] = 0;
  s.set[0] = data;
  s.writes = 0x01;
  port_.lines.apply(s);
  port_.lines.lower(kPulse);
  for (int i = 0; i < 4; ++i) port_.delays.dly01m();
  port_.lines.raise(kPulse);
  pulse_units += 4;
  mode_read_37x();
  const int result = (rd_37x() & mask) == data ? 0 : 1;
  mode_prog_37x();
  return result;
}

bool Cy37xDriver::prog_verified(std::uint8_t data, std::uint8_t mask) {
  for (int attempt = 0; attempt < 4; ++attempt)
    if (prog_byte_37x(data, mask) == 0) {
      prog_byte_37x(data, mask);
      return true;
    }
  return false;
}

// The counter's cells: CY7C371 the bytes of row 124, columns 17 (low) and 18 (high);
// the other classes bit 0 of row 124, columns 88-91 (bits 0-3) and row 125, columns
// 80-91 (bits 4-15).
void Cy37xDriver::counter_read_37x() {
  if (device_class() == 1) {
    set_row_37x(kCounterRowLow);
    set_col_37x(18);
    const std::uint32_t high = rd_37x();
    set_col_37x(17);
    state_.prog_counter = high << 8 | rd_37x();
    return;
  }
  state_.prog_counter = 0;
  set_row_37x(kCounterRowLow);
  for (int c = 88; c <= 91; ++c) {
    set_col_37x(c);
    state_.prog_counter |= std::uint32_t(rd_37x() & 1) << (c - 88);
  }
  set_row_37x(kCounterRowHigh);
  for (int c = 80; c <= 91; ++c) {
    set_col_37x(c);
    state_.prog_counter |= std::uint32_t(rd_37x() & 1) << (c - 76);
  }
}

void Cy37xDriver::counter_write_37x() {
  const std::uint32_t n = state_.prog_counter;
  if (device_class() == 1) {
    set_row_37x(kCounterRowLow);
    for (const auto& [column, byte] : {std::pair{17, n & 0xFF}, std::pair{18, n >> 8 & 0xFF}}) {
      set_col_37x(column);
      for (int j = 0; j < 8; ++j)
        if (byte >> j & 1) prog_verified(std::uint8_t(1u << j), std::uint8_t(1u << j));
    }
    return;
  }
  set_row_37x(kCounterRowLow);
  for (int c = 88; c <= 91; ++c)
    if (n >> (c - 88) & 1) {
      set_col_37x(c);
      prog_verified(1, 1);
    }
  set_row_37x(kCounterRowHigh);
  for (int c = 80; c <= 91; ++c)
    if (n >> (c - 76) & 1) {
      set_col_37x(c);
      prog_verified(1, 1);
    }
}

// Read the counter, erase the part, write the counter back (one more for a programming
// run) unless it is being reset; the write comes only after the erase pulse ended.
void Cy37xDriver::erase_with_counter(bool count_run) {
  mode_read_37x();
  counter_read_37x();
  e4_mode(kModeErase);
  pulse_ms_37x(1000);
  if (count_run) ++state_.prog_counter;
  if (count_run && state_.prog_counter > kCounterWarningAbove && state_.counter_warning) state_.counter_warning();
  if (state_.counter_reset && !count_run) {
    state_.prog_counter = 0;
    return;
  }
  mode_prog_37x();
  counter_write_37x();
}

int Cy37xDriver::eraseop() {
  if (power_up_id_37x() != kOk) return kIdError;
  erase_with_counter(false);
  state_.counter_reset = false;
  power_down_37x();
  return kOk;
}

template <class Visit>
bool Cy37xDriver::walk_array(Visit visit) {
  const Geometry geo = g();
  const bool paired = device_class() == 2 || device_class() == 3;
  for (std::uint32_t i = 0; i < geo.rows; ++i) {
    set_row_37x(int(i));
    for (int j = 0; j <= 10; ++j)
      for (std::uint32_t k = 0; k < geo.blocks; ++k) {
        set_col_37x(paired ? j + 32 * int(k / 2) + 16 * int(k) + 16 : j + 16 * int(k));
        std::array<std::int32_t, 8> fuse{};
        for (int l = 0; l < 8; ++l) {
          const int t = j + 11 * l - 1;
          fuse[std::size_t(l)] = t < 0 || t >= int(geo.terms) ? -1 : std::int32_t(geo.fuse(k, std::uint32_t(t), i));
        }
        if (!visit(int(k), fuse)) return false;
      }
  }
  return true;
}

bool Cy37xDriver::has_config_fuse(std::span<const std::uint8_t> map) const {
  const Geometry geo = g();
  for (std::uint32_t b = 0; b < geo.blocks; ++b)
    for (std::uint32_t f = 0; f < geo.cfg; ++f)
      if (fuse_of(map, b * geo.span() + geo.array() + f)) return true;
  for (std::uint32_t f = geo.total_cfg(); f < geo.fuses(); ++f)
    if (fuse_of(map, f)) return true;
  return false;
}

std::uint8_t Cy37xDriver::read_user_id() {
  set_row_37x(kUserIdRow);
  if (device_class() == 1) {
    set_col_37x(16);
    return rd_37x();
  }
  std::uint8_t id = 0;
  for (int c = 80; c <= 87; ++c) {
    set_col_37x(c);
    id = std::uint8_t(id | (rd_37x() & 1) << (c - 80));
  }
  return id;
}

bool Cy37xDriver::program_user_id(std::uint8_t id) {
  set_row_37x(kUserIdRow);
  bool ok = true;
  for (int j = 0; j < 8; ++j) {
    if (!(id >> j & 1)) continue;
    if (device_class() == 1) {
      set_col_37x(16);
      ok = prog_verified(std::uint8_t(1u << j), std::uint8_t(1u << j)) && ok;
    } else {
      set_col_37x(80 + j);
      ok = prog_verified(1, 1) && ok;
    }
  }
  return ok;
}

int Cy37xDriver::progop(std::span<const std::uint8_t> map) {
  if (has_config_fuse(map)) return kNoConfigTable;
  if (power_up_id_37x() != kOk) return kIdError;
  if (device_class() >= 2) port_.pins.setvhh(100);
  erase_with_counter(true);
  mode_prog_37x();
  int result = kOk;
  walk_array([&](int block, const std::array<std::int32_t, 8>& fuse) {
    std::uint8_t data = 0, mask = 0;
    for (int l = 0; l < 8; ++l) {
      if (fuse[std::size_t(l)] < 0) continue;
      mask = std::uint8_t(mask | 1u << l);
      if (fuse_of(map, std::uint32_t(fuse[std::size_t(l)]))) data = std::uint8_t(data | 1u << l);
    }
    if (device_class() == 1) {
      prog_byte_37x(data, mask);
      prog_byte_37x(data, mask);
      return true;
    }
    for (int attempt = 0; attempt < 4; ++attempt)
      if (prog_byte_37x(data, mask) == 0) {
        prog_byte_37x(data, mask);
        return true;
      }
    mode_read_37x();
    const std::uint8_t bad = std::uint8_t((rd_37x() ^ data) & mask);
    int l = 0;
    while (l < 7 && !(bad >> l & 1)) ++l;
    state_.failed_block = block;
    state_.failed_fuse = std::uint32_t(fuse[std::size_t(l)] < 0 ? 0 : fuse[std::size_t(l)]);
    result = kArrayFuse;
    return false;
  });
  const Geometry geo = g();
  if (result == kOk && geo.user_id_byte() < map.size() && !program_user_id(map[geo.user_id_byte()]))
    result = kUserIdFuse;
  power_down_37x();
  return result;
}

int Cy37xDriver::readop(std::span<std::uint8_t> map) {
  if (power_up_id_37x() != kOk) return kIdError;
  mode_read_37x();
  FuseBits bits{map};
  walk_array([&](int, const std::array<std::int32_t, 8>& fuse) {
    const std::uint8_t read = rd_37x();
    for (int l = 0; l < 8; ++l)
      if (fuse[std::size_t(l)] >= 0) bits.set(std::uint32_t(fuse[std::size_t(l)]), read >> l & 1);
    return true;
  });
  const Geometry geo = g();
  const std::uint8_t id = read_user_id();
  if (geo.user_id_byte() < map.size()) map[geo.user_id_byte()] = id;
  state_.config_unchecked = true;
  power_down_37x();
  return kOk;
}

int Cy37xDriver::verifyop(std::span<const std::uint8_t> map, std::span<std::uint8_t> work) {
  const int read = readop(work);
  if (read != kOk) return read;
  const Geometry geo = g();
  for (std::uint32_t b = 0; b < geo.blocks; ++b)
    for (std::uint32_t f = b * geo.span(); f < b * geo.span() + geo.array(); ++f)
      if (fuse_of(map, f) != fuse_of(work, f)) {
        state_.failed_block = int(b);
        state_.failed_fuse = f;
        return kArrayFuse;
      }
  const std::uint32_t u = geo.user_id_byte();
  if (u < map.size() && u < work.size() && map[u] != work[u]) return kUserIdFuse;
  return kOk;
}

int Cy37xDriver::blankop(std::span<std::uint8_t> work) {
  const int read = readop(work);
  if (read != kOk) return read;
  const Geometry geo = g();
  for (std::uint32_t b = 0; b < geo.blocks; ++b)
    for (std::uint32_t f = b * geo.span(); f < b * geo.span() + geo.array(); ++f)
      if (fuse_of(work, f)) {
        state_.failed_block = int(b);
        state_.failed_fuse = f;
        return kArrayFuse;
      }
  const std::uint32_t u = geo.user_id_byte();
  if (u < work.size() && work[u] != 0) return kUserIdFuse;
  return kOk;
}

int Cy37xDriver::securityop_37x() {
  if (power_up_id_37x() != kOk) return kIdError;
  mode_prog_37x();
  set_row_37x(kSecurityRow);
  set_col_37x(device_class() == 1 ? 0 : 80);
  port::LineSet s;
  s.keep[0] = 0;
  s.set[0] = 0x01;
  s.writes = 0x01;
  port_.lines.apply(s);
  pulse_ms_37x(4);
  mode_read_37x();
  const std::uint8_t value = rd_37x();
  power_down_37x();
  return value & 1 ? kOk : kFailed;
}

Cy37xDriver::IdCounter Cy37xDriver::show_id_counter_37x() {
  power_on_id_mode(100);
  IdCounter r;
  r.id = read_id();
  mode_read_37x();
  counter_read_37x();
  r.counter = state_.prog_counter;
  r.user_id = read_user_id();
  power_down_37x();
  return r;
}

}  // namespace cy7c370
