#pragma once
// A MACH part programmed through its IEEE 1149.1 port (MACH445, MACH355, MACH465 and
// their relatives), on the test-port toolkit. Its cells stand in columns: each column
// holds a cell for every product-term row of every block; an erased cell reads 1.
// Instructions (6 bits): 1 IDCODE, 2 the boundary register (preload), 3 the column
// register (one bit a column; the bit next to TDO is the highest column, so a one
// shifted last selects column 0 and each further shift moves it on), 4 the data
// register of blocks x rows (bit 0, shifted first, is the last block's row 0; the last
// block's rows, then the block before), 5 erase, 6 program, 7 read (Capture-DR loads the
// selected column for shifting out block 0 first, each block from its last row down;
// in the architecture columns the second row of each pair shows 4 rows further on),
// 8 secure, 15 a 5-bit mode register (01001b puts the electrical row in place of the
// last column, 01000b takes it away), 16 USERCODE. With the program strobe low for the
// pulse's time, instruction 5 erases the selected columns, 6 programs the 0 bits of the
// data register into them, 8 secures the part, which then reads 1 in every cell.
// The MACH435 takes 5-bit instructions and has no IDCODE: 12 shifts out its 7-bit
// signature, 13 clocks its eight data lines (one a block) into the blocks' data
// registers a row a TCK in Shift-DR (the row clocked first ends in row 0), 14 reads the
// selected column onto those lines, each block from its last row down, a row a TCK, while
// the strobe is high; its strobe is active high and acts only with VPP on pin 13.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/tap_controller.hpp"
#include "sim/electrical_rules.hpp"
#include "sim/part_description.hpp"

namespace sim::chips {

// Rows, counted from `first` to `last`, whose residue modulo `modulus` is `residue`:
// the second row of each architecture pair, shown `shift` rows later on read.
struct RowSwap {
  int first = 0, last = 0, modulus = 11, residue = 4, shift = 4;
};

// A user-code bit's cell: block, row (of the user-code column).
struct UserCell {
  int block = 0, row = 0;
};

// Socket pins of the JTAG MACH adaptors: TCK E4h bit 0, TMS E2h bit 1, TDI E2h bit 0,
// TDO E4h bit 1, program strobe E4h bit 4 (low active), supply on pins 7 and 9.
inline constexpr TapPins kMachTapPins{33, 18, 17, 34};
inline constexpr int kMachStrobePin = 37;
// The in-system MACH231SP and MACH131SP on the MACH445 adaptor: TCK pin 33, TMS 37, TDI
// 17, TDO 34, no strobe; the MACH231/1 and MACH131/1 on the MACH1 adaptor: TCK pin 13,
// TMS 37, TDI 18, TDO 31, the ID byte under VHH on pin 17, VHH on pin 34 to program.
inline constexpr TapPins kMachInSystemPins{33, 37, 17, 34};
inline constexpr TapPins kMachInSystemPins1{13, 37, 18, 31};

struct MachJtagKind {
  const char* name = "";
  int blocks = 8, rows = 99, columns = 80;
  int first_arch_column = 66;
  int boundary_length = 195;
  std::uint32_t idcode = 0;
  bool low_voltage = false;
  std::vector<RowSwap> read_swaps;
  std::vector<UserCell> usercode;  // bit 0 first, in the last column
  TapPins pins = kMachTapPins;
  // In-system parts act on the time spent in Run-Test/Idle under instruction 5, 6 or 8
  // (no strobe), and their last column, the electrical row, reads inverted.
  bool in_system = false;
  // The MACH231/1 and MACH131/1: VHH on `id_pin` shows `id_byte` on the eight pins from
  // `first_data_pin` (the supply pin among them excepted); VHH on `vpp_pin` must stand
  // through a wait for it to act.
  int id_pin = 0, vpp_pin = 0, first_data_pin = 0;
  std::uint8_t id_byte = 0;
  // The MACH435: the instruction length, the signature under instruction 12 (0: none),
  // the data lines on pins 25-32 under 13 and 14, and the strobe's active level.
  int ir_length = 6;
  std::uint8_t signature = 0;
  bool parallel_data = false;
  bool strobe_active_high = false;
};

// mach435, mach445, mach355, mach465, machlv446, mach446, machlv466, mach466, mach231sp,
// mach131sp, mach231/1, mach131/1; nullptr for another name.
const MachJtagKind* mach_jtag_kind(std::string_view name);

struct MachJtagPart {
  const MachJtagKind* kind = nullptr;
  std::optional<std::uint32_t> idcode;  // another IDCODE (ID byte, signature) than the kind's
  std::vector<Cell> stuck;              // (block x rows + row, column): cells that never program
  bool secured = false;
  bool programmed = false;              // every cell programmed
};

// The levels the part takes: supply 4.5-5.5 V (low-voltage kinds 3.0-3.6 V), at most
// 7.0 V; every pin at most the supply's maximum; program pulses 40-200 ms, erase pulses
// 80-500 ms, secure pulses 40-200 ms (the program strobe low).
inline constexpr std::uint64_t kMachProgramMinNs = 40'000'000, kMachEraseMinNs = 80'000'000;
PartRules mach_jtag_rules(const MachJtagKind& kind);

class MachJtagChip final : public ChipModel {
 public:
  explicit MachJtagChip(MachJtagPart part);

