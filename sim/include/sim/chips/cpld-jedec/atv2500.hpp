#pragma once
// The ATV 2500H (and PLV2500) and ATV 2500B on their adaptor, supply on socket pin 36.
//
// Vop (11-13 V) on pin 18 holds the programming mode. The cell address: pins 26-31 are
// column bits 0-5 and pin 32 bit 6, or, with VHH on pin 32, the column is 128 + bits 0-5;
// pins 21-24 the block, with VHH on pin 24 code 8 meaning block 16 (column 191: the
// security cell's block) and code 11 block 17; pin 25 high selects half 0. A pulse of
// VHH on pin 19 (pin 19 high) programs every cell whose bit is high on the data pins
// 1-12; the ATV 2500H takes 11.5-12.5 V, the ATV 2500B 9.5-10.5 V. Pin 19 low reads: the
// part drives the word inverted on pins 1-12 (a programmed cell reads 0). The security
// cell is bit 4 of (191, block 16 with VHH, half 0); a secured part reads every word as
// programmed and takes no programming.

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

enum class Atv2500Kind : std::uint8_t { H, B };

// A cell that needs other than one pulse.
struct SlowCell {
  Cell cell;
  int pulses = 1;
};

struct Atv2500Part {
  Atv2500Kind kind = Atv2500Kind::H;
  std::vector<Cell> stuck;      // (word address, bit): never programs
  std::vector<SlowCell> slow;
  int pulses_needed = 1;        // pulses every other cell needs
  bool secured = false;
};

// The word address of a cell address; block 18 is the security cell's.
constexpr std::uint32_t atv2500_word(int column, int block, int half) {
  return (std::uint32_t(half) * 19 + std::uint32_t(block)) * 192 + std::uint32_t(column);
}
inline constexpr std::uint32_t kAtv2500Words = atv2500_word(0, 0, 2);
inline constexpr std::uint32_t kAtv2500SecurityWord = atv2500_word(191, 18, 0);
inline constexpr int kAtv2500SupplyPin = 36;

sim::PartRules atv2500_rules(Atv2500Kind kind);

class Atv2500Chip final : public ChipModel {
 public:
  explicit Atv2500Chip(Atv2500Part part);

  void latch_changed(Socket& socket, std::uint8_t code) override;

  const Atv2500Part& part() const { return part_; }
  bool powered() const { return powered_; }
  bool secured() const { return secured_; }
  // The word as stored, a set bit a programmed cell.
  std::uint16_t word(std::uint32_t address) const { return std::uint16_t(cells_.read(address)); }
  const std::vector<Breach>& breaches() const { return rules_.breaches(); }
  int program_pulses() const { return program_pulses_; }
  std::uint64_t pulse_ns() const { return pulse_ns_; }

 private:
  std::optional<std::uint32_t> address(const Socket& socket) const;

  Atv2500Part part_;
  CellStore cells_;
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  bool powered_ = false, secured_ = false;
  std::vector<int> logic_;
  struct Pulse {
    std::optional<std::uint32_t> address;
    std::uint32_t data;
    std::uint64_t start_ns;
    int min_mv, max_mv;
  };
  std::optional<Pulse> pulse_;
  int program_pulses_ = 0;
  std::uint64_t pulse_ns_ = 0;
};

// The model DEVPROG_SIM_CHIP names: "atv2500h" or "atv2500b" (a blank part), or one of
// them with ":" and one description of kind "blank" whose flags are the shared faults
// (stuck=WORD.BIT, slow=WORD.BIT, secured) and the part's own (pulses=N: every cell takes
// N pulses; cell=WORD.BIT.N: that cell takes N); nullptr with `error` for another text.
std::unique_ptr<Atv2500Chip> make_atv2500(std::string_view description, std::string& error);

}  // namespace sim::chips
