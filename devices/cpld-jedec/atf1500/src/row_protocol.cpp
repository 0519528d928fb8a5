#include "atf1500/row_protocol.hpp"

namespace atf1500 {

namespace {

using port::ttl_pin;

constexpr port::LatchLine kClock = ttl_pin(14), kStrobeA = ttl_pin(15), kStrobeB = ttl_pin(16), kData = ttl_pin(33),
                          kDataOut = ttl_pin(1), kModeLow = ttl_pin(2);
constexpr port::LatchLine kModeHigh = port::ttl_line(4, 0x7E);  // pins 34-39
constexpr port::LatchLine kVopPin14 = port::vop_switch(ttl_pin(14));
constexpr std::uint8_t kRowLatch = 0xE3;
constexpr int kVccRead = 156, kVccMode = 125, kVopMode = 110;

}  // namespace

cpld_shift::ChainLines row_chain_lines() { return {kData, kClock, kDataOut, true, false}; }

RowProtocol::RowProtocol(AtfPower& power, AtfState& state)
    : power_(power), state_(state), chain_(power.lines(), row_chain_lines()) {}

void RowProtocol::row_address(int row) { power_.lines().load(kRowLatch, std::uint8_t(row)); }

void RowProtocol::vcc_ramp() {
  port::Delays& d = power_.delays();
  for (int code : {150, 145, 135, 130, 127}) {
    setvcc(code);
    d.dly10u();
  }
  setvcc(kVccMode);
  d.dly1m();
  power_.lines().lower(kStrobeB);
  power_.lines().raise(kStrobeB);
  setvcc(kVccRead);
  d.dly1m();
}

void RowProtocol::program_pulse() {
  port::Delays& d = power_.delays();
  power_.lines().raise(kStrobeA);
  power_.lines().lower(kStrobeB);
  if (atf1500a()) {
    power_.waitms(state_.early_sig ? 5 : 20);
  } else {
    power_.waitms(9);
    if (state_.early_sig) power_.waitms(9);
    d.dly05m();
  }
  power_.lines().raise(kStrobeB);
  power_.lines().lower(kStrobeA);
}

void RowProtocol::vop_pulse_pin14() {
  power_.lines().raise(kClock);
  power_.lines().raise(kVopPin14);
  power_.delays().dly10u();
  power_.lines().lower(kVopPin14);
}

void RowProtocol::mode_entry(bool extra_wait) {
  port::LatchLines& l = power_.lines();
  setvcc(kVccMode);
  power_.port().pins.setvop(kVopMode);
  if (extra_wait) power_.waitms(100);
  power_.vcc_on_atf();
  power_.waitms(100);
  l.raise(kStrobeB);
  power_.vop_on_atf();
  l.lower(kStrobeA);
  row_address(1);
  vop_pulse_pin14();
  l.raise(kStrobeA);
  power_.vop_off_atf();
  l.lower(kModeLow);
  l.raise(kModeHigh);
  for (int i = 0; i < 32; ++i) {
    l.lower(kClock);
    l.raise(kClock);
  }
  l.lower(kStrobeA);
  l.lower(kStrobeB);
  vop_pulse_pin14();
  l.lower(kClock);
  setvcc(kVccRead);
  l.raise(kStrobeB);
  power_.vop_on_atf();
}

Signature RowProtocol::read_signature_1500(bool extra_wait) {
  mode_entry(extra_wait);
  row_address(kSignatureRow);
  vcc_ramp();
  Signature reading{};
  for (std::uint16_t& w : reading) w = std::uint16_t(chain_.read_value(16, cpld_shift::BitOrder::LsbFirst));
  return reading;
}

int RowProtocol::idcheck_1500() {
  if (state_.id_check_off) {
    mode_entry(false);
    return kOk;
  }
  const Signature reading = read_signature_1500(false);
  Signature words{};
  for (std::size_t i = 0; i < 6; ++i) words[5 - i] = reading[i];
  const std::optional<int> entry = signature_entry(power_.type(), words);
  state_.ues_locked = !atf1500a() && entry == 0;
  state_.blank_signature = state_.ues_locked;
  state_.early_sig = entry && *entry <= 1;
  if (!entry) {
    power_.power_down_atf();
    return kIdError;
  }
  return kOk;
}

void RowProtocol::bulk_erase() {
  port::LatchLines& l = power_.lines();
  for (int pass = 0; pass < 3; ++pass) {
    setvcc(kVccMode);
    power_.waitms(2);
    l.raise(kStrobeA);
    row_address(kEraseRow);
    l.lower(kStrobeB);
    for (int i = 0; i < (state_.early_sig ? 4 : 1); ++i) power_.waitms(46);
    l.raise(kStrobeB);
    l.lower(kStrobeA);
    power_.vop_off_atf();
    power_.vop_on_atf();
    if (pass == 2) break;
    setvcc(kVccRead);
    power_.delays().dly1m();
    const int rows = geometry(power_.type()).array.per_line;
    for (int r = 0; r <= rows; ++r) {
      row_address(r == rows ? kUesRow : r);
      chain_.fill(false, kRowBits);
      l.raise(kStrobeA);
      l.lower(kStrobeB);
      power_.delays().dly1m();
      l.raise(kStrobeB);
      l.lower(kStrobeA);
    }
  }
}

int RowProtocol::progop_1500(const FuseBits& buffer, FuseBits read_buffer) {
  if (idcheck_1500()) return kIdError;
  bulk_erase();
  if (const int code = blankop_1500(read_buffer); code != kOk) {
    power_.power_down_atf();
    return code;
  }
  if (idcheck_1500()) return kIdError;
  if (state_.ues_locked && state_.notice) state_.notice("Security fuse and UES row are disabled");
  const Geometry g = geometry(power_.type());
  const int rows = g.array.per_line;
  for (int r = 0; r < rows; ++r) {
    row_address(r);
    vcc_ramp();
    chain_.shift_bits(g.array.lines, [&](int column) { return buffer.get(std::uint32_t(column * rows + r)); });
    if (r < g.config.per_line)
      chain_.shift_bits(g.config.lines, [&](int k) { return buffer.get(g.config.base + std::uint32_t(k * g.config.per_line + r)); });
    else
      chain_.fill(true, g.config.lines);
    bool level = true;
    if (r == 1) level = buffer.get(g.sleep);
    else if (r == 5) level = buffer.get(g.sleep + 1);
    chain_.data(level);
    program_pulse();
  }
  if (!state_.ues_locked) {
    row_address(kUesRow);
    vcc_ramp();
    chain_.shift_bits(kRowBits, [&](int i) { return i < g.ues_fuses ? buffer.get(g.ues + std::uint32_t(i)) : true; });
    chain_.data(true);
    program_pulse();
  }
  power_.power_down_atf();
  // An empty socket answers the all-FFFFh signature too: only a read-back of the map
  // tells that a part took it.
  if (state_.blank_signature) return verifyop_1500(buffer, read_buffer);
  return kOk;
}

int RowProtocol::readop_1500(FuseBits dest) {
  if (idcheck_1500()) return kIdError;
  const Geometry g = geometry(power_.type());
  const int rows = g.array.per_line;
  for (int r = 0; r < rows; ++r) {
    row_address(r);
    vcc_ramp();
    chain_.read_bits(g.array.lines, [&](int column, bool bit) { dest.set(std::uint32_t(column * rows + r), bit); });
    if (r < g.config.per_line)
      chain_.read_bits(g.config.lines,
                       [&](int k, bool bit) { dest.set(g.config.base + std::uint32_t(k * g.config.per_line + r), bit); });
    if (r == 1) dest.set(g.sleep, chain_.read());
    else if (r == 5) dest.set(g.sleep + 1, chain_.read());
  }
  row_address(kUesRow);
  vcc_ramp();
  chain_.read_bits(g.ues_fuses, [&](int i, bool bit) { dest.set(g.ues + std::uint32_t(i), bit); });
  power_.power_down_atf();
  return kOk;
}

int RowProtocol::compare(const FuseBits& want, FuseBits got, bool blank) {
  const Geometry g = geometry(power_.type());
  struct Range {
    std::uint32_t first, count;
    int code;
    bool skip;
  };
  const Range ranges[] = {
      {g.array.base, g.array.size(), kArrayFuse, false},
      {g.config.base, g.config.size(), kConfigFuse, false},
      {g.ues, std::uint32_t(g.ues_fuses), blank ? kUserFuse : kUesCannotProgram, !blank && state_.ues_locked},
      {g.sleep, std::uint32_t(g.sleep_fuses), kSleepFuse, false},
      {g.keeper, std::uint32_t(g.keeper_fuses), kKeeperFuse, false},
  };
  for (const Range& r : ranges) {
    if (r.skip) continue;
    for (std::uint32_t f = r.first; f < r.first + r.count; ++f)
      if (got.get(f) != (blank ? true : want.get(f))) {
        state_.error_address = f;
        return r.code;
      }
  }
  return kOk;
}

int RowProtocol::verifyop_1500(const FuseBits& buffer, FuseBits read_buffer) {
  if (const int code = readop_1500(read_buffer); code != kOk) return code;
  return compare(buffer, read_buffer, false);
}

int RowProtocol::blankop_1500(FuseBits read_buffer) {
  if (const int code = readop_1500(read_buffer); code != kOk) return code;
  if (const int code = compare(read_buffer, read_buffer, true); code != kOk) return code;
  // A secured part reads its cells as a blank one does: its security row tells them
  // apart (the blank signature's part has none).
  if (state_.ues_locked) return kOk;
  if (idcheck_1500()) return kIdError;
  const bool open = security_row_open();
  power_.power_down_atf();
  return open ? kOk : kSecuredPart;
}

bool RowProtocol::security_row_open() {
  chain_.fill(true, kRowBits + 1);
  row_address(kSecurityRow);
  vcc_ramp();
  bool open = false;
  chain_.read_bits(kRowBits + 1, [&](int, bool bit) { open = open || bit; });
  return open;
}

int RowProtocol::securityop_1500() {
  if (idcheck_1500()) return kIdError;
  if (state_.ues_locked) {
    power_.power_down_atf();
    return kCannotSecure;
  }
  chain_.fill(true, kRowBits);
  row_address(0);
  chain_.data(false);
  program_pulse();
  vcc_ramp();
  power_.vop_off_atf();
  power_.vop_on_atf();
  const bool open = security_row_open();
  power_.power_down_atf();
  return open ? kSecurityError : kOk;
}

int RowProtocol::eraseop_1500() {
  if (idcheck_1500()) return kIdError;
  port::LatchLines& l = power_.lines();
  l.raise(kStrobeA);
  row_address(kEraseRow);
  l.lower(kStrobeB);
  if (atf1500a()) power_.waitms(state_.early_sig ? 50 : 200);
  else power_.waitms(state_.early_sig ? 184 : 46);
  l.raise(kStrobeB);
  l.lower(kStrobeA);
  power_.vop_off_atf();
  power_.vop_on_atf();
  power_.vop_off_atf();
  power_.power_down_atf();
  return kOk;
}

}  // namespace atf1500
