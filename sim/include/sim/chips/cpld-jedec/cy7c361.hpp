#pragma once
// The CY7C361 state-machine PLD, one in the socket, reached through two shift registers:
// a 94-bit register (select lines 0-93 of the input array's columns and, after a
// parallel load, the input array's rows) and a 39-bit register (the output array's
// rows and its architecture cells).
//
// Pins: VCC on pins 36 and 9, VHH (11.8-13.0 V) on pin 16; pins 1-4 carry the mode, the
// register's serial input on pin 1 and the reversed group code while programming; pins
// 9-16 the control lines (pin 13 high: parallel load, pin 14 high: pulse mode, pin 15
// low in pulse mode: a program pulse); pin 17 the shift clock (rising edge); pins 25-32
// the data byte; pin 33 the selected register's serial output. Pin 3 high selects the
// 39-bit register, else the 94-bit one.
//
// A register bit p set selects select line p: input column c is selected when every line
// of its pattern is set (columns 40-55 use two or four lines), input architecture row t
// by line 90 + t, output column c (0-31) by its one line of the 94-bit register, output
// column 32 and output architecture rows 0-3 by 39-bit register bits 32 and 35-38. A
// parallel load puts the selected cells' states into the registers (a blown cell shifts
// out high). Each program pulse of at least 0.2 ms under VHH counts towards the cells of
// the group code's data bits (groups 0-10: input rows 8g + b; 11-13: output data bit
// 8(g - 11) + b); a cell blows after 10 pulses. Output architecture row 3's data bit 8
// is the security cell: a secured part holds its serial output low.
//
// DEVPROG_SIM_CHIP: `cy7c361`, or `cy7c361:KIND+FLAGS` with KIND `blank` and the shared
// faults stuck=FUSE.0 (a fuse of the JEDEC map that never blows), pulse=MS and secured.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/chips/toolkit/shift_chain.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

inline constexpr int kCy361Fuses = 5459;

struct Cy361Faults {
  std::vector<int> stuck;  // JEDEC fuse numbers
  std::uint64_t pulse_ns = 0;
  bool secured = false;
};

class Cy7c361Part final : public ChipModel {
 public:
  explicit Cy7c361Part(Cy361Faults faults);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;

  bool blown(int fuse) const { return blown_.at(std::size_t(fuse)); }
  bool secured() const { return secured_; }
  long pulses() const { return pulses_; }
  std::uint64_t pulse_ns() const { return pulse_ns_; }
  // The cells the last pulse reached.
  const std::vector<int>& last_pulsed() const { return last_pulsed_; }

 private:
  // The cell (JEDEC fuse, or kSecurityCell) of group bit `row` in the selected columns.
  std::vector<int> cells_of(int group, int bit) const;
  void parallel_load();
  void pulse_ended(std::uint64_t width_ns);
  void forward_breaches(Socket& socket);

  Cy361Faults faults_;
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  std::optional<SocketLevels> levels_;
  ShiftRegister input_{94}, output_{39};
  std::vector<bool> blown_;
  std::vector<int> counts_;
  bool secured_ = false;
  int security_count_ = 0;
  bool clock_high_ = false;
  std::optional<std::uint64_t> pulse_since_;
  int group_ = 0, data_ = 0;
  long pulses_ = 0;
  std::uint64_t pulse_ns_ = 0;
  std::vector<int> last_pulsed_;
};

std::unique_ptr<Cy7c361Part> make_cy7c361_part(std::string_view description, std::string& error);

}  // namespace sim::chips
