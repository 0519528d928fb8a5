#pragma once
// An EP1800/EP1810/EP1830/5C180 48-macro-cell EPLD in its programming mode. Its cells
// are bytes addressed by a 6-bit row (pins 10-15) and an 8-bit column (pins 1-8), data
// on pins 33-40, VCC on pin 32 and the programming supply on pin 21. Pin 9 selects the
// cycle: at TTL high the part idles, taken low with the programming level on pin 21 it
// programs the data's 1 bits of the addressed byte (a cell programs after the pulses
// it needs, each at least the part's pulse unit), raised to a high voltage it drives
// the byte on the data pins. Erased cells read 0. Rows 10-14 at columns 59h and D9h
// hold the signature text of the part's silicon class: "ALTER" and "A88", "A89" or
// "A95" with two further bytes; a part of no class reads 0 there. A secured part reads
// FFh everywhere but at its signature and its security cell.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/word_bus_part.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

enum class Ep1810Class : std::uint8_t { None, A88, A89, A95 };

struct Ep1810Part {
  Ep1810Class silicon = Ep1810Class::A88;
  std::optional<std::uint8_t> first_signature_byte;  // a wrong signature (row 10, column 59h)
  std::vector<Cell> stuck, slow;  // (row x 256 + column, bit)
  int slow_pulses = 2;            // the pulses a slow cell needs
  std::vector<Cell> weak;         // cells that lose their charge once, at the pulse after they programmed
  std::optional<int> pulse_ms;    // the pulse unit the part needs (else its class's)
  bool turbo_set = false;         // turbo bits programmed at the factory (the "T" parts)
  bool secured = false;
  bool programmed = false;        // every array, architecture, miser and turbo cell programmed
};

// The pulse unit of a class: 0.1 ms for class 95, 0.3 ms for 88 and 89, 1 ms for a
// part without a class.
std::uint64_t ep1810_pulse_ns(Ep1810Class c);
// VCC 4.25-7.3 V (margin reads at 4.5 V and 6.2 V, class 89 ramps to 7.3 V), 7.5 V
// absolute; pins 21 and 9 at most 14.5 V, pin 21 a programming level from 9.5 V, 1 ms
// after the supply and gone 1 ms before it; every other pin at most 7.0 V; a program
// pulse lasts one unit to 100 ms at 9.5-10.5 V on pin 21 (class 95) or
// 12.5-14.0 V (the others).
sim::PartRules ep1810_rules();

class Ep1810Chip final : public ChipModel {
 public:
  explicit Ep1810Chip(Ep1810Part part);

  void latch_changed(Socket& socket, std::uint8_t code) override;

  const Ep1810Part& part() const { return part_; }
  // The byte as read, with row r and column c.
  std::uint8_t byte(int row, int column) const;
  bool secured() const;
  const std::vector<Breach>& breaches() const { return rules_.breaches(); }
  int program_pulses() const { return program_pulses_; }
  std::uint64_t pulse_ns() const { return pulse_ns_; }
  std::uint64_t longest_pulse_ns() const { return longest_ns_; }

 private:
  struct Pulse {
    std::uint32_t address;
    std::uint8_t data;
    std::uint64_t start_ns;
    int min_mv, max_mv;
  };
  void end_pulse(std::uint64_t now_ns);
  std::uint32_t security_address() const;

  Ep1810Part part_;
  WordBusPins pins_;
  CellStore cells_;
  RulesChecker rules_;
  std::optional<Pulse> pulse_;
  std::set<std::uint64_t> faded_;  // weak cells that lost their charge
  std::vector<int> weak_pulses_;   // the state of each weak cell
  bool pgm_low_ = false;
  int program_pulses_ = 0;
  std::uint64_t pulse_ns_ = 0, longest_ns_ = 0;
  std::size_t forwarded_ = 0;
};

// DEVPROG_SIM_CHIP: "ep1810" (a blank class-88 part) or "ep1810:" and a description
// whose kind is "blank" or "programmed", with the shared faults (id=HH the first
// signature byte, stuck=ADDRESS.BIT, slow=ADDRESS.BIT, pulse=MS, secured; ADDRESS is
// row x 256 + column) and the part's own flags: class=88|89|95|none, need=N (a slow
// cell needs N pulses), weak=ADDRESS.BIT (reads erased again from the pulse after it
// programmed, until a pulse programs it again), turbo (turbo bits set at the factory). nullptr with `error` otherwise.
std::unique_ptr<Ep1810Chip> make_ep1810(std::string_view description, std::string& error);
std::unique_ptr<Ep1810Chip> blank_ep1810(Ep1810Class silicon, bool turbo_set);

}  // namespace sim::chips
