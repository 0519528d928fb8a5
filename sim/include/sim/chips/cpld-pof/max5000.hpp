#pragma once
// A MAX 5000 EPROM-cell part on its adaptor, addressed cell by cell over a parallel bus.
// Cells are blank at 0; a programming pulse sets the cell's bits that the data pins held
// while the pulse lasted (cell = cell OR data), when the pulse is at least 0.1 ms long
// and the programming level stands on the part's Vpp pin.
//   - small parts (epm5016, epm5032): the data pins (EPM5016: pins 9-12 low nibble,
//     pins 1-4 high nibble; EPM5032: pins 9-16) carry the column, latched by pin 23
//     falling, and the row, latched by pin 24 falling; pin 22 low enables the outputs;
//     pin 21 low is the programming pulse, Vpp on pin 19. The silicon ID is held in
//     column FFh, rows F0h-F8h;
//   - large parts (epm5064, epm5128, epm5192, epm5130l, epm5130p): row on pins 1-9
//     (EPM5192: 1-10), column on pins 10-18 (EPM5064, EPM5128) or 11-19; data on pins
//     21-24 (EPM5064, 4-bit cells), 21-24 and 33-36 (8-bit) or 21-24 and 33-40
//     (EPM5192, 12-bit); the outputs drive while pin 28 is high; pin 28 low is the
//     programming pulse, Vpp on pin 29. A serial load selects the ID words: pin 27
//     rising starts it, each rise of pin 26 shifts pin 25 in, and the programming level
//     on pin 27 then selects the ID row of the seven bits shifted (the ID words answer
//     at their row and column until power-off) or, with nothing shifted, the array.
// The security fuse is a cell like the others (EPM5032: bit 4 of column 40 row 255;
// the large parts: column 321).
//
// DEVPROG_SIM_CHIP names (alone, or as the one socket of "max5000:"): epm5016, epm5032,
// epm5064, epm5128, epm5192, epm5130l, epm5130p. Shared faults: id=HH (the revision
// word), stuck=C.R (the cell at column C, row R never programs), slow=C.R (it programs
// only on its second pulse), pulse=MS (the shortest pulse that acts).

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

// The pin forms: which pins carry the address and the data.
enum class Max5000Form : std::uint8_t { Epm5016, Epm5032, Epm5064, Epm5128, Epm5192, Epm5130 };

struct Max5000Part {
  std::string name;
  Max5000Form form = Max5000Form::Epm5032;
  std::vector<std::uint16_t> id_words;  // nine: eight words and the revision
  CellFaults faults;
};

std::optional<Max5000Part> max5000_part(const PartDescription& d);
PartRules max5000_rules(const Max5000Part& part);

class Max5000Chip final : public ChipModel {
 public:
  explicit Max5000Chip(Max5000Part part);

  void latch_changed(Socket& socket, std::uint8_t code) override;
  void before_read(Socket& socket, int group) override;

  std::uint16_t cell(int column, int row) const;
  void set_cell(int column, int row, std::uint16_t value);
  const Max5000Part& part() const { return part_; }
  int program_pulses() const { return pulses_.pulses(); }
  std::uint64_t program_pulse_ns() const { return pulses_.pulse_ns(); }

 private:
  struct Pins;
  const Pins& pins() const;
  std::uint16_t data_in(const Socket& s) const;
  int column_of(const Socket& s) const;
  int row_of(const Socket& s) const;
  std::uint16_t output() const;
  void drive(Socket& socket);
  void hold_data(const Socket& s, std::uint64_t now);
  void pulse_ended(std::uint64_t now);
  void forward(Socket& socket);
  std::size_t index(int column, int row) const;

  Max5000Part part_;
  RulesChecker rules_;
  std::vector<std::uint16_t> cells_;
  CellPulses pulses_;
  int column_ = 0, row_ = 0;
  bool id_mode_ = false;
  int id_row_ = 0, shifted_ = 0, shift_count_ = 0;
  bool vpp27_ = false;
  std::uint64_t previous_ = 0;
  struct Pulse {
    std::uint64_t start_ns = 0, data_since_ns = 0;
    std::uint16_t data = 0, taken = 0;
    int column = 0, row = 0;
    int min_mv = 0, max_mv = 0;
  };
  std::optional<Pulse> pulse_;
  std::size_t forwarded_ = 0;
};

// The one socket of a "max5000:" description (the prefix may be left out), or nothing.
std::optional<PartDescription> max5000_description(std::string_view name);
// The part DEVPROG_SIM_CHIP names ("epm5032", "epm5128+stuck=9.3"), or null.
std::unique_ptr<Max5000Chip> make_max5000_chip(std::string_view name);

}  // namespace sim::chips