  void latch_changed(Socket& socket, std::uint8_t code) override;

  const MachJtagPart& part() const { return part_; }
  bool powered() const { return powered_; }
  bool secured() const { return secured_; }
  // A cell as stored: block, product-term row, column.
  bool cell(int block, int row, int column) const;
  bool electrical_cell(int block, int row) const { return electrical_cells_[std::size_t(block * kind_.rows + row)]; }
  void set_cell(int block, int row, int column, bool value);
  int program_pulses() const { return program_pulses_; }
  int erase_pulses() const { return erase_pulses_; }
  // The length of the strobe pulses the part acted on.
  std::uint64_t pulse_ns() const { return pulse_ns_; }
  const TapController& tap() const { return tap_; }

 private:
  std::size_t index(int block, int row, int column) const;
  TapBits column_read() const;
  TapBits usercode() const;
  void strobe_ended(std::uint64_t now_ns, std::uint64_t width_ns) { act(tap_.instruction(), now_ns, width_ns); }
  // Instruction 5, 6 or 8 held for `width_ns`: erase, program or secure.
  void act(std::uint32_t op, std::uint64_t now_ns, std::uint64_t width_ns);
  void forward(Socket& socket);
  void end_wait(std::uint32_t op, std::uint64_t start_ns, std::uint64_t now_ns);
  void show_id(Socket& socket, bool on);
  std::uint64_t data_pins() const;
  // The MACH435's data lines at a TCK rising edge in Shift-DR, and their outputs.
  void data_lines_clocked(Socket& socket);
  void drive_data_lines(Socket& socket);

  MachJtagPart part_;
  const MachJtagKind& kind_;
  RulesChecker rules_;
  TapController tap_;
  std::vector<bool> cells_;   // column-major: column, block, row
  std::vector<bool> stuck_;
  std::vector<bool> electrical_cells_;  // the electrical row: blocks x rows
  bool electrical_ = false;
  TapBits column_register_, data_register_;
  bool powered_ = false, secured_ = false;
  bool strobe_active_ = false;
  bool tck_high_ = false;
  TapBits column_out_;  // the column captured under instruction 14, in output order
  std::size_t out_row_ = 0;
  bool driving_data_ = false;
  std::uint64_t strobe_since_ns_ = 0;
  std::uint64_t idle_end_ns_ = 0;  // the time of the change that moves the controller
  std::optional<std::uint64_t> acted_dwell_;  // the start of the Run-Test/Idle wait last acted on
  bool vpp_on_ = true;
  bool showing_id_ = false;
  int program_pulses_ = 0, erase_pulses_ = 0;
  std::uint64_t pulse_ns_ = 0;
  std::size_t forwarded_ = 0;
};

// The model DEVPROG_SIM_CHIP names: a kind's name (a blank part), or the name with ":"
// and one description, blank or programmed, with the shared faults id=HHHHHHHH (the
// IDCODE), stuck=ROW.COLUMN (ROW = block x rows + product-term row) and secured.
// The places of the faults every MACH part takes beside id=: stuck=ROW.COLUMN among
// `rows` x `columns` cells and secured.
FaultPlaces mach_fault_places(int rows, int columns, std::vector<Cell>& stuck, bool& secured, std::string& error);
// The description's faults in `places`, and no flags; false with `error` for anything else.
bool mach_faults(const PartDescription& p, FaultPlaces places, std::string& error);
std::unique_ptr<MachJtagChip> make_mach_jtag(std::string_view description, std::string& error);
std::unique_ptr<MachJtagChip> blank_mach_jtag(const MachJtagKind& kind);

}  // namespace sim::chips
