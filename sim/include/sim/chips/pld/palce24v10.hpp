#pragma once
// An electrically erasable PALCE24V10 part as its programming mode behaves. With the
// supply on and Vop on pin 10, its ten outputs show the 10-bit ID (380h). With Vop on
// pin 11 the part takes a 3-bit mode on three pins (000 idle, 001 address, 010 data,
// 011 program, 100 read), a shift clock, serial data and a pulse pin. Each clock in
// address mode shifts a row address bit in, most significant first; in data mode it
// shifts the 80-bit data register, the bit shifted in entering at product term 0. A
// pulse in program mode writes the register's zero bits into the addressed row; a
// pulse in idle mode erases the part. In read mode output j shows whether a term of
// group j (terms 8j to 8j + 7) holds a register one and an erased cell; every clock
// moves the register one term on. An architecture row instead shows on output j its
// cell at term 8j + k at the k-th clock of the read. Rows: the array (48 rows, cell t =
// product term t), UES 48 and PTD 49 (cell b = bit b), security 59 (a programmed cell
// hides the array: it reads as erased), SL0, SL1, SG0, SG1 at 60 to 63.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/gang_parts.hpp"
#include "sim/chips/toolkit/palce_rows.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

inline constexpr int kP24Cells = 80, kP24Outputs = 10, kP24ArrayRows = 48;
inline constexpr int kP24UesRow = 48, kP24PtdRow = 49, kP24SecurityRow = 59, kP24Sl0Row = 60, kP24Sg1Row = 63;
inline constexpr std::uint16_t kP24Id = 0x380;

struct Palce24v10Part {
  std::uint16_t id = kP24Id;
  int vop_mv = 9300;  // the level of program and erase pulses on pin 11
  int program_ms = 50, erase_ms = 100;
  bool secured = false;
  std::vector<std::pair<int, int>> stuck, slow;  // (row, cell)
};

struct Palce24v10Lines {
  int vcc_mv = 0, id_mv = 0, vop_mv = 0, logic_mv = 0;
  int mode = 0;
  bool sclk = false, sdata = false, pulse = false;
};

enum class Palce24v10Pulse : std::uint8_t { Program, Erase };

class Palce24v10Chip : public PalceModeState<Palce24v10Pulse> {
 public:
  explicit Palce24v10Chip(Palce24v10Part part);

  // The pins at now_ns; the outputs it drives (bit j: output j), or nothing.
  std::optional<std::uint16_t> update(const Palce24v10Lines& lines, std::uint64_t now_ns);

 private:
  void clock(const Palce24v10Lines& l);
  void pulse_ended(std::uint64_t now_ns);
  std::uint16_t outputs() const;

  Palce24v10Part part_;
  int address_ = 0, mode_ = 0, read_step_ = 0;
  bool sclk_ = false, pulse_on_ = false;
};

// The 28-pin adaptor's pins: supply 32, the ID pin 10 (serial data), Vop pin 11, clock
// 9, mode pins 14, 13, 12 (most significant first), pulse 15, outputs 9 down to 0 on
// pins 24, 25 to 31, 33 and 34.
struct Palce24v10Wiring {
  int vcc = 32, sclk = 9, sdata = 10, vop = 11, pulse = 15;
  std::array<int, 3> mode{14, 13, 12};
  std::array<int, kP24Outputs> outputs{34, 33, 31, 30, 29, 28, 27, 26, 25, 24};  // output 0 first
};

class Palce24v10Socket final : public PalceSocket<Palce24v10Chip, Palce24v10Lines, kP24Outputs> {
 public:
  explicit Palce24v10Socket(const std::optional<Palce24v10Part>& part, Palce24v10Wiring wiring = {});

 private:
  Palce24v10Lines lines(const SocketLevels& levels, std::uint64_t output_pins) const override;
  int socket_pin(const std::string& pin) const override;

  Palce24v10Wiring wiring_;
};

// Parts by name (sim/part_description.hpp's grammar):
//   palce24v10        a blank PALCE24V10H/Q
//   palce24v10:P      the part P ("hq"), or "-" for an empty socket
// The shared faults: id=HHH (the ID shown), stuck=ROW.CELL, slow=ROW.CELL, pulse=MS, secured.
std::unique_ptr<ChipModel> make_palce24v10_chip(std::string_view name);

}  // namespace sim::chips
