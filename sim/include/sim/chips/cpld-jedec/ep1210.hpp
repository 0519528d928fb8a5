#pragma once
// An EP1200/EP1210 EPLD in its programming mode. Its cells are bytes addressed by a
// 6-bit row code (pins 33-38) and a 6-bit column (pins 9-14), data on pins 1-8, VCC on
// pin 32, the programming supply on pin 30. With the enable line (pin 21) low and the
// programming level on pin 30, a high voltage on pin 31 programs the data's 1 bits of
// the addressed byte (pulses of 1 ms and more); a high voltage on pin 21 makes the part
// drive the byte on the data pins. Erased cells read 0. The part has no signature; a
// secured part (column 63, row code 10h, bit 6) reads FFh everywhere but that cell.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/word_bus_part.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

struct Ep1210Part {
  std::vector<Cell> stuck, slow;  // (row code x 64 + column, bit)
  std::optional<int> pulse_ms;    // the pulse the part needs (else 1 ms)
  bool secured = false;
  bool programmed = false;        // every cell programmed
};

// VCC 4.5-6.5 V, 7.0 V absolute; pins 30, 31 and 21 at most 14.0 V, pin 30 a
// programming level from 11.0 V, 1 ms after the supply and gone 1 ms before it; every
// other pin at most 7.0 V; a program pulse on pin 31 lasts 1 ms (or the part's need) to
// 20 ms at 12.0-13.5 V.
sim::PartRules ep1210_rules();

class Ep1210Chip final : public ChipModel {
 public:
  explicit Ep1210Chip(Ep1210Part part);

  void latch_changed(Socket& socket, std::uint8_t code) override;

  std::uint8_t byte(int row_code, int column) const;
  bool secured() const;
  const std::vector<Breach>& breaches() const { return rules_.breaches(); }
  int program_pulses() const { return program_pulses_; }
  std::uint64_t pulse_ns() const { return pulse_ns_; }

 private:
  struct Pulse {
    std::uint32_t address;
    std::uint8_t data;
    std::uint64_t start_ns;
    int min_mv, max_mv;
  };
  void end_pulse(std::uint64_t now_ns);

  Ep1210Part part_;
  WordBusPins pins_;
  CellStore cells_;
  RulesChecker rules_;
  std::optional<Pulse> pulse_;
  bool pulsing_ = false;
  int program_pulses_ = 0;
  std::uint64_t pulse_ns_ = 0;
  std::size_t forwarded_ = 0;
};

// DEVPROG_SIM_CHIP: "ep1210" (a blank part) or "ep1210:" and a description whose kind
// is "blank" or "programmed", with the shared faults stuck=ADDRESS.BIT, slow=ADDRESS.BIT
// (ADDRESS = row code x 64 + column), pulse=MS and secured; nullptr with `error` otherwise.
std::unique_ptr<Ep1210Chip> make_ep1210(std::string_view description, std::string& error);

}  // namespace sim::chips
