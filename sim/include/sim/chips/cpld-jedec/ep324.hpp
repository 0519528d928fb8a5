#pragma once
// A 5AC324/EP324 EPLD on its adaptor, in its programming mode. A 7-bit row, a 7-bit
// column and a 12-bit word share pins 1-8 and 9-14 (word bits 8-9 on pins 9-10, 10-11 on
// pins 12-13); pins 25 and 26 select the cycle of a low strobe on pin 27: (1, 0) its
// rising edge latches row (pin 8 and pins 9-14) and column (pins 1-7); (0, 0) it shifts
// a mode word in: the last eight words select the first half (0, 0, all, 0, all, all,
// 0, 0) or the second (all, all, 0, all, 0, all, 0, 0) of the array; (1, 1) with the
// programming level on pin 17 it is a program pulse of the word's 1 bits; (0, 1) the
// part drives the latched word. The first half holds rows 0-63, the second rows
// 64-127. Erased cells read 0. Row 32, columns 32 and 34 read 49h and 20h; row 112's bit
// 2 and, outside columns 1-21, its bit 6 are no cells and read 0 and 1. VCC comes
// through the adaptor's switch (EEh bit 7).

#include <array>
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

struct Ep324Part {
  std::optional<std::uint8_t> signature;  // what (32, 32) reads (else 49h)
  std::vector<Cell> stuck, slow;          // (row x 128 + column, bit)
  std::optional<int> pulse_ms;            // the pulse the part needs (else 0.1 ms)
  bool programmed = false;
};

// VCC 3.8-6.5 V (a read runs at 4.0 V), 7.0 V absolute; pin 17 at most 14.0 V, a
// programming level from 11.0 V, 1 ms after the supply and gone 1 ms before it; every
// other pin at most 7.0 V; program pulses of 0.1 ms (or the part's need) to 5 ms at
// 12.0-13.5 V.
sim::PartRules ep324_rules();

class Ep324Chip final : public ChipModel {
 public:
  explicit Ep324Chip(Ep324Part part);

  void latch_changed(Socket& socket, std::uint8_t code) override;

  std::uint32_t word(int row, int column) const;
  int half() const { return half_; }
  const std::vector<Breach>& breaches() const { return rules_.breaches(); }
  int program_pulses() const { return program_pulses_; }
  std::uint64_t pulse_ns() const { return pulse_ns_; }

 private:
  struct Pulse {
    std::uint32_t address, data;
    std::uint64_t start_ns;
    int min_mv, max_mv;
  };
  std::uint32_t bus(const Socket& socket) const;
  bool in_half(std::uint32_t address) const;

  Ep324Part part_;
  CellStore cells_;
  RulesChecker rules_;
  std::vector<std::uint32_t> modes_;  // the mode words shifted in
  int half_ = -1;
  std::uint32_t address_ = 0;
  bool strobe_ = true;
  std::optional<Pulse> pulse_;
  int program_pulses_ = 0;
  std::uint64_t pulse_ns_ = 0;
  std::size_t forwarded_ = 0;
};

// DEVPROG_SIM_CHIP: "ep324" (a blank part) or "ep324:" and a description whose kind is
// "blank" or "programmed", with the shared faults id=HH (what row 32, column 32 reads),
// stuck=ADDRESS.BIT, slow=ADDRESS.BIT (ADDRESS = row x 128 + column) and pulse=MS.
std::unique_ptr<Ep324Chip> make_ep324(std::string_view description, std::string& error);

}  // namespace sim::chips
