#pragma once
// The parts of the 28-pin scatter socket's adaptors: signal processors and
// microcontrollers whose on-chip EPROM or flash memory the adaptor presents as a
// byte-wide memory with scattered address and data pins. The parts:
// - EPROM parts (the byte-EPROM behaviour of sim/chips/mcu/byte_eprom_mcu.hpp): a program
//   pulse is the program pin active (CE itself where the netlist has no separate one)
//   with OE inactive and Vpp at a programming level; the outputs drive with OE active
//   and CE active, or at Vpp with OE active (program verify).
//   - A protect bit (the TMS320E's): with Vpp on its protect pin and on the Vpp pin, D7
//     held low for the part's pulse width programs it; with Vpp on the protect pin
//     only, a read (CE and OE active) shows it on D7 (0: programmed) with the other
//     outputs high. A protected part shows nothing in a plain read (the programmer's
//     pull-ups read FFh) and takes no program pulse.
//   - A security mode (the H8's): the security pin low with the other mode pins held
//     selects it; a program pulse with 00h on the outputs sets the security of the
//     64-byte block of its address, and a read shows 00h for a secured block, FFh for
//     another.
// - Flash parts (the H8 flash types), with the command set on the same pins: a write is
//   the program pin's rising edge while CE is active, its byte and the address on the
//   pins taken then; commands are taken only with Vpp at its level, and only when the
//   guard pin was held low while the supply came up. 40h then a write of the data
//   programs that address until the next write (at least the part's program time);
//   C0h program-verify and A0h erase-verify show the cell at the address on the pins;
//   20h 20h erases until the next write: each erase of at least the part's erase time
//   counts, and the array reads FFh once the part's count of erase pulses has been made
//   (a part whose erase never completes keeps its cells); FFh or 00h back to reading.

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

// The adaptor's wiring of one part: socket pins (1 to 40), strobes active low.
struct ScatterNetlist {
  std::vector<int> address;  // A0 first
  std::vector<int> data;     // D0 first
  int ce = 0, oe = 0;
  int pgm = 0;               // 0: CE is the program pulse
  int vpp = 0;
  std::vector<int> vcc;
  std::vector<int> mode_low, mode_high;  // held in programming mode
  int protect = 0;           // the protect bit's Vpp pin (0: none)
  int security = 0;          // low: security mode (one of mode_high; 0: none)
  int guard = 0;             // flash: low while the supply comes up, or no command is taken
};

struct ScatterPart {
  std::string name;  // the chip-model name
  ScatterNetlist netlist;
  EpromPart cells;   // size, pulse width (the flash program time), Vpp window, faults
  int vcc_min_mv = 5750, vcc_max_mv = 6250;  // the supply while a pulse or command counts
  std::uint64_t longest_pulse_ns = 0;        // EPROM parts: the longest pulse the part takes
  bool flash = false;
  std::uint64_t erase_ns = 10'000'000;       // flash: the shortest erase that counts
  int erase_pulses = 1;                      // flash: erases needed (0: the erase never completes)
  bool protect_programmed = false;
  std::vector<std::uint32_t> unsecurable;    // security blocks whose security never takes
};

class ScatterMcu final : public ChipModel {
 public:
  explicit ScatterMcu(ScatterPart part);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;

  const ScatterPart& part() const { return part_; }
  const EpromCells& cells() const { return cells_; }
  const RulesChecker& rules() const { return rules_; }
  bool protect_programmed() const { return protect_; }
  bool secured(std::uint32_t block) const;
  // EPROM parts: the program pulses the part measured at an address, in order (widths).
  std::vector<std::uint64_t> pulses_at(std::uint32_t address) const;
  // The addresses the address pins carried at each program pulse, in order.
  const std::vector<std::uint32_t>& pulse_addresses() const { return pulse_addresses_; }
  // Flash parts: the erases that counted, the writes taken (commands and data), the
  // widths of the program periods that programmed.
  int erases() const { return erases_; }
  std::uint64_t erase_ns() const { return erase_ns_; }
  const std::vector<std::uint8_t>& writes() const { return writes_; }

 private:
  enum class Flash : std::uint8_t { Read, ProgramSetup, Programming, EraseSetup, Erasing, Verify };
  bool active(const SocketLevels& l, int pin) const { return pin != 0 && !l.high(pin); }
  std::uint32_t address(const SocketLevels& l) const { return pins_value(l, part_.netlist.address); }
  std::uint8_t data(const SocketLevels& l) const { return std::uint8_t(pins_value(l, part_.netlist.data)); }
  void eprom_cycle(const SocketLevels& l, std::uint64_t now, bool in_mode, bool at_vpp, int vpp_mv, int vcc_mv);
  std::optional<std::uint8_t> eprom_outputs(const SocketLevels& l, bool in_mode, bool at_vpp, bool protect_vpp) const;
  void flash_cycle(const SocketLevels& l, std::uint64_t now, bool commands);
  void flash_write(std::uint64_t now, std::uint32_t address, std::uint8_t byte);
  std::optional<std::uint8_t> flash_outputs(const SocketLevels& l) const;

  ScatterPart part_;
  EpromCells cells_;
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  std::uint64_t vpp_mask_ = 0, protect_mask_ = 0, logic_mask_ = 0, data_mask_ = 0;
  std::optional<SocketLevels> levels_;
  bool protect_ = false;
  std::vector<bool> secured_;
  PromPulse pulse_;
  std::optional<std::uint64_t> protect_pulse_;  // D7 low under both Vpps since
  struct SeenPulse {
    std::uint32_t address;
    std::uint64_t width_ns;
  };
  std::vector<SeenPulse> pulses_;
  std::vector<std::uint32_t> pulse_addresses_;
  // Flash state.
  bool powered_ = false, writable_ = false, write_strobe_ = false;
  Flash flash_ = Flash::Read;
  std::uint64_t busy_since_ = 0;
  std::uint32_t busy_address_ = 0;
  std::uint8_t busy_data_ = 0;
  bool busy_vpp_ok_ = true;
  int erase_count_ = 0, erases_ = 0;
  std::uint64_t erase_ns_ = 0;
  std::vector<std::uint8_t> writes_;
};

// The parts by chip-model name (the type name in lower case, letters and digits only, up
// to its first "/": tms320e25, tms320e15, tms320e14, tms320e15plcc, tms320e17plcc,
// hd6473258c, ..., hd64f3048f, hd6475208c), in the grammar of sim/part_description.hpp:
//   NAME                 a blank part on its adaptor
//   NAME:-               the adaptor with an empty socket (nothing answers)
//   NAME:blank+FLAGS     a part with faults (also NAME+FLAGS)
// Faults: stuck=ADDRESS.BIT, slow=ADDRESS.BIT (decimal addresses), pulse=MS, secured (the
// protect bit programmed); its own: pulses=K (every cell needs K pulses), notblank=HHHH
// (that address holds 00h), erases=K (a flash erase needs K pulses), noerase (a flash
// erase never completes), nosecure=N (security block N never takes).
std::unique_ptr<ChipModel> make_scatter_mcu(std::string_view description);
// A part of a description that holds one (not an empty socket), typed; else nothing.
std::unique_ptr<ScatterMcu> make_scatter_mcu_part(std::string_view description);

std::vector<std::string> scatter_mcu_names();

}  // namespace sim::chips
