#pragma once
// The GAL26CV12 driver (maker LATTICE): serial data in and out, a shift clock, a strobe
// (active low), the architecture select, the program/verify select and the erase lines,
// and Vop on the edit pin. Rows take 122 bits with the 6-bit address after the data
// (least significant bit first); the 64-bit signature gives the algorithm code, whose
// class sets the Vop level and the pulse widths; code 5 takes them from the PES bytes.

#include <array>
#include <cstdint>
#include <optional>

#include "gal26cv12/driver.hpp"

namespace gal26cv12 {

inline constexpr int kLatUesRow = 52, kLatPtRow = 53, kLatSignatureRow = 58, kLatSecurityRow = 61;
inline constexpr std::uint8_t kLatticeCode = 0xA1;

using Signature = std::array<std::uint8_t, 8>;

struct AlgorithmClass {
  int number = 0;  // 3 to 7, as the check returns it
  int ramp_start = 0, vop = 0;
  int pulse_ms = 0, erase_ms = 0;
};
// The class of a signature's algorithm code (code 5: its PES values); nothing for a
// code without a class or PES indexes past the tables.
std::optional<AlgorithmClass> algorithm_class(const Signature& sig);

// Whether a device code belongs to the LATTICE type number, and whether it is a part
// that takes the product-term row.
bool device_fits(std::uint8_t device, int type);
bool takes_pt_row(std::uint8_t device, int type);

class LatticeDriver final : public Driver {
 public:
  using Driver::Driver;

  // 1 (refused, powered down) or the class, the part powered with Vop on the edit pin.
  int sigcheck();
  int progop() override;
  int readop() override;
  int secureop() override;
  int eraseop() override;

  Signature sig{};  // of the last check

 private:
  void pins_init();
  void outs_high();
  void vpp_on();
  void vpp_off();
  void strobe_pulse();
  void clock();
  void shift_bit(bool one);
  bool read_bit();
  void prog_pulse(int ms);
  void erase_pulse(int ms);
  void vop_ramp();
  void power_off();
  void shift_addr(int row);
  void arch_select(bool high);

  AlgorithmClass class_;
};

}  // namespace gal26cv12
