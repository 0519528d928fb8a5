#pragma once
// An EPS464 on its adaptor: EPROM cells addressed over a 9-bit bus.
//   - the value on pins 9-16 and 17 (bit 8), a field select on pins 21-23 (pin 21 bit 0),
//     the strobe on pin 26, active low; Vcc on pin 32, the programming level on pins 25
//     and 29, the sense level on pin 28;
//   - at the strobe's falling edge the part takes the field: 4 loads the row register
//     from the value, 5 the column register, 6 takes a set-up word; 1 senses the
//     addressed cell into the output register, 3 drives that register on pins 9-16 until
//     the strobe rises; 0 is a programming pulse lasting until the strobe rises: with the
//     programming level on pins 25 and 29, a pulse at least as long as the part needs ORs
//     the value's bits that were held through it, under the cell's bits, into the cell;
//   - cells (erased 0): columns 0-39 of rows 0-255 and 288-295, eight bits; column 58 of
//     rows 0-255, bits 0-5 on rows 4m and 0-4 on the others; column 58 rows 290, 291, 294
//     and 295, bits 0-4 (bit 0 of row 291 is the security fuse). Row 511 columns 497-505
//     hold the silicon ID "ALTERA90" and the revision, read only.
//
// DEVPROG_SIM_CHIP names: eps464 (revision 1), alone or as the one socket of "eps464:".
// Faults: id=HH (the revision word), stuck=C.R (the cell at column C, row R never
// programs), slow=C.R (it programs only on its second pulse), pulse=MS (the shortest
// pulse that acts).

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/cell_pulses.hpp"
#include "sim/electrical_rules.hpp"
#include "sim/part_description.hpp"

namespace sim::chips {

struct Eps464Part {
  std::uint16_t revision = 1;
  CellFaults faults;
};

std::optional<Eps464Part> eps464_part(const PartDescription& d);
PartRules eps464_rules();

class Eps464Chip final : public ChipModel {
 public:
  explicit Eps464Chip(Eps464Part part);

  void latch_changed(Socket& socket, std::uint8_t code) override;
  void before_read(Socket& socket, int group) override;

  std::uint8_t cell(int column, int row) const;
  void set_cell(int column, int row, std::uint8_t value);
  // The bits a cell has; 0 where there is none.
  static std::uint8_t cell_bits(int column, int row);
  const std::vector<std::uint16_t>& set_up_words() const { return set_up_words_; }
  // The widths of the programming pulses the cell took part in, in order.
  std::vector<std::uint64_t> pulses_at(int column, int row) const;
  int program_pulses() const { return pulses_.pulses(); }
  std::uint64_t program_pulse_ns() const { return pulses_.pulse_ns(); }

 private:
  std::uint16_t value_in(const Socket& s) const;
  int field_of(const Socket& s) const;
  std::uint8_t sensed() const;
  void strobe_fell(const Socket& s, std::uint64_t now);
  void pulse_ended(std::uint64_t now);
  void drive(Socket& socket);
  void forward(Socket& socket);
  static std::size_t index(int column, int row);

  Eps464Part part_;
  RulesChecker rules_;
  std::vector<std::uint8_t> cells_;
  CellPulses pulses_;
  std::vector<std::pair<std::size_t, std::uint64_t>> pulse_log_;  // cell index, width
  std::vector<std::uint16_t> set_up_words_;
  int row_ = 0, column_ = 0;
  std::uint8_t output_ = 0;
  bool driving_ = false, strobe_low_ = false;
  struct Pulse {
    std::uint64_t start_ns = 0;
    std::uint16_t held = 0;
    int column = 0, row = 0, min_mv = 0, max_mv = 0;
  };
  std::optional<Pulse> pulse_;
  std::size_t forwarded_ = 0;
};

// The part DEVPROG_SIM_CHIP names ("eps464", "eps464+stuck=58.1"), or null.
std::unique_ptr<Eps464Chip> make_eps464_chip(std::string_view name);

}  // namespace sim::chips
