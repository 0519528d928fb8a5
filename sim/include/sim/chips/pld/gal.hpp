#pragma once
// An electrically erasable V8 logic part (GAL16V8, GAL20V8) as its edit mode behaves:
// with the supply on and the edit pin at the high level the part's pins become a row
// address, a serial clock, serial data in and out, a strobe and a program/verify
// select. A strobe with verify selected loads the addressed row into the shift
// register, whose first bit is on serial data out; each clock shifts one bit out and
// the data-in level in. A strobe with program selected writes the shift register into
// the row for as long as it lasts, at the edit pin's voltage. Rows: the array (one row
// per input line, 64 product-term bits), the user signature right after them, the
// electronic signature (58, read only), the architecture row (60, 82 bits), the
// security cell (61) and bulk erase (63).

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "sim/chips/toolkit/gang_parts.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

using sim::Breach;
using sim::RulesChecker;

inline constexpr int kGalRowBits = 64;
inline constexpr int kGalArchBits = 82;
inline constexpr int kGalSignatureRow = 58;
inline constexpr int kGalArchRow = 60;
inline constexpr int kGalSecurityRow = 61;
inline constexpr int kGalEraseRow = 63;

enum class GalGeneration : std::uint8_t { First, A };

// One part: its array, its signature row and what its data sheet asks of a programmer.
struct GalPart {
  int input_lines = 32;                       // array rows: 32 (16V8) or 40 (20V8)
  GalGeneration generation = GalGeneration::A;  // the order of its architecture row
  std::array<std::uint8_t, 8> signature{};    // bit j of byte k is the (8k + j)-th bit out
  int vpp_mv = 16400;                         // programming level on the edit pin
  int program_ms = 10;                        // shortest programming pulse
  int erase_ms = 100;                         // shortest bulk-erase pulse
  bool secured = false;                       // the security cell is already set
  std::vector<std::pair<int, int>> stuck;     // (row, bit): cells that never program
  std::vector<std::pair<int, int>> slow;      // (row, bit): cells that program on their second pulse only
};

// The limits every V8 part has.
inline constexpr int kGalVccMinMv = 4500;     // works from here
inline constexpr int kGalVccMaxMv = 5500;
inline constexpr int kGalVccAbsMaxMv = 7000;  // beyond: stressed
inline constexpr int kGalLogicMaxMv = 7000;   // on any pin but the edit pin
inline constexpr int kGalProgrammingMv = 7000;  // on the edit pin, from here a programming level
inline constexpr int kGalEditMinMv = 9000;    // edit mode from this level on the edit pin
inline constexpr int kGalEditLevelMv = 12500;  // the most before the signature row has been read
inline constexpr int kGalEditOverMv = 1000;   // above Vpp by more: stressed
inline constexpr std::uint64_t kGalSettleNs = 10'000'000;  // supply up this long before the edit level
inline constexpr std::uint64_t kGalClearNs = 10'000'000;   // edit level off this long before the supply goes

// The electrical rules of the part: supply window, edit pin and logic pins, power order.
sim::PartRules gal_rules(const GalPart& part);
// Index of the pins in gal_rules.
inline constexpr int kGalEditPin = 0, kGalLogicPins = 1;

// What a cell of the part means in a JEDEC fuse map of its family: the fuse number of
// cell `bit` of `row`, or nothing (the signature, the cells beyond a row, an
// architecture row whose order the device code does not name).
std::optional<int> gal_cell_fuse(const GalPart& part, int row, int bit);

// The levels on the part's pins in edit mode.
struct GalLines {
  int vcc_mv = 0;
  int edit_mv = 0;
  int logic_mv = 0;  // the highest level on any other pin of the part
  int row = 0;  // the six address lines
  bool sclk = false, sdin = false, stb = true, pv = false;
};

class GalChip {
 public:
  explicit GalChip(GalPart part);

  // The pins at now_ns; returns the level the part drives on serial data out, or
  // nothing when it drives no pin (unpowered, or outside edit mode).
  std::optional<bool> update(const GalLines& lines, std::uint64_t now_ns);

  const GalPart& part() const { return part_; }
  bool powered() const { return supply_.powered(); }
  bool in_edit_mode() const { return edit_; }
  bool secured() const { return secured_; }
  // The cell as stored (an erased cell is 1), whatever the security cell says.
  bool cell(int row, int bit) const;
  int row_bits(int row) const;
  // Every electrical rule the part was given outside of, in order.
  const std::vector<Breach>& breaches() const { return rules_.breaches(); }

  // Programming and erase pulses that were carried out, and their total length.
  int pulses() const { return pulses_; }
  std::uint64_t pulse_ns() const { return pulse_ns_; }

 private:
  void strobe_fell(const GalLines& lines, std::uint64_t now_ns);
  void strobe_rose(std::uint64_t now_ns);
  void load(int row);
  void shift(bool sdin, int row);
  void write_row(int row);
  void erase();
  bool is_stuck(int row, int bit) const;
  bool is_slow(int row, int bit) const;

  GalPart part_;
  std::vector<std::vector<bool>> rows_;  // by row address; empty for rows without cells
  std::array<bool, kGalArchBits> shift_{};
  bool secured_;
  bool edit_ = false;
  bool sclk_ = false, stb_ = true;
  std::vector<std::vector<bool>> pulsed_;  // cells that have had one programming pulse
  RulesChecker rules_;
  IdentityLimit supply_;  // the edit pin's limit until the signature row was read

  struct Pulse {
    int row;
    std::uint64_t start_ns;
    int min_mv, max_mv;
  };
  std::optional<Pulse> pulse_;
  int pulses_ = 0;
  std::uint64_t pulse_ns_ = 0;
};

}  // namespace sim::chips
