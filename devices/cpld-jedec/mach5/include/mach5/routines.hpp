#pragma once
// The MACH 5 socket lines and the routines over them: the JTAG wiring and clocking on
// the shared test-port engine, the supply pins, the TAP sequences (reset with its
// boundary preload and mode load, instructions, column-address register, data-register
// marker), the timed program pulse in Run-Test/Idle, power-up with the IDCODE check
// and power-down.

#include <cstdint>
#include <optional>
#include <vector>

#include "cpld_tap/tap_engine.hpp"
#include "mach5/loads.hpp"
#include "mach5/types.hpp"
#include "port/port.hpp"

namespace mach5 {

// TDI E0h bit 6 (pin 7), TCK E1h bit 5 (pin 14), TMS E2h bit 2 (pin 19), TDO E3h bit 1 (pin 26).
cpld_tap::Wiring jtag_wiring();
cpld_tap::Profile jtag_profile();

inline constexpr std::uint32_t kIdcode = 1, kPreload = 2, kColumnAddress = 3, kDataLoad = 4, kErase = 5,
                               kProgram = 6, kReadBack = 7, kSecure = 8, kMode = 15;
// isp_pulse repetitions of 0.9 ms.
inline constexpr int kErasePulse = 99, kBlankPassPulse = 100, kProgramPulse = 50;

class Mach5Port {
 public:
  Mach5Port(port::Port& port, int type);
  void select(int type);
  int type() const { return type_; }
  const Geometry& geometry() const { return g_; }
  cpld_tap::TapEngine& tap() { return tap_; }

  void pins_on();
  void pins_off();
  void tap_ir(std::uint32_t code) { tap_.instruction(code); }
  void tap_reset();
  void boundary_preload();
  void mode_read() { tap_ir(kReadBack); }
  void mode_program() { tap_ir(kProgram); }
  void mode_erase() { tap_ir(kErase); }
  void mode_secure() { tap_ir(kSecure); }
  void addr_zero();
  void addr_first();
  void addr_next();
  void addr_select(int k);
  void dr_marker();
  // n x 0.9 ms in Run-Test/Idle, then through the DR column back to Run-Test/Idle.
  void isp_pulse(int n);
  // The load's bits into the data register (instruction 4).
  void load(const std::vector<bool>& bits);
  // The selected column shifted out under instruction 7, only the named positions read;
  // the bits in the order read.
  std::vector<bool> read(const Load& load);

  // 32 bits from TDO under instruction 1, bit 0 first.
  std::uint32_t read_idcode();
  // The supply at the type's level and the pins on (2 s to settle).
  void power_on();
  // 1 when the identity is wrong and the check is on (the part then powered off), else
  // 0 with the part powered.
  int mach_powerup();
  void mach_powerdown();

  void wait_ms(int ms) { delays().waitms(std::uint16_t(ms)); }

  bool id_check = true;
  std::optional<std::uint32_t> last_id;  // the IDCODE the last power-up read

 private:
  port::LatchLines& lines() { return port_.lines; }
  port::Delays& delays() { return port_.delays; }

  port::Port& port_;
  int type_;
  Geometry g_;
  cpld_tap::TapEngine tap_;
};

}  // namespace mach5
