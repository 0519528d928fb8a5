#include "atf1500/test_port.hpp"

namespace atf1500 {

namespace {

using cpld_tap::Step;
using port::ttl_line;

constexpr port::LatchLine kTms = ttl_line(2, 0x01), kTdo = ttl_line(2, 0x02), kTdi = ttl_line(2, 0x04),
                          kTck = ttl_line(2, 0x10);
constexpr std::uint32_t kIspStart = 0x1B9;
constexpr int kLeadingBits = 6, kRowColumns = 320, kUimColumns = 326;
constexpr int kBlocks = 2, kArrayRows = 96, kConfigRows = 12, kUimRows = 27;
constexpr int kFetchMs = 21, kWriteMs = 19, kEraseMs = 195;

// Fuse numbers of the class-2 areas.
constexpr std::uint32_t kConfigBase = 61440, kUimBase = 65280;

}  // namespace

std::uint32_t array_row_fuse(int block, int row, int i) {
  const int column = kRowColumns * block + kRowColumns - 1 - i;
  return std::uint32_t(column * kArrayRows + row);
}

std::uint32_t config_row_fuse(int row, int i) {
  return kConfigBase + std::uint32_t(row * kRowColumns + kRowColumns - 1 - i);
}

std::uint32_t uim_row_fuse(int row, int i) { return kUimBase + std::uint32_t((kUimColumns - 1 - i) * kUimRows + row); }

cpld_tap::Wiring test_port_wiring() { return {kTck, kTms, kTdi, kTdo}; }

cpld_tap::Profile test_port_profile() {
  cpld_tap::Profile p;
  p.ir_length = 10;
  p.ir_entry = {Step::TmsHigh, Step::Clock, Step::Clock, Step::TmsLow, Step::Clock, Step::Clock};
  p.ir_exit = {Step::TmsHigh, Step::Clock, Step::TmsLow, Step::Clock, Step::Clock};
  p.dr_entry = {Step::TmsHigh, Step::Clock, Step::TmsLow, Step::Clock, Step::Clock};
  p.dr_exit = {Step::TmsHigh, Step::Clock, Step::TmsLow, Step::Clock, Step::Clock};
  p.reset = {Step::TmsHigh, Step::Clock, Step::Clock, Step::Clock, Step::Clock, Step::Clock, Step::Clock, Step::Clock};
  return p;
}

TestPort::TestPort(AtfPower& power, AtfState& state)
    : power_(power), state_(state), tap_(power.lines(), test_port_wiring(), test_port_profile()) {}

void TestPort::jtag_shift_dr(std::uint32_t value, int count) {
  tap_.enter_dr();
  tap_.shift_value(value, count);
  tap_.exit_dr();
}

void TestPort::read_scan_entry() {
  tap_.tms(true);
  tap_.tck();
  tap_.tms(false);
  tap_.tck();
}

bool TestPort::read_bit() {
  tap_.tck();
  return tap_.tdo();
}

void TestPort::scan_exit() {
  tap_.tms(true);
  tap_.tck();
  tap_.tms(false);
  for (int i = 0; i < 3; ++i) tap_.tck();
}

void TestPort::read_scan_done() {
  tap_.tms(true);
  tap_.tck();
  scan_exit();
}

void TestPort::write_step() {
  scan_exit();
  jtag_shift_ir(kIrWrite);
  power_.waitms(kWriteMs);
  jtag_shift_ir(kIrEnd);
}

void TestPort::address_step(int address) {
  jtag_shift_ir(kIrAddress);
  jtag_shift_dr(std::uint32_t(address), 11);
}

void TestPort::fetch(int address, std::uint32_t reg) {
  address_step(address);
  jtag_shift_ir(kIrFetch);
  power_.waitms(kFetchMs);
  jtag_shift_ir(reg);
  read_scan_entry();
}

void TestPort::jtag_end() {
  jtag_shift_ir(kIrIsp);
  jtag_shift_dr(0, 10);
  tap_.reset();
  tap_.tms(true);
  power_.lines().lower(kTck);
  tap_.tdi(false);
  power_.lines().raise(kTdo);
}

void TestPort::power_up(bool identification) {
  const AtfTypeRow& row = type_row(power_.type());
  power_.port().pins.setvcc(row.vcc);
  power_.port().pins.setvop(row.vop);
  power_.waitms(100);
  tap_.tms(true);
  power_.lines().lower(kTck);
  tap_.tdi(false);
  power_.lines().raise(kTdo);
  power_.vcc_on_atf();
  power_.vop_on_atf();
  tap_.reset();
  tap_.tms(false);
  tap_.tck();
  tap_.tck();
  if (identification) return;
  jtag_shift_ir(kIrIsp);
  jtag_shift_dr(kIspStart, 10);
}

std::uint32_t TestPort::read_idcode_1508() {
  power_up(true);
  jtag_shift_ir(kIrIdcode);
  read_scan_entry();
  std::uint32_t id = 0;
  for (int i = 0; i < 32; ++i)
    if (read_bit()) id |= 1u << i;
  read_scan_done();
  power_.power_down_atf();
  return id;
}

int TestPort::idcheck_1508() {
  if (state_.id_check_off) return kOk;
  return idcode_accepted(read_idcode_1508()) ? kOk : kIdError;
}

void TestPort::write_register(int address, std::uint32_t reg, int leading_ones, int count,
                              const std::function<std::uint32_t(int)>& fuse, const FuseBits& buffer) {
  address_step(address);
  jtag_shift_ir(reg);
  tap_.enter_dr();
  for (int i = 0; i < leading_ones; ++i) tap_.shift(true, false);
  for (int i = 0; i < count; ++i) tap_.shift(buffer.get(fuse(i)), i == count - 1);
  write_step();
}

int TestPort::progop_1508(const FuseBits& buffer, FuseBits read_buffer) {
  if (idcheck_1508()) return kIdError;
  power_up(false);
  for (int block = 0; block < kBlocks; ++block)
    for (int row = 0; row < kArrayRows; ++row)
      write_register(116 * block + row + 12, kIrRow, kLeadingBits, kRowColumns,
                     [&](int i) { return array_row_fuse(block, row, i); }, buffer);
  for (int row = 0; row < kConfigRows; ++row)
    write_register(row, kIrRow, kLeadingBits, kRowColumns, [&](int i) { return config_row_fuse(row, i); }, buffer);
  for (int row = 0; row < kUimRows; ++row)
    write_register(kAddrUim + row, kIrRow, 0, kUimColumns, [&](int i) { return uim_row_fuse(row, i); }, buffer);
  const auto highest_first = [](std::uint32_t first, int count) {
    return [first, count](int i) { return first + std::uint32_t(count - 1 - i); };
  };
  write_register(kAddrSpecial, kIrSpecial, 0, 4, highest_first(kSpecialFuse, 4), buffer);
  write_register(kAddrUes, kIrUes, 0, 16, highest_first(kUes1508Fuse, 16), buffer);
  read_uim_1508(read_buffer);
  const Geometry g = geometry(power_.type());
  for (std::uint32_t f = g.uim.base; f < g.uim.base + g.uim.size(); ++f)
    if (read_buffer.get(f) != buffer.get(f)) {
      state_.error_address = f;
      jtag_end();
      power_.power_down_atf();
      return kProgrammingError;
    }
  write_register(kAddrConfig, kIrConfig, 0, 32, highest_first(kDevConfigFuse, 32), buffer);
  jtag_end();
  power_.power_down_atf();
  return kOk;
}

void TestPort::read_uim_1508(FuseBits dest) {
  for (int row = 0; row < kUimRows; ++row) {
    fetch(kAddrUim + row, kIrRow);
    for (int i = 0; i < kUimColumns; ++i) dest.set(uim_row_fuse(row, i), read_bit());
    read_scan_done();
  }
}

int TestPort::readop_1508(FuseBits dest) {
  if (idcheck_1508()) return kIdError;
  power_up(false);
  const auto read_row = [&](int address, const std::function<std::uint32_t(int)>& fuse) {
    fetch(address, kIrRow);
    for (int i = 0; i < kLeadingBits; ++i) read_bit();
    for (int i = 0; i < kRowColumns; ++i) dest.set(fuse(i), read_bit());
    read_scan_done();
  };
  for (int block = 0; block < kBlocks; ++block)
    for (int row = 0; row < kArrayRows; ++row)
      read_row(116 * block + row + 12, [&](int i) { return array_row_fuse(block, row, i); });
  for (int row = 0; row < kConfigRows; ++row) read_row(row, [&](int i) { return config_row_fuse(row, i); });
  read_uim_1508(dest);
  struct Register {
    int address;
    std::uint32_t reg, first;
    int count;
  };
  for (const Register& r : {Register{kAddrConfig, kIrConfig, kDevConfigFuse, 32},
                            Register{kAddrSpecial, kIrSpecial, kSpecialFuse, 4},
                            Register{kAddrUes, kIrUes, kUes1508Fuse, 16}}) {
    fetch(r.address, r.reg);
    for (int i = 0; i < r.count; ++i) dest.set(r.first + std::uint32_t(r.count - 1 - i), read_bit());
    read_scan_done();
  }
  jtag_end();
  power_.power_down_atf();
  return kOk;
}

int TestPort::verifyop_1508(const FuseBits& buffer, FuseBits read_buffer) {
  if (readop_1508(read_buffer)) return kIdError;
  const std::uint32_t fuses = geometry(power_.type()).fuses;
  for (std::uint32_t f = 0; f < fuses; ++f)
    if (read_buffer.get(f) != buffer.get(f)) {
      state_.error_address = f;
      return kFailingFuse;
    }
  return kOk;
}

int TestPort::blankop_1508(FuseBits read_buffer) {
  if (readop_1508(read_buffer)) return kIdError;
  const std::uint32_t fuses = geometry(power_.type()).fuses;
  for (std::uint32_t f = 0; f < fuses; ++f)
    if (!read_buffer.get(f)) {
      state_.error_address = f;
      return kFailingFuse;
    }
  return kOk;
}

int TestPort::securityop_1508() {
  if (idcheck_1508()) return kIdError;
  power_up(false);
  address_step(kAddrSpecial);
  jtag_shift_ir(kIrSpecial);
  jtag_shift_dr(7, 4);
  jtag_shift_ir(kIrWrite);
  power_.waitms(kWriteMs);
  jtag_shift_ir(kIrEnd);
  jtag_end();
  power_.power_down_atf();
  return kOk;
}

int TestPort::secure_check_1508() {
  if (idcheck_1508()) return kIdError;
  power_up(false);
  fetch(kAddrSpecial, kIrConfig);
  tap_.tdi(false);
  for (int i = 0; i < 33; ++i) tap_.tck();
  const bool secured = tap_.tdo();
  read_scan_done();
  jtag_end();
  power_.power_down_atf();
  return secured ? kOk : kSecurityError;
}

int TestPort::eraseop_1508() {
  if (idcheck_1508()) return kIdError;
  power_up(false);
  jtag_shift_ir(kIrErase);
  jtag_shift_ir(kIrWrite);
  power_.waitms(kEraseMs);
  jtag_shift_ir(kIrEnd);
  jtag_end();
  power_.power_down_atf();
  return kOk;
}

}  // namespace atf1500
