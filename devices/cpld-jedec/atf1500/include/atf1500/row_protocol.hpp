#pragma once
// The ATF1500 and ATF1500A programmed row by row: the row address on pins 25-32, the row
// data shifted in serially on the shift-chain engine (data pin 33, clock pin 14, data out
// pin 1), strobes A (pin 15) and B (pin 16), the mode entered by Vop pulses on pin 14
// with Vop on pin 21; the signature check and the operations of classes 0 and 1.

#include <cstdint>

#include "atf1500/power.hpp"
#include "cpld_shift/shift_chain.hpp"

namespace atf1500 {

inline constexpr int kRowBits = 176;
inline constexpr int kSignatureRow = 255, kEraseRow = 246, kUesRow = 254, kSecurityRow = 200;

cpld_shift::ChainLines row_chain_lines();

class RowProtocol {
 public:
  RowProtocol(AtfPower& power, AtfState& state);

  // Classes 0 and 1; results as the codes of power.hpp.
  int idcheck_1500();
  int progop_1500(const FuseBits& buffer, FuseBits read_buffer);
  int readop_1500(FuseBits dest);
  int verifyop_1500(const FuseBits& buffer, FuseBits read_buffer);
  int blankop_1500(FuseBits read_buffer);
  int securityop_1500();
  int eraseop_1500();
  // The mode entry, then the six words of the signature row in reading order (word 5
  // first); the part stays powered.
  Signature read_signature_1500(bool extra_wait);

  // The primitives, for the tests of the wiring.
  void row_address(int row);
  void clock() { chain_.clock(); }
  void vcc_ramp();
  void program_pulse();
  void vop_pulse_pin14();
  void mode_entry(bool extra_wait);

 private:
  void bulk_erase();
  int compare(const FuseBits& want, FuseBits got, bool blank);
  // In the mode: the 177 bits of the security row, shifted in as ones, read back; a
  // secured part loads zeros.
  bool security_row_open();
  bool atf1500a() const { return device_class(power_.type()) == kClass1500A; }
  void setvcc(int code) { power_.port().pins.setvcc(std::uint16_t(code)); }

  AtfPower& power_;
  AtfState& state_;
  cpld_shift::ShiftChain chain_;
};

}  // namespace atf1500
