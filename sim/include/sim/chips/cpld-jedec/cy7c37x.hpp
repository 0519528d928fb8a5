#pragma once
// A CY7C371, CY7C372, CY7C373, CY7C374 or CY7C375 flash CPLD on its adaptor: supply on
// socket pin 40, Vop (11.0-13.0 V) on pin 21. Pins 9-16 carry an address that a rising
// edge on pin 25 latches as the row and one on pin 26 as the column; pins 33-36 the
// mode (1 ID, 4 erase, Fh program, Ch read). Pin 30 low is the read enable: in ID mode
// the part drives its ID byte (high nibble its class) on pins 1-8, in read mode the
// complement of the cells of (row, column) (the CY7C372 needs VHH on pin 31, the
// others above the CY7C371 on pin 32, to read). Pin 29 low is the program pulse (0.3
// to 5 ms: the bits set on pins 1-8 are programmed into the byte) or, in erase mode,
// the bulk erase (0.5 to 2 s: every cell back to 0, the counter, user ID and security
// cells of rows 124-127 included). The security cell is bit 0 of row 127, column 0
// (CY7C371) or 80; a secured part reads its array rows as erased.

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

struct Cy37xPart {
  int device_class = 1;           // 1 CY7C371, 2 CY7C372, 3 CY7C373, 4 CY7C374, 5 CY7C375
  std::optional<std::uint8_t> id; // the ID byte (nothing: class x 10h)
  std::vector<Cell> stuck, slow;  // (row x 128 + column, bit)
  int pulses_needed = 1;
  bool secured = false;
  std::uint32_t counter = 0;      // the program-cycle counter the part holds
};

constexpr std::uint32_t cy37x_byte(int row, int column) { return std::uint32_t(row) * 128 + std::uint32_t(column); }
inline constexpr int kCy37xSupplyPin = 40;
sim::PartRules cy37x_rules();

class Cy37xChip final : public ChipModel {
 public:
  explicit Cy37xChip(Cy37xPart part);

  void latch_changed(Socket& socket, std::uint8_t code) override;

  const Cy37xPart& part() const { return part_; }
  bool powered() const { return powered_; }
  std::uint8_t byte(int row, int column) const { return std::uint8_t(cells_.read(cy37x_byte(row, column))); }
  bool secured() const;
  // The counter as its cells hold it.
  std::uint32_t counter() const;
  int program_pulses() const { return program_pulses_; }
  int erase_pulses() const { return erase_pulses_; }
  std::uint64_t pulse_ns() const { return pulse_ns_; }

 private:
  void end_pulse(std::uint64_t now);
  void write_counter(std::uint32_t n);

  Cy37xPart part_;
  CellStore cells_;
  RulesChecker rules_;
  std::vector<int> logic_;  // every pin but the supply, Vop and VHH pins
  std::size_t forwarded_ = 0;
  bool powered_ = false, row_strobe_ = true, column_strobe_ = true, pulse_line_ = true;
  int row_ = 0, column_ = 0;
  struct Pulse {
    std::uint32_t address, data, mode;
    std::uint64_t start_ns;
    int min_mv, max_mv;
  };
  std::optional<Pulse> pulse_;
  int program_pulses_ = 0, erase_pulses_ = 0;
  std::uint64_t pulse_ns_ = 0;
};

// The model DEVPROG_SIM_CHIP names: "cy7c371" .. "cy7c375" (a blank part), or one of
// them with ":" and one description, whose kind is "blank" and whose flags are the
// shared faults (id=HH the ID byte, stuck=BYTE.BIT, slow=BYTE.BIT, secured) and the
// part's own (pulses=N: every cell takes N pulses; counter=N: the counter it holds);
// nullptr with `error` for another text.
std::unique_ptr<Cy37xChip> make_cy37x(std::string_view description, std::string& error);

}  // namespace sim::chips
