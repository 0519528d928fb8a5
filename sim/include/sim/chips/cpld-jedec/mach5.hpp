#pragma once
// A MACH 5 part (128 to 512 macrocells, 5 V and 3.3 V) programmed through its IEEE
// 1149.1 port, on the test-port toolkit. Its cells stand in 77 columns of `drlen`
// cells; an erased cell reads 1. Instructions (6 bits): 1 IDCODE, 2 the boundary
// register, 3 the column register (the cell next to TDO is column 76: a one shifted
// last selects column 0, each further shift moves it on), 4 the data register (the
// cell shifted first is position 0), 5 erase, 6 program, 7 read (Capture-DR loads the
// selected column, position drlen - 1 next to TDO), 8 secure, 15 a 5-bit mode register
// (01000b enters the programming mode; Test-Logic-Reset leaves it). In the programming
// mode, Run-Test/Idle held under instruction 6 for the program time programs the 0 bits
// of the data register into the selected columns, under 5 for the erase time erases
// every cell and the security, under 8 secures the part, which then reads 0 everywhere.
// Each JEDEC fuse of the part's map sits in one cell (the electrical fuses inverted).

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

struct Mach5Kind {
  const char* name = "";
  int sizeclass = 0;  // 0-5: 128, 192, 256, 512, 320, 384 macrocells
  int blocks = 8, drlen = 625, boundary = 256, smfuses = 776;
  bool low_voltage = false;
  std::uint32_t idcode = 0;
  std::uint32_t fuse_total() const { return std::uint32_t(blocks) * 5069u + std::uint32_t(smfuses + 18 * blocks + 1); }
};

// mach5-128, mach5-192, mach5-256, mach5-512, mach5-320, mach5-384, mach5lv-512,
// mach5lv-320, mach5lv-384; nullptr for another name.
const Mach5Kind* mach5_kind(std::string_view name);

struct Mach5Part {
  const Mach5Kind* kind = nullptr;
  std::optional<std::uint32_t> idcode;  // another IDCODE than the kind's
  std::vector<Cell> stuck;              // (column, position): cells that never program
  bool secured = false;
  bool programmed = false;              // every cell programmed
};

// TDI pin 7, TCK 14, TMS 19, TDO 26; the supply on pins 1, 34, 36 and 40.
inline constexpr TapPins kMach5TapPins{14, 19, 7, 26};

// Supply 4.5-5.5 V (3.0-3.6 V for the 3.3 V kinds, whose inputs take 5 V), at most 7.0 V;
// program and security 40 ms in Run-Test/Idle, erase 80 ms.
inline constexpr std::uint64_t kMach5ProgramNs = 40'000'000, kMach5EraseNs = 80'000'000;
PartRules mach5_rules(const Mach5Kind& kind);

// Where a JEDEC fuse sits: column, position, stored inverted; nothing for the fuses the
// part does not hold.
struct Mach5Cell {
  int column = 0, position = 0;
  bool inverted = false;
};
std::optional<Mach5Cell> mach5_cell_of(const Mach5Kind& kind, std::uint32_t fuse);

class Mach5Chip final : public ChipModel {
 public:
  explicit Mach5Chip(Mach5Part part);

  void latch_changed(Socket& socket, std::uint8_t code) override;

  const Mach5Kind& kind() const { return kind_; }
  bool powered() const { return powered_; }
  bool secured() const { return secured_; }
  bool cell(int column, int position) const { return cells_[index(column, position)]; }
  void set_cell(int column, int position, bool value) { cells_[index(column, position)] = value; }
  // The fuse as the part holds it; nothing for a fuse it does not hold.
  std::optional<bool> fuse(std::uint32_t n) const;
  int program_pulses() const { return program_pulses_; }
  int erase_pulses() const { return erase_pulses_; }
  // Run-Test/Idle time of the program, erase and security pulses the part acted on.
  std::uint64_t pulse_ns() const { return pulse_ns_; }
  const TapController& tap() const { return tap_; }

 private:
  std::size_t index(int column, int position) const {
    return std::size_t(column) * std::size_t(kind_.drlen) + std::size_t(position);
  }
  TapBits column_read() const;
  bool selected(int column) const { return column_register_[std::size_t(76 - column)]; }
  void idle(std::uint32_t instruction, std::uint64_t ns);
  void forward(Socket& socket);

  Mach5Part part_;
  const Mach5Kind& kind_;
  RulesChecker rules_;
  TapController tap_;
  std::vector<bool> cells_, stuck_;
  TapBits column_register_, data_register_;
  bool powered_ = false, secured_ = false, programming_mode_ = false;
  int program_pulses_ = 0, erase_pulses_ = 0;
  std::uint64_t pulse_ns_ = 0;
  std::size_t forwarded_ = 0;
};

// The model DEVPROG_SIM_CHIP names: a kind's name (a blank part), or the name with ":"
// and one description, blank or programmed, with the shared faults id=HHHHHHHH (the
// IDCODE), stuck=COLUMN.POSITION and secured.
std::unique_ptr<Mach5Chip> make_mach5(std::string_view description, std::string& error);
std::unique_ptr<Mach5Chip> blank_mach5(const Mach5Kind& kind);

}  // namespace sim::chips
