#pragma once
// A MACH1xx/2xx part in its parallel programming mode (MACH130, MACH230, MACH120,
// MACH220, MACH131, MACH231, MACH221). Its cells stand in columns: each column holds a
// cell for every product-term row of every block; an erased cell reads 1.
// - The column register is a one-hot shift register: each rising edge of the column
//   clock (pin 34) shifts the serial input in at stage 0, and stage s selects column s.
// - Each block has a row register of `rows` stages on its data line, shifted on each
//   rising edge of the row clock (pin 33); stage s stands for row rows - 1 - s.
// - Mode lines M1 (pin 18) and M0 (pin 17): 00 read, 10 program, 01 erase, 11 secure.
//   The program strobe (pin 37, high active) programs the row registers' 0 stages into
//   the selected columns, erases the selected columns (all of them: the electrical row
//   and the security cell too) or secures the part, VPP (pin 13) at its level; without
//   VPP the strobe does nothing.
// - Read with the strobe high: each block's data line shows the cell of its row
//   register's marked stage in the selected column (a secured part shows 1); while it
//   drives them the row registers shift in 0.
// - The electrical row: MACH131 with VHH on pin 34 (its register then clocked on
//   pin 19), MACH221 with VHH on pin 14, MACH231 as column 73. It reads inverted: an
//   erased electrical cell shows 0. MACH221 secures only with pin 19 low.
// - VHH on M0 (pin 17) puts the identification byte on the data lines (00h).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/electrical_rules.hpp"
#include "sim/part_description.hpp"

namespace sim::chips {

enum class MachElectrical : std::uint8_t { None, VhhOnColumnClock, VhhOnPin14, LastColumn };

struct MachParallelKind {
  const char* name = "";
  int blocks = 4, rows = 72;
  int columns = 61;          // columns of cells (MACH231: 74, the last the electrical row)
  int register_length = 61;  // stages of the column register
  MachElectrical electrical = MachElectrical::None;
  bool secure_frame = false;  // MACH221: the security pulse acts only with pin 19 low
};

// mach130, mach230, mach120, mach220, mach131, mach231, mach221; nullptr for another name.
const MachParallelKind* mach_parallel_kind(std::string_view name);

struct MachParallelPart {
  const MachParallelKind* kind = nullptr;
  std::uint8_t id = 0x00;    // the identification byte under VHH
  std::vector<Cell> stuck;   // (block x rows + row, column): cells that never program
  bool secured = false;
  bool programmed = false;   // every cell programmed
};

// Supply 4.5-5.5 V on pins 7 and 9, at most 7.0 V; VPP (pin 13), M0 (pin 17) and the
// electrical VHH pin 8.5-10.0 V for programming and identification, at most 13.0 V;
// other pins at most 7.0 V. Program pulses 40-200 ms, erase 80-500 ms, security
// 40-500 ms, each with VPP at its level.
PartRules mach_parallel_rules(const MachParallelKind& kind);

class MachParallelChip final : public ChipModel {
 public:
  explicit MachParallelChip(MachParallelPart part);

  void latch_changed(Socket& socket, std::uint8_t code) override;

  const MachParallelKind& kind() const { return kind_; }
  bool powered() const { return powered_; }
  bool secured() const { return secured_; }
  bool cell(int block, int row, int column) const { return cells_[index(block, row, column)]; }
  void set_cell(int block, int row, int column, bool value) { cells_[index(block, row, column)] = value; }
  // The electrical row's cell as stored (1 erased).
  bool electrical_cell(int block, int row) const;
  int program_pulses() const { return program_pulses_; }
  int erase_pulses() const { return erase_pulses_; }

 private:
  std::size_t index(int block, int row, int column) const;
  bool electrical_selected(const Socket& socket) const;
  std::optional<int> selected_column() const;
  bool shown(int block, bool electrical) const;
  void shift_columns(bool input);
  void shift_rows(const Socket& socket, bool outputs);
  void strobe_ended(const Socket& socket, std::uint64_t now, std::uint64_t width);
  void drive_outputs(Socket& socket, bool electrical);
  void forward(Socket& socket);

  MachParallelPart part_;
  const MachParallelKind& kind_;
  RulesChecker rules_;
  std::vector<bool> cells_;       // column-major: column, block, row
  std::vector<bool> stuck_;
  std::vector<bool> electrical_;  // blocks x rows (MACH231: column 73 of cells_)
  std::vector<bool> column_register_;
  std::vector<bool> row_registers_;  // blocks x rows stages
  bool powered_ = false, secured_ = false;
  bool column_clock_ = false, alternate_clock_ = false, row_clock_ = false, strobe_ = false;
  int mode_at_strobe_ = 0;
  bool electrical_at_strobe_ = false;
  std::uint64_t strobe_since_ns_ = 0;
  int vpp_min_mv_ = 0, vpp_max_mv_ = 0;
  int program_pulses_ = 0, erase_pulses_ = 0;
  std::size_t forwarded_ = 0;
};

// The model DEVPROG_SIM_CHIP names: a kind's name (a blank part), or the name with ":"
// and one description, blank or programmed, with the shared faults id=HH (the
// identification byte), stuck=ROW.COLUMN (ROW = block x rows + product-term row) and
// secured.
std::unique_ptr<MachParallelChip> make_mach_parallel(std::string_view description, std::string& error);
std::unique_ptr<MachParallelChip> blank_mach_parallel(const MachParallelKind& kind);

}  // namespace sim::chips
