#pragma once
// The MAPL 128 and MAPL 144 in their programming mode, on the shift-chain toolkit.
//
// Socket pins: supply on pin 32; the programming voltage on pin 9 (the mode while it is
// 10 V or more); serial data in pin 11, clock pin 34 (rising edge), data out pin 35;
// the write and load strobe pin 10 (active low), the array-mode pin 12, the
// programming-enable pin 14.
//
// With pin 12 high the register has 85 stages: the 71 row stages (stage 0 next to data
// out), then the 6-bit row address, the 3-bit block and the 5-bit mode, each field
// taken most significant bit first as it was shifted in. With pin 12 low it has 35: 27
// stages of an architecture row, the block (the row's number) and the mode. Pin 10
// rising while pin 14 is low loads the addressed row into the row stages; pin 14 high
// with pin 10 low is a pulse, taken when it ends: mode 0 programs the row stages' 0 bits into the row (array rows 0-57
// and 62 of each block, architecture rows 0-5; row 60 sets the security), mode 15
// (array mode) erases every cell to 1. Row 61 of blocks 0 and 1 holds the signature:
// stages 54-69, each byte bit 0 at the higher stage: block 1 the device code (69-62)
// and the maker code (61-54), block 0 the algorithm in its second byte. A secured part
// reads every other row as 0.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/shift_chain.hpp"
#include "sim/electrical_rules.hpp"
#include "sim/part_description.hpp"

namespace sim::chips {

inline constexpr int kMaplRowStages = 71, kMaplArrayStages = 85, kMaplArchStages = 35, kMaplArchBits = 27;
inline constexpr int kMaplBlocks = 8, kMaplRowAddresses = 64, kMaplArchRows = 6;
inline constexpr int kMaplSecurityRow = 60, kMaplSignatureRow = 61, kMaplUesRow = 62;
// Stuck cells name their row as block x 64 + row address, or 512 + n for architecture row n.
inline constexpr int kMaplArchRowCode = 512;

struct MaplPart {
  std::uint8_t maker = 0x8F, device = 0x44;
  int algorithm = 0;  // 0: 80 ms pulses at 15.7 V; 1: 30 ms pulses at 16.5 V
  bool programmed = false, secured = false;
  std::vector<Cell> stuck;
};

// Supply 4.5-5.5 V on pin 32 (at most 7.0 V); pin 9 at most 17.5 V, a programming
// level from 10.0 V, 100 ms after the supply and gone 10 ms before it falls; other pins
// at most 7.0 V. Program pulses: algorithm 0 60-100 ms at 15.2-16.2 V, algorithm 1
// 20-40 ms at 16.0-17.0 V; erase pulses 40-100 ms at 15.2-17.0 V.
PartRules mapl_rules();

class MaplChip final : public ChipModel {
 public:
  explicit MaplChip(MaplPart part);

  void latch_changed(Socket& socket, std::uint8_t code) override;

  const MaplPart& part() const { return part_; }
  bool powered() const { return powered_; }
  bool secured() const { return secured_; }
  // Bit i of an array row (block, row address) or of architecture row n.
  bool row_bit(int block, int row, int i) const;
  bool arch_bit(int n, int i) const;
  int program_pulses() const { return program_pulses_; }
  int erase_pulses() const { return erase_pulses_; }
  std::uint64_t pulse_ns() const { return pulse_ns_; }
  std::uint64_t longest_pulse_ns() const { return longest_pulse_ns_; }
  std::uint64_t shifts() const { return array_.shifts() + arch_.shifts(); }

 private:
  std::vector<bool>* row_cells(bool array_mode, int block, int row);
  std::vector<bool> row_load(bool array_mode, int block, int row) const;
  void pulse_ended(Socket& socket, std::uint64_t now, std::uint64_t width, int vop);
  void forward(Socket& socket);

  MaplPart part_;
  RulesChecker rules_;
  ShiftRegister array_{kMaplArrayStages}, arch_{kMaplArchStages};
  StrobeWatch pulse_{true};
  std::vector<std::vector<bool>> rows_;  // [block x 64 + row]
  std::vector<std::vector<bool>> arch_rows_;
  std::vector<std::vector<bool>> stuck_rows_, stuck_arch_;
  bool secured_ = false, powered_ = false, in_mode_ = false;
  bool pulse_array_ = true, strobe_high_ = true;
  int program_pulses_ = 0, erase_pulses_ = 0;
  std::uint64_t pulse_ns_ = 0, longest_pulse_ns_ = 0;
  std::size_t forwarded_ = 0;
};

// DEVPROG_SIM_CHIP: "mapl128" or "mapl144" (a blank part of that device code, algorithm
// 0), or with ":" one description, blank or programmed, with the shared id=HH (the
// maker code), stuck=ROW.BIT and secured, and the model's own device=HH and alg=N.
std::unique_ptr<MaplChip> make_mapl(std::string_view description, std::string& error);

}  // namespace sim::chips
