#pragma once
// Supply helpers of the TMS370 module: VCC at a margin level with VHH on pin 30,
// and Vop on pin 29, for the powered algorithms only.

#include <cstdint>

#include "port/pin_driver.hpp"

namespace port {

class Tms370Supply {
 public:
  explicit Tms370Supply(PinDriver& pins) : pins_(pins) {}

  // Of the selected type.
  std::uint16_t Algorithm = 0;      // 0-2 power the part
  std::uint16_t Choice = 0;         // 0 EEPROM part, 1 EPROM part
  std::uint16_t PowerVoltage = 0;
  std::uint16_t ProgramVoltage = 0;
  std::uint16_t VoltageError = 13;  // margin in DAC steps

  // Level kind: 0 nominal, 1 high margin, 2 low margin, 3 the fixed level 147.
  void envcc(int kind);
  void envpp();

 private:
  bool powered() const { return Algorithm <= 2; }

  PinDriver& pins_;
};

}  // namespace port
