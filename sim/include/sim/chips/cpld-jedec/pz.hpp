#pragma once
// The PZ3000/PZ5000 CPLDs on their adaptors, on the shift-chain toolkit.
//
// The adaptor of class 0 (PZ3032/5032) and of classes 1 and 2 (PZ3064/5064, PZ3128/5128)
// brings the part's programming pins to the socket: strobe enable pin 16 or 22, serial
// data in pin 18 or 16, data out pin 21 or 26, shift clock pin 22 or 25 (rising edge);
// on both the mode pin 19, the strobe pin 23, Vpp on pin 17 and the supply on pin 24,
// switched by the supply latch EEh bit 7.
//
// The part's logic blocks form two halves (class 0: blocks 0 | 1; class 1: 0, 2 | 1, 3;
// class 2: 1, 2, 7, 6 | 0, 3, 4, 5); each half has a data register of (blocks / 2) x W4
// stages (W4 = 255, 256, 257 cells a block) behind a 7-bit address register at the data
// input: the bit shifted in first leaves the data register last. Position p of a half's
// register (p = 0 the stage next to the address register) is cell p mod W4 of the half's
// p / W4-th block. The address is the Gray code of a column 0-40, plus 40h for half 1.
//
// With pin 19 high a high pulse on pin 23 loads the addressed column into the data
// register; with pin 19 low and pin 16/22 high a pulse of the class's width programs the
// register's 0 bits into the column's cells; with pin 19, 16/22, the data and clock pins
// low a pulse of 50-200 ms erases every cell to 1. Cell 0 of column 40 in the half-1
// block at position 0 (class 2: 514) is the security cell: programmed, every read gives 0.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/shift_chain.hpp"
#include "sim/electrical_rules.hpp"
#include "sim/part_description.hpp"

namespace sim::chips {

struct PzPart {
  int device_class = 0;  // 0, 1, 2
  bool programmed = false;   // every cell at 0
  bool secured = false;
  std::vector<Cell> stuck;         // (column address, register position): never programs
  std::vector<Cell> erase_fails;   // (column address, register position): an erase leaves it at 0
};

// Supply 4.5-5.5 V on pin 24 (at most 7.0 V); Vpp on pin 17 at most 13.5 V, a
// programming level from 10.0 V, 100 ms after the supply and gone 100 ms before it
// falls; every other pin at most 7.0 V. Program pulses of the class (class 0 5-20 ms,
// class 1 25-100 ms, class 2 75-300 ms), erase pulses 50-200 ms, each under Vpp
// 11.4-12.6 V; read pulses 20 us-1 ms.
PartRules pz_rules();

class PzChip final : public ChipModel {
 public:
  explicit PzChip(PzPart part);

  void latch_changed(Socket& socket, std::uint8_t code) override;

  const PzPart& part() const { return part_; }
  int positions() const { return positions_; }
  bool powered() const { return powered_; }
  bool secured() const;
  // The cell of a half's register position under a column (0-40; 41 the security column).
  bool cell(int half, int column, int position) const;
  void set_cell(int half, int column, int position, bool value);
  int program_pulses() const { return program_pulses_; }
  int erase_pulses() const { return erase_pulses_; }
  int read_pulses() const { return read_pulses_; }
  std::uint64_t pulse_ns() const { return pulse_ns_; }
  std::uint64_t shifts() const { return chain_.shifts(); }

 private:
  struct Pins {
    int enable, data_in, data_out, clock;
  };
  std::vector<bool>& column_cells(int half, int column);
  void strobe_ended(Socket& socket, std::uint64_t now, std::uint64_t width);
  void forward(Socket& socket);
  std::optional<std::pair<int, int>> addressed() const;  // half, column

  PzPart part_;
  Pins pins_;
  int positions_;
  RulesChecker rules_;
  ShiftRegister chain_;
  StrobeWatch strobe_{true};
  std::vector<std::vector<bool>> cells_;  // [half x 41 + column][position]
  std::vector<std::vector<bool>> stuck_, erase_fails_;
  bool strobe_read_ = false, strobe_program_ = false, strobe_erase_ = false;
  bool powered_ = false;
  int program_pulses_ = 0, erase_pulses_ = 0, read_pulses_ = 0;
  std::uint64_t pulse_ns_ = 0;
  std::size_t forwarded_ = 0;
};

// DEVPROG_SIM_CHIP: "pz3032", "pz3064", "pz3128" (also pz5032, pz5064, pz5128: a blank
// part of that class), or with ":" one description, blank or programmed, with
// stuck=ADDRESS.POSITION, secured and the model's own erasefail=ADDRESS.POSITION.
std::unique_ptr<PzChip> make_pz(std::string_view description, std::string& error);

}  // namespace sim::chips
