#pragma once
// An XC9536, XC9572 or XC95108 in its parallel programming mode, on its adaptor. With
// its supply up, a mode code latched by a high pulse on the mode strobe selects read and
// program (14h) or erase (15h); the control line high enables it. The address pins then
// select a byte of the device image: with the read line low the part drives the byte on
// the data pins; a low program pulse with the read line high and Vop at its programming
// level clears the cells whose data bit is 0 (erase: a pulse of the erase level at an
// address erases every byte whose address bit 12 is that address's). Bits 7-6 of the
// eight ID bytes are fixed; bit 6 of the read-protect and write-protect bytes are cells
// like the others, and once one of them is programmed the part is protected: a
// read-protected part reads 00h except at its ID and protect bytes, a write-protected
// one ignores program and erase pulses.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/word_bus_part.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

enum class Xc9500Kind : std::uint8_t { Xc9536, Xc9572, Xc95108 };

struct Xc9500Part {
  Xc9500Kind kind = Xc9500Kind::Xc9572;
  // The 16 ID bits: bits 7-6 of ID byte i are bits 15-2i and 14-2i (nothing: the kind's own).
  std::optional<std::uint16_t> id;
  std::vector<Cell> stuck, slow;  // (device address, bit)
  // Erased cells whose charge sits at the margin: they read 1 with the Vop supply from
  // kXc9500MarginMv on (the read and verify levels), 0 below (the blank check's low level).
  std::vector<Cell> marginal;
  std::optional<int> pulse_ms;    // the programming pulse the part needs (else 0.1 ms)
  bool read_protected = false;
  bool write_protected = false;
  bool erase_never_completes = false;
  bool programmed = false;        // every array cell but the protect bits programmed
};

// Facts of each kind.
std::uint32_t xc9500_image_size(Xc9500Kind kind);
int xc9500_blocks(Xc9500Kind kind);
std::uint16_t xc9500_id(Xc9500Kind kind);
// Device addresses of the eight ID bytes, of the read-protect and of the write-protect bytes.
std::array<std::uint32_t, 8> xc9500_id_addresses();
std::vector<std::uint32_t> xc9500_read_protect_addresses(Xc9500Kind kind);
std::vector<std::uint32_t> xc9500_write_protect_addresses(Xc9500Kind kind);

// The levels the part takes: supply 4.5-5.5 V (at most 7.0 V); Vop at most 13.0 V and a
// programming level from 10.0 V, as is the Vop supply switched onto its pin at any level:
// both 10 ms after the supply and gone 5 ms before it goes;
// program pulses 0.1 ms (or the part's need) to four times the driver's 0.1 ms at
// 10.5-11.5 V, erase pulses 100 ms to four times its 150 ms at 11.5-12.5 V; every
// other pin at most 7.0 V.
inline constexpr int kXc9500MarginMv = 4800;  // between the blank check's Vop 3.0 V and the read's 6.6 V
inline constexpr int kXc9500ProgramMv = 11000, kXc9500EraseMv = 12000, kXc9500PulseToleranceMv = 500;
inline constexpr std::uint64_t kXc9500ProgramNs = 100'000, kXc9500EraseNs = 100'000'000;
sim::PartRules xc9500_rules();

class Xc9500Chip final : public ChipModel {
 public:
  explicit Xc9500Chip(Xc9500Part part);

  void latch_changed(Socket& socket, std::uint8_t code) override;

  const Xc9500Part& part() const { return part_; }
  bool powered() const { return powered_; }
  // The byte as stored, whatever the protection shows.
  std::uint8_t byte(std::uint32_t address) const { return std::uint8_t(cells_.read(address)); }
  bool read_protected() const;
  bool write_protected() const;
  const std::vector<Breach>& breaches() const { return rules_.breaches(); }
  // Pulses carried out, and their total length.
  int program_pulses() const { return program_pulses_; }
  int erase_pulses() const { return erase_pulses_; }
  std::uint64_t pulse_ns() const { return pulse_ns_; }

 private:
  struct Pins {
    WordBusPins bus;
    int strobe = 22, program = 23, read = 24, control, vop;
    std::array<int, 2> supply;
  };
  static Pins pins_of(Xc9500Kind kind);
  void end_pulse(std::uint64_t now_ns);
  std::uint8_t shown(std::uint32_t address, int vop_mv) const;
  bool is_protect_or_id(std::uint32_t address) const;

  Xc9500Part part_;
  Pins pins_;
  std::uint64_t logic_pins_ = 0;  // the logic-level pins the rules watch
  CellStore cells_;
  std::vector<Cell> read_protect_cells_, write_protect_cells_;
  RulesChecker rules_;
  bool powered_ = false;
  std::optional<std::uint32_t> mode_;
  bool strobe_ = false, program_ = true;
  struct Pulse {
    std::uint32_t address, data, mode;
    std::uint64_t start_ns;
    int min_mv, max_mv;
  };
  std::optional<Pulse> pulse_;
  int program_pulses_ = 0, erase_pulses_ = 0;
  std::uint64_t pulse_ns_ = 0;
  std::size_t forwarded_ = 0;
};

// The model DEVPROG_SIM_CHIP names: "xc9536", "xc9572" or "xc95108" (a blank part), or
// one of them with ":" and one description of the part, whose kind is "blank" or
// "programmed" and whose flags are the shared faults (id=HHHH the 16 ID bits,
// stuck=ADDRESS.BIT, slow=ADDRESS.BIT, pulse=MS, secured: read-protected) and the
// part's own (wprot: write-protected, noerase: erase never completes,
// margin=ADDRESS.BIT: an erased cell that reads 0 under the low Vop); nullptr with
// `error` for another text.
std::unique_ptr<Xc9500Chip> make_xc9500(std::string_view description, std::string& error);
// A blank part of a kind.
std::unique_ptr<Xc9500Chip> blank_xc9500(Xc9500Kind kind);

}  // namespace sim::chips
