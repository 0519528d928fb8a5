#pragma once
// The MAX 5000 parts reached through a command register (EPM5128A and CY7C342B; EPM5192
// with the new ID) on their adaptors. Pins 1-4 carry a 4-bit command, the data pins its
// value (pins 21-24 and 33-36, 8 bits; the EPM5192: 21-24 and 33-40, 12 bits), and pin 19
// is the strobe: a low pulse of commands 3, B and D loads the address registers R3, RB
// and RD with the data; command 2 writes a configuration register; a low pulse of
// command 7 programs the data into the selected cell (cell = cell OR (data AND its mask))
// when it lasts at least 0.1 ms with the programming level on pin 29; a pulse of command
// 4 selects the extended cell R3 for reading, of command 5 the array cell at column RD,
// row RB; then command 1 with pin 19 low drives the selected cell onto the data pins.
// A cell is the array's while R3 holds all ones (FFh, 1FFh), else extended cell R3 (the
// spare rows, the ID words, the security cell). Cells are blank at 0.
//
// DEVPROG_SIM_CHIP names: epm5128a, cy7c342b, epm5192a; the shared faults id=HH (the
// revision word), stuck=C.R and slow=C.R (the array cell at column C, row R never
// programs, or only on its second pulse), pulse=MS (the shortest pulse that acts); its
// own weak=C.R (the array cell reads 0 while the level on pin 25 is below 7.5 V: it
// passes the checks at the programming level and fails the read-back below it).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/cell_pulses.hpp"
#include "sim/electrical_rules.hpp"
#include "sim/part_description.hpp"

namespace sim::chips {

struct Max5000CommandPart {
  std::string name;
  bool wide = false;                    // the EPM5192: 12 data pins, 9-bit addresses
  std::vector<std::uint16_t> id_words;  // nine: eight character codes and the revision
  CellFaults faults;
  std::vector<Cell> weak;  // Cell{column, row}
};

std::optional<Max5000CommandPart> max5000_command_part(const PartDescription& d);
PartRules max5000_command_rules();

class Max5000CommandChip final : public ChipModel {
 public:
  explicit Max5000CommandChip(Max5000CommandPart part);

  void latch_changed(Socket& socket, std::uint8_t code) override;

  // The mask of the bits an array cell has (0: no cell there).
  std::uint8_t cell_mask(int column, int row) const;
  std::uint8_t cell(int column, int row) const;
  void set_cell(int column, int row, std::uint8_t value);
  std::uint8_t extended(int address) const;
  void set_extended(int address, std::uint8_t value);
  bool secured() const;
  const Max5000CommandPart& part() const { return part_; }
  int program_pulses() const { return pulses_.pulses(); }
  std::uint64_t program_pulse_ns() const { return pulses_.pulse_ns(); }

 private:
  std::uint16_t data_in(std::uint64_t levels) const;
  std::uint16_t ones() const { return part_.wide ? 0x1FF : 0xFF; }
  std::size_t index(int column, int row) const;
  void strobe_ended(std::uint64_t now, std::uint16_t data);
  void program(std::uint64_t now, std::uint16_t data);
  void update_output(Socket& socket);

  Max5000CommandPart part_;
  RulesChecker rules_;
  int columns_, rows_;
  std::vector<std::uint8_t> cells_;
  std::vector<std::uint8_t> extended_;
  CellPulses pulses_;
  std::uint16_t r3_ = 0, rb_ = 0, rd_ = 0;
  bool read_extended_ = false;
  std::uint64_t previous_ = 0;
  struct Strobe {
    std::uint64_t start_ns = 0;
    std::uint8_t command = 0;
    int min_mv = 0, max_mv = 0;
  };
  std::optional<Strobe> strobe_;
  int vpp_mv_ = 0;
  bool driving_ = false;
  std::uint16_t driven_ = 0;
  std::size_t forwarded_ = 0;
};

// The part DEVPROG_SIM_CHIP names ("epm5128a", "epm5192a+stuck=0.33"), or null.
std::unique_ptr<Max5000CommandChip> make_max5000_command_chip(std::string_view name);

}  // namespace sim::chips
