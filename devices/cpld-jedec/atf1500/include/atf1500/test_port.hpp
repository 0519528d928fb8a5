#pragma once
// The ATF1508 types programmed through their test port on the TAP engine: TMS pin 17,
// TDO pin 18, TDI pin 19, TCK pin 21, Vop on pin 9; 10-bit instructions, the row address
// register and the row registers of the address map, and the operations of class 2.

#include <cstdint>

#include "atf1500/power.hpp"
#include "cpld_tap/tap_engine.hpp"

namespace atf1500 {

cpld_tap::Wiring test_port_wiring();
cpld_tap::Profile test_port_profile();

inline constexpr std::uint32_t kIrIdcode = 0x059, kIrIsp = 0x280, kIrAddress = 0x2A1, kIrFetch = 0x28C,
                               kIrRow = 0x290, kIrConfig = 0x291, kIrSpecial = 0x292, kIrUes = 0x293,
                               kIrWrite = 0x29E, kIrEnd = 0x2BF, kIrErase = 0x2B3;
inline constexpr int kAddrConfig = 256, kAddrSpecial = 512, kAddrUes = 768, kAddrUim = 224;

class TestPort {
 public:
  TestPort(AtfPower& power, AtfState& state);

  int idcheck_1508();
  int progop_1508(const FuseBits& buffer, FuseBits read_buffer);
  int readop_1508(FuseBits dest);
  int verifyop_1508(const FuseBits& buffer, FuseBits read_buffer);
  int blankop_1508(FuseBits read_buffer);
  int securityop_1508();
  int secure_check_1508();
  int eraseop_1508();
  void read_uim_1508(FuseBits dest);
  // Power-up without the start instruction, the 32-bit code, power-down.
  std::uint32_t read_idcode_1508();

  void jtag_shift_ir(std::uint32_t code) { tap_.instruction(code); }
  void jtag_shift_dr(std::uint32_t value, int count);
  void jtag_end();
  void power_up(bool identification);
  cpld_tap::TapEngine& tap() { return tap_; }

 private:
  void read_scan_entry();
  bool read_bit();
  void read_scan_done();
  void scan_exit();
  void write_step();
  void address_step(int address);
  void fetch(int address, std::uint32_t reg);
  // The fuses of a register, the first shifted first.
  void write_register(int address, std::uint32_t reg, int leading_ones, int count,
                      const std::function<std::uint32_t(int)>& fuse, const FuseBits& buffer);

  AtfPower& power_;
  AtfState& state_;
  cpld_tap::TapEngine tap_;
};

// The fuse at position i (after the leading bits) of a row register: array row `row` of
// block `block` (columns from the highest down), configuration row `row`, UIM row `row`.
std::uint32_t array_row_fuse(int block, int row, int i);
std::uint32_t config_row_fuse(int row, int i);
std::uint32_t uim_row_fuse(int row, int i);

}  // namespace atf1500
