#pragma once
// The cell store of an EPROM array, byte- or word-wide: erased, every cell reads 1. A
// cell goes from 1 to 0 only through program pulses (the part's own pulse width, under
// the programming voltage) while the data bit on its output pin is 0; a cell needs k
// such pulses. Only an erase (ultraviolet light, or an on-chip EEPROM's erase cycle)
// returns cells to 1. Any chip model holds one per array, at the array's own addresses;
// it knows nothing of pins.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "sim/electrical_rules.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {

// What a part's data sheet asks of a programmer, and how this one part behaves.
struct EpromPart {
  std::uint32_t cells = 0x20000;  // bytes or words
  std::uint32_t first = 0;        // the address of the first cell
  int width = 8;                  // data bits: 8 or 16
  std::uint64_t pulse_ns = 100'000;  // the shortest program pulse that counts
  int pulses_per_cell = 1;        // k
  int vpp_min_mv = 11750, vpp_max_mv = 13750;  // the programming level during a pulse
  int vpp_abs_max_mv = 14000;     // the most the Vpp pin may ever see
  std::uint64_t longest_pulse_ns = 0;  // 0: kEpromPulseMaxFactor times the width, plus 1 ms
  bool erased_zero = false;       // erased cells read 0 (a programmed bit reads 1)
  std::vector<Cell> stuck;        // (address, bit): never programs
  std::vector<Cell> slow;         // (address, bit): one pulse more than k
  std::vector<std::uint32_t> not_blank;  // addresses that hold 0 from the start
};

// The electrical rules every such part has: VCC 4.5-6.75 V (programming runs at up to
// 6.5 V), 7.0 V absolute; Vpp at most 14.0 V, a programming level from 7.0 V on, only
// 1 ms after the supply is up and gone 1 ms before it falls; every other pin at most 7.0 V.
PartRules eprom_rules(int vpp_abs_max_mv = 14000);
inline constexpr int kEpromVppPin = 0, kEpromLogicPins = 1;
inline constexpr int kEpromVccMinMv = 4500, kEpromVccMaxMv = 6750;
inline constexpr int kEpromProgrammingMv = 7000;
// A pulse may last this many times the part's width, plus 1 ms.
inline constexpr int kEpromPulseMaxFactor = 10;

// The socket's levels taken once per change: the adaptors look at dozens of pins for
// each of four parts.
struct SocketLevels {
  explicit SocketLevels(const Socket& socket);
  bool high(int pin) const { return ttl >> (pin - 1) & 1; }  // what the programmer drives
  // The highest level on any of the pins.
  int max_mv(std::uint64_t pins) const;
  int vcc_on(int pin) const { return vcc >> (pin - 1) & 1 ? vcc_mv : 0; }
  std::uint64_t ttl, vcc, vop, vhh;
  int vcc_mv, vop_mv, vhh_mv;
  friend bool operator==(const SocketLevels&, const SocketLevels&) = default;
};
std::uint64_t pin_mask(const int* pins, std::size_t count);

// A field whose bit b is on socket pin pins[b] (0: no pin, reads 0), read from the TTL
// levels with a table lookup a latch group rather than a test a pin.
class PinField {
 public:
  PinField() = default;
  PinField(const int* pins, std::size_t count);
  std::uint32_t operator()(std::uint64_t ttl) const {
    std::uint32_t value = 0;
    for (std::size_t g = 0; g < tables_.size(); ++g) value |= tables_[g][ttl >> (8 * g) & 0xFF];
    return value;
  }

 private:
  std::array<std::array<std::uint32_t, 256>, 5> tables_{};
};
// The levels after a change of latch `code`, into `last`; false when no level moved
// (a TTL latch moves only the TTL levels, compared in place: this runs for every write).
bool all_levels_moved(std::optional<SocketLevels>& last, const Socket& socket);
inline bool levels_moved(std::optional<SocketLevels>& last, const Socket& socket, std::uint8_t code) {
  if (!last || code < latch::kTtl || code >= latch::kTtl + 5) return all_levels_moved(last, socket);
  const std::uint64_t ttl = socket.programmer_levels();
  if (last->ttl == ttl) return false;
  last->ttl = ttl;
  return true;
}

// The parts' outputs on the data pins (bit i on pins[i]), or the pins released when
// no part drives them.
void drive_data(Socket& socket, std::span<const int> pins, std::uint64_t mask, std::optional<std::uint16_t> out);

// Where an EPROM part keeps a description's faults (sim/part_description.hpp): its stuck
// and slow cells and the pulse it needs; the identification and protection are the
// chip model's own.
FaultPlaces eprom_fault_places(EpromPart& part);

// The own flags of a part whose only one is pulses=K (every cell needs K pulses, 1 to
// 100), into `part`; false for any other flag.
bool only_pulses_flag(const PartDescription& description, EpromPart& part);

class EpromCells {
 public:
  explicit EpromCells(EpromPart part);

  // Addresses outside the array read erased and never program.
  std::uint16_t read(std::uint32_t address) const;
  bool holds(std::uint32_t address) const { return address - part_.first < cells_.size(); }
  // One program pulse that kept the part's rules, with `data` on the outputs.
  void pulse(std::uint32_t address, std::uint16_t data, std::uint64_t width_ns);
  // Every cell back to erased (stuck cells too: they only refuse to program).
  void erase();

  const EpromPart& part() const { return part_; }
  std::uint16_t blank() const { return part_.erased_zero ? 0 : all_ones(); }
  PulseRule pulse_rule() const;
  // Every pulse that counted, and their total length.
  int pulses() const { return pulses_; }
  std::uint64_t pulse_ns() const { return pulse_ns_; }

 private:
  int needed(std::uint32_t address, int bit) const;
  std::uint16_t all_ones() const { return std::uint16_t((1u << part_.width) - 1); }
  std::uint16_t inverted() const { return part_.erased_zero ? all_ones() : 0; }

  EpromPart part_;
  std::vector<std::uint16_t> cells_;
  std::unordered_map<std::uint64_t, int> counts_;  // address * 16 + bit: pulses so far
  int pulses_ = 0;
  std::uint64_t pulse_ns_ = 0;
};

// One part in a socket of an adaptor: its cells, its rules and the pulse under way.
class SocketedEprom {
 public:
  explicit SocketedEprom(const EpromPart& part) : cells(part), rules(eprom_rules(part.vpp_abs_max_mv)) {}

  // A pulse starts, goes on or ends with the part's program condition; one that kept
  // the rules programs the address and data it started with.
  void program(std::uint64_t now, bool programming, std::uint32_t address, std::uint16_t data, int vpp_mv);
  // A pulse is under way (its address and data are taken at its start only).
  bool pulsing() const { return pulse_.has_value(); }
  // The rules broken since the last call, into the socket's log as socket s + 1's.
  void forward_breaches(Socket& socket, int s) {
    if (forwarded_ < rules.breaches().size()) forward_new_breaches(socket, s);
  }
  // The supply, Vpp and logic levels to the rules; the rules act on changes only.
  void check(std::uint64_t now, int vcc_mv, int vpp_mv, int logic_mv);

  EpromCells cells;
  RulesChecker rules;

 private:
  struct Pulse {
    std::uint64_t start_ns;
    std::uint32_t address;
    std::uint16_t data;
    int min_mv, max_mv;
  };
  void forward_new_breaches(Socket& socket, int s);

  std::optional<Pulse> pulse_;
  std::size_t forwarded_ = 0;
  std::optional<std::array<int, 3>> checked_;  // the levels the rules last saw
};

}  // namespace sim::chips
