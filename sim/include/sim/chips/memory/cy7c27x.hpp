#pragma once
// The CY7C270 and CY7C276, 16K x 16 CMOS PROMs, on their adaptor: D0-D7 on socket pins
// 1-8, D8-D15 on pins 9-16, A0-A7 on pins 25-32, A8-A13 on pins 33-38; the output enable
// (active low) on pin 17, the program strobe (active low) on pin 18; the adaptor feeds
// the part's VCC from the VCC supply while bit 7 of latch EEh is set. Blank words read
// 0000h. With 12.0-13.0 V on pin 21 a program strobe of at least 0.2 ms (at most 10 ms)
// sets the 1 bits of the word on the data pins. The control word answers at word address
// 4 while pin 27 (A2) is also at the programming level. The outputs drive while the
// part is powered, the output enable is low and the strobe is high.
// Margin: a word keeps what it took across a power-down only when its pulses add up to
// at least five times the time its bits needed (the try pulses and an over-programming
// pulse of four times them); a word short of that margin reads blank after the supply
// has been off, until it is programmed again.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/data_outputs.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"

namespace sim::chips {

class Cy7c27x final : public ChipModel {
 public:
  static constexpr std::uint32_t kWords = 0x4000;
  static constexpr std::uint32_t kControl = kWords;  // the control word's cell

  explicit Cy7c27x(const EpromPart& part) : part_(part) {}

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;

  std::uint16_t word(std::uint32_t address) const { return visible(address); }
  std::uint16_t control_word() const { return visible(kControl); }
  // Every program pulse the part took: the cell and the pulse's length.
  struct Pulse {
    std::uint32_t cell;
    std::uint64_t width_ns;
  };
  const std::vector<Pulse>& pulses() const { return pulses_; }
  const RulesChecker& rules() const { return part_.rules; }

 private:
  // What a cell has had of program pulses since it last lost its bits: the nominal time
  // its bits needed (pulses up to the last one that changed it) and the time it got.
  struct Charge {
    std::uint64_t needed_ns = 0;
    std::uint64_t given_ns = 0;
    int pulses = 0;
    bool lost = false;  // bits without margin, gone with the last power-down
  };
  std::uint16_t visible(std::uint32_t cell) const;
  void charged(std::uint32_t cell, std::uint64_t width_ns, std::uint16_t before);
  void power_lost();

  SocketedEprom part_;
  std::vector<Charge> charge_ = std::vector<Charge>(kWords + 1);
  bool powered_ = false;
  std::optional<std::pair<SocketLevels, std::uint8_t>> last_;  // with latch EEh
  std::optional<std::pair<std::uint32_t, std::uint64_t>> strobe_;  // cell, start
  std::vector<Pulse> pulses_;
  DataOutputs outputs_;
};

// "cy7c270" or "cy7c276" a blank part; MODEL+FLAGS (MODEL:blank+FLAGS) with the shared
// faults stuck=WORD.BIT and slow=WORD.BIT and pulses=K (every bit needs K pulses).
// Null with `error` for any other text.
std::unique_ptr<Cy7c27x> make_cy7c27x(std::string_view description, std::string& error);

}  // namespace sim::chips
