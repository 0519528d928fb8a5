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

namespace sim::chips {

inline constexpr int kGalRowBits = 64;
inline constexpr int kGalArchBits = 82;
inline constexpr int kGalSignatureRow = 58;
inline constexpr int kGalArchRow = 60;
inline constexpr int kGalSecurityRow = 61;
inline constexpr int kGalEraseRow = 63;

// One part: its array, its signature row and what its data sheet asks of a programmer.
struct GalPart {
  int input_lines = 32;                       // array rows: 32 (16V8) or 40 (20V8)
  std::array<std::uint8_t, 8> signature{};    // bit j of byte k is the (8k + j)-th bit out
  int vpp_mv = 16400;                         // programming level on the edit pin
  int program_ms = 10;                        // shortest programming pulse
  int erase_ms = 100;                         // shortest bulk-erase pulse
  bool secured = false;                       // the security cell is already set
  std::vector<std::pair<int, int>> stuck;     // (row, bit): cells that never program
};

// The limits every V8 part has.
inline constexpr int kGalVccMinMv = 4500;     // works from here
inline constexpr int kGalVccMaxMv = 5500;
inline constexpr int kGalVccAbsMaxMv = 7000;  // beyond: stressed
inline constexpr int kGalEditMinMv = 9000;    // edit mode from this level on the edit pin
inline constexpr int kGalVppToleranceMv = 250;
inline constexpr int kGalEditOverMv = 1000;   // above Vpp by more: stressed

// Something the part was given outside its data sheet.
struct GalViolation {
  enum class Kind : std::uint8_t {
    ShortPulse,   // a programming or erase pulse shorter than the part needs: nothing written
    LowVpp,       // the edit pin below Vpp - tolerance during the pulse: nothing written
    HighVpp,      // above Vpp + tolerance during the pulse: nothing written
    EditOver,     // the edit pin more than 1 V above Vpp at any time
    VccOver,      // the supply above its absolute maximum
  };
  Kind kind;
  int row = 0;
  std::uint64_t width_ns = 0;
  int mv = 0;
};

// The levels on the part's pins in edit mode.
struct GalLines {
  int vcc_mv = 0;
  int edit_mv = 0;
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
  bool powered() const { return powered_; }
  bool in_edit_mode() const { return edit_; }
  bool secured() const { return secured_; }
  // The cell as stored (an erased cell is 1), whatever the security cell says.
  bool cell(int row, int bit) const;
  int row_bits(int row) const;
  const std::vector<GalViolation>& violations() const { return violations_; }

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
  void watch_levels(const GalLines& lines);
  bool is_stuck(int row, int bit) const;

  GalPart part_;
  std::vector<std::vector<bool>> rows_;  // by row address; empty for rows without cells
  std::array<bool, kGalArchBits> shift_{};
  bool secured_;
  bool powered_ = false, edit_ = false;
  bool sclk_ = false, stb_ = true;
  bool edit_over_ = false, vcc_over_ = false;

  struct Pulse {
    int row;
    std::uint64_t start_ns;
    int min_mv, max_mv;
  };
  std::optional<Pulse> pulse_;
  std::vector<GalViolation> violations_;
  int pulses_ = 0;
  std::uint64_t pulse_ns_ = 0;
};

}  // namespace sim::chips
