#pragma once
// The ATV 5000/ATV 5100/PLV5000 (block layout) and the ATH 3000 (fixed layout) on their
// adaptor, supply on socket pin 32.
//
// VHH (12-13.2 V) on pin 19 holds the programming mode. A word is selected by the
// position on pins 1-8 and the group code on pins 33-38; each side of the part has its
// own words: pin 17 (side 0) or pin 18 (side 1) low for 0.1-50 ms programs every cell
// whose bit is high on the data pins 9-16 and 25-30 (bits 0-13). Pin 21 (side 0) or 22
// (side 1) low reads: the part drives the word inverted on the data pins. The block
// layout's row-set-2 words (group codes 20-27, and 9-11 at position FFh) have no cell
// for bit 6: it reads programmed. The security cell is bit 12 of side 1's word at
// position FFh, code 3Eh (ATH 3000: position 31, code 2Fh); a secured part reads every
// other word as programmed and takes no programming.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/cpld-jedec/atv2500.hpp"
#include "sim/chips/toolkit/word_bus_part.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

enum class Atv5000Kind : std::uint8_t { BlockLayout, FixedLayout };

struct Atv5000Part {
  Atv5000Kind kind = Atv5000Kind::BlockLayout;
  std::vector<Cell> stuck;
  std::vector<SlowCell> slow;
  int pulses_needed = 1;
  bool secured = false;
};

constexpr std::uint32_t atv5000_word(int side, int position, int code) {
  return (std::uint32_t(side) * 256 + std::uint32_t(position)) * 64 + std::uint32_t(code);
}
inline constexpr std::uint32_t kAtv5000Words = atv5000_word(2, 0, 0);
inline constexpr int kAtv5000SupplyPin = 32;

sim::PartRules atv5000_rules();

class Atv5000Chip final : public ChipModel {
 public:
  explicit Atv5000Chip(Atv5000Part part);

  void latch_changed(Socket& socket, std::uint8_t code) override;

  const Atv5000Part& part() const { return part_; }
  bool powered() const { return powered_; }
  bool secured() const;
  std::uint16_t word(std::uint32_t address) const { return std::uint16_t(cells_.read(address)); }
  int program_pulses() const { return program_pulses_; }
  std::uint64_t pulse_ns() const { return pulse_ns_; }

 private:
  std::uint32_t security_word() const;
  std::uint32_t selected(const Socket& socket, int side) const;

  Atv5000Part part_;
  CellStore cells_;
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  bool powered_ = false;
  std::vector<int> logic_;
  struct Pulse {
    std::uint32_t address, data;
    std::uint64_t start_ns;
    int min_mv, max_mv;
  };
  std::optional<Pulse> pulse_;
  int program_pulses_ = 0;
  std::uint64_t pulse_ns_ = 0;
};

// The model DEVPROG_SIM_CHIP names: "atv5000" (the block layout) or "ath3000" (the fixed
// layout), or one of them with ":" and a description of kind "blank" with the shared
// faults (stuck=WORD.BIT, slow=WORD.BIT, secured) and the part's own (pulses=N,
// cell=WORD.BIT.N); nullptr with `error` for another text.
std::unique_ptr<Atv5000Chip> make_atv5000(std::string_view description, std::string& error);

}  // namespace sim::chips
