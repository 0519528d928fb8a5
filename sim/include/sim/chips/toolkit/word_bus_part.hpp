#pragma once
// What the parts programmed a word at a time over parallel pins have in common: the
// decoder from the socket's pins to an address, a data word and a command, and a cell
// store with its geometry, read polarity, fixed bits, the pulses each cell needs, erase
// and the cells whose state protects the part.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "sim/part_description.hpp"

namespace sim {
class Socket;
}

namespace sim::chips {

// Bit i of a field on socket pin pins[i] (0: the bit has no pin and reads 0).
struct WordBusPins {
  std::vector<int> address;
  std::vector<int> data;
  std::vector<int> command;
};

struct BusState {
  std::uint32_t address = 0, data = 0, command = 0;
};

BusState decode(const Socket& socket, const WordBusPins& pins);
// The part drives the data pins with the word, or lets them go.
void drive_data(Socket& socket, const WordBusPins& pins, std::uint32_t word);
void release_data(Socket& socket, const WordBusPins& pins);
// The pins as a pin word (bit n-1 = pin n; 0 is no pin).
std::uint64_t pin_mask(const std::vector<int>& pins);
// The highest level on any of the pins.
int highest_mv(const Socket& socket, const std::vector<int>& pins);

struct CellGeometry {
  std::uint32_t words = 0;
  int width = 8;
  bool erased_one = true;  // an erased cell reads 1; programming takes it to 0
};

// A word's bits that are not cells: they read `value` whatever is done to them.
struct FixedBits {
  std::uint32_t mask = 0, value = 0;
};

class CellStore {
 public:
  explicit CellStore(CellGeometry geometry);

  const CellGeometry& geometry() const { return geometry_; }
  // The word as read: cells and fixed bits; 0 outside the store.
  std::uint32_t read(std::uint32_t address) const;
  // One programming pulse: every cell whose data bit is the programmed level moves one
  // pulse toward it; a cell programs when it has had the pulses it needs.
  void pulse(std::uint32_t address, std::uint32_t data);
  // Every cell of the words the predicate names back to the erased level.
  void erase(const std::function<bool(std::uint32_t address)>& which);
  // Whether any of the cells (address, bit) is programmed.
  bool any_programmed(const std::vector<Cell>& cells) const;
  void program_cell(Cell cell);

  void fix(std::uint32_t address, FixedBits bits) { fixed_[address] = bits; }
  void stick(Cell cell) { need_[key(cell)] = 0; }            // never programs
  void need(Cell cell, int pulses) { need_[key(cell)] = pulses; }

  // Programming pulses the store took (each word once per pulse).
  int pulses() const { return pulses_; }

 private:
  static std::uint64_t key(Cell c) { return std::uint64_t(std::uint32_t(c.row)) << 8 | std::uint32_t(c.bit); }
  bool programmed(std::uint32_t address, int bit) const;

  CellGeometry geometry_;
  std::vector<std::uint32_t> programmed_;  // a set bit: the cell is programmed
  std::map<std::uint32_t, FixedBits> fixed_;
  std::map<std::uint64_t, int> need_;      // cells that need other than one pulse (0: never)
  std::map<std::uint64_t, int> had_;       // pulses those cells have had
  int pulses_ = 0;
};

}  // namespace sim::chips
