#pragma once
// A microcontroller with a one-time-programmable program memory in its PROM mode, on
// its adaptor: the part then behaves like a byte-wide EPROM. Which socket pins carry
// its address, data, strobes, supplies and mode pins is the adaptor's netlist; the
// part answers only while its mode pins hold (mode pins low, a mode pin at a high
// level where it has one) and its supply is in the window.
//
// Strobes (active low unless the netlist says otherwise), as the byte EPROMs have them:
// - CE-pulse parts: a program pulse is CE active with OE inactive and Vpp at a
//   programming level; the outputs drive with OE active and CE active, or, at Vpp,
//   with OE active and CE inactive (program verify).
//   A CE-pulse part without an OE pin (its Vpp pin held at the supply to read) drives
//   its outputs while CE is active below Vpp.
// - PGM-strobe parts: a program pulse is PGM active with CE active and OE inactive at
//   Vpp; the outputs drive with CE and OE active and PGM inactive.
// A pulse counts only when it lasted at least the part's width, no longer than its
// longest (the over-program pulse), and Vcc and Vpp stayed in the part's programming
// window; cells go from 1 to 0 only (sim/chips/toolkit/eprom_cells.hpp).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/chips/toolkit/prom_mode.hpp"

namespace sim::chips {

enum class StrobeKind : std::uint8_t { CePulse, PgmStrobe };

// The adaptor's wiring of one part: socket pins (1 to 40).
struct ByteEpromNetlist {
  std::vector<int> address;      // A0 first
  std::vector<int> data;         // D0 first
  int oe = 0, ce = 0, pgm = 0;   // 0: not wired
  bool active_low = true;        // the strobes' polarity
  StrobeKind strobes = StrobeKind::CePulse;
  int vpp = 0;
  std::vector<int> vcc;
  std::vector<int> mode_low;     // held low in PROM mode
  std::vector<int> mode_high;    // held high in PROM mode
  int mode_vpp = 0;              // a mode pin that takes a high level (0: none)
  int jumper = 0;                // the adaptor's jumper: without it this pin is pulled low
};

// A security bit kept in a cell of its own beyond the array: a counted pulse while it is
// selected programs that cell whatever the address lines carry, bit 0 (the security
// bit) cleared whatever D0 carries.
struct SecurityCell {
  std::uint32_t cell = 0;
  std::vector<int> select_low;             // pins held low to reach it
  bool mode_released = false;              // reached with the mode pins at their opposite level
  std::optional<std::uint32_t> address;    // the address lines must carry this one
};

struct ByteEpromMcuPart {
  std::string name;                 // the chip-model name
  ByteEpromNetlist netlist;
  EpromPart cells;                  // size, pulse width, Vpp window, faults
  int vcc_min_mv = 5750, vcc_max_mv = 6250;  // the supply while a pulse counts
  std::uint64_t longest_pulse_ns = 0;        // the longest pulse the part takes
  bool jumper_fitted = true;
  // The bits a cell holds (from bit 0); the outputs above them read 1 (the HMCS400's
  // 5-bit cells read E0h or more) and their data bits program nothing.
  int cell_bits = 8;
  int vpp_abs_max_mv = 13500;  // the most the Vpp pin may see
  std::optional<SecurityCell> security;
};

// One program pulse as the part measured it.
struct SeenPulse {
  std::uint32_t address;
  std::uint64_t width_ns;
  bool counted;
};

class ByteEpromMcu final : public ChipModel {
 public:
  explicit ByteEpromMcu(ByteEpromMcuPart part);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;

  const ByteEpromMcuPart& part() const { return part_; }
  const EpromCells& cells() const { return cells_; }
  const RulesChecker& rules() const { return rules_; }
  const std::vector<SeenPulse>& pulses() const { return pulses_; }
  // The pulses the part saw at one address, in order.
  std::vector<SeenPulse> pulses_at(std::uint32_t address) const;

 private:
  bool active(const SocketLevels& l, int pin) const;
  std::uint32_t address(const SocketLevels& l) const { return pins_value(l, part_.netlist.address); }
  // A pulse now would program the security cell.
  bool securing(const SocketLevels& l, bool in_mode, bool released) const;
  std::uint8_t data(const SocketLevels& l) const { return std::uint8_t(pins_value(l, part_.netlist.data)); }
  void end_pulse(std::uint64_t now);
  std::uint8_t cell_mask() const { return std::uint8_t((1u << part_.cell_bits) - 1); }

  ByteEpromMcuPart part_;
  EpromCells cells_;
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  std::uint64_t vpp_mask_ = 0, mode_vpp_mask_ = 0, logic_mask_ = 0, data_mask_ = 0;
  std::optional<SocketLevels> levels_;
  PromPulse pulse_;
  std::vector<SeenPulse> pulses_;
};

// The parts by chip-model name (the type name in lower case, letters and digits only),
// in the grammar of sim/part_description.hpp:
//   NAME                 a blank part on its adaptor
//   NAME:-               the adaptor with an empty socket (nothing answers)
//   NAME:blank+FLAGS     a part with faults (also NAME+FLAGS)
// Faults: stuck=ADDRESS.BIT (decimal address), slow=ADDRESS.BIT, pulse=MS (pulses of at
// least MS ms); its own: pulses=K (every cell needs K pulses), notblank=HHHH (that
// address holds 00h), nojumper (the adaptor's jumper is not fitted).
// Nothing for a name it does not know or a description it cannot read; an empty
// socket is an adaptor without a part (a model that answers nothing).
std::unique_ptr<ChipModel> make_byte_eprom_mcu(std::string_view description);
// A part of a description that holds one (not an empty socket), typed; else nothing.
std::unique_ptr<ByteEpromMcu> make_byte_eprom_mcu_part(std::string_view description);

// The chip-model names this family knows, in table order.
std::vector<std::string> byte_eprom_mcu_names();

}  // namespace sim::chips
