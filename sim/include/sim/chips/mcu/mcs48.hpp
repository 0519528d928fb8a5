#pragma once
// MCS-48 microcontrollers with an EPROM (8748, 8749, 8750, 8741, 8742, 87C42) in their
// program/verify mode, four of them on the gang adaptor.
//
// The part's pins: T0 (1) low programs, high verifies; RESET (4) rising latches the
// address from DB0-DB7 (12-19) and P20-P23 (21-24), and while it stays high the part
// takes data from DB0-DB7 or, in verify, drives them with the latched byte; EA (7) at
// its high level puts the part in program/verify mode; PROG (25); VDD (26) at its
// programming level during a program pulse, else at VCC; VCC (40). Erased cells read
// 0; a program pulse sets the cells whose data bit is 1, each after the pulses it needs.
//   the high-voltage parts (8748, 8748H, 8749H, 8750H, 8741A, 8742H, 8742): EA and the
//     PROG pulse at the adaptor's 18 V (its other-enable latch EFh: bit 3 the 18 V
//     supply, bit 1 onto EA, bit 2 onto PROG);
//   the low-voltage parts (8741AH/8748AH, 8742AH/8749AH, 87C42): EA at the programming
//     level (12.5 V), VDD at 12.5 V while PROG (a TTL line) is pulsed low. They have a
//     security bit: P10 (27) low selects it in place of the array; it is programmed by
//     the same pulses, and the verify then drives 00h (FFh while it is not set). A set
//     security bit makes the array read FFh.
// Every line is common to the four sockets except RESET: socket 1 takes pin 4, sockets
// 2 to 4 pins 38, 37 and 36. The programmer driving a data pin low while a part drives
// it high is a breach.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/chips/toolkit/gang_parts.hpp"
#include "sim/part_description.hpp"

namespace sim::chips {

inline constexpr std::array<int, 4> kMcs48ResetPins{4, 38, 37, 36};
inline constexpr int kMcs48AdaptorHighMv = 18000;

// What one part's data sheet gives.
struct Mcs48Part {
  std::string name;
  EpromPart code;                 // size, pulse width, pulses a cell needs, faults
  bool low_voltage = false;       // EA and VDD at 12.5 V, PROG a TTL pulse
  bool security_bit = false;
  int vdd_min_mv = 20500, vdd_max_mv = 21500;  // VDD during a program pulse
  int ea_min_mv = 17000, ea_max_mv = 19000;    // EA in program/verify mode
  bool reset_open = false;        // the socket's RESET line never reaches the part
  bool secured = false;
};

// The part's lines as the adaptor decodes them.
struct Mcs48Lines {
  int vcc_mv = 0, ea_mv = 0, vdd_mv = 0, prog_mv = 0, logic_mv = 0;
  bool reset = false, t0 = false, p10 = true;
  std::uint8_t bus = 0xFF;    // DB0-DB7 as the programmer drives them
  std::uint8_t port2 = 0x0F;  // P20-P23
};

class Mcs48Chip {
 public:
  explicit Mcs48Chip(Mcs48Part part);

  // The part's answer to its lines: its outputs when it drives DB0-DB7.
  std::optional<std::uint8_t> update(const Mcs48Lines& l, std::uint64_t now);
  const std::vector<Breach>& breaches() const { return rules_.breaches(); }

  const Mcs48Part& part() const { return part_; }
  std::uint8_t cell(std::uint32_t a) const { return std::uint8_t(cells_.read(a)); }
  bool secured() const { return secured_; }
  // The program pulses that counted at an address, each one's width in ns.
  const std::vector<std::uint64_t>& pulses_at(std::uint32_t a) const;
  int pulses() const { return cells_.pulses(); }
  std::uint64_t pulse_ns() const { return cells_.pulse_ns() + security_ns_; }
  int security_pulses() const { return security_pulses_; }

 private:
  bool prog_active(const Mcs48Lines& l) const;

  Mcs48Part part_;
  EpromCells cells_;
  RulesChecker rules_;
  bool reset_ = false, secured_ = false;
  std::uint32_t address_ = 0;
  struct Pulse {
    std::uint64_t start_ns;
    std::uint32_t address;
    std::uint8_t data;
    bool security;
    int min_mv, max_mv;
  };
  std::optional<Pulse> pulse_;
  int security_pulses_ = 0;
  std::uint64_t security_ns_ = 0;
  std::unordered_map<std::uint32_t, std::vector<std::uint64_t>> widths_;
};

using Mcs48Parts = std::array<std::optional<Mcs48Part>, 4>;

class Mcs48Gang final : public GangAdaptor<Mcs48Chip> {
 public:
  explicit Mcs48Gang(const Mcs48Parts& parts) : GangAdaptor(parts) {}
  void latch_changed(Socket& socket, std::uint8_t code) override;

 private:
  std::optional<SocketLevels> levels_;
  std::uint8_t other_enable_ = 0;
  SharedDataPins data_;
};

// The parts by chip-model name ("8748", "8748h", "8749h", "8750h", "8741a",
// "8741ah48ah", "8742ah49ah", "8742h", "8742", "87c42"), in the grammar of
// sim/part_description.hpp: NAME (four blank parts) or NAME:S1,S2,S3,S4 ("-" an empty
// socket). Kind: blank. Faults: stuck=ADDRESS.BIT, slow=ADDRESS.BIT, secured; its own:
// pulses=N (every cell needs N pulses), open (the socket's RESET line is open).
// Nothing for a name it does not know or a description it cannot read.
std::unique_ptr<Mcs48Gang> make_mcs48_gang(std::string_view description);
std::optional<Mcs48Part> mcs48_part(std::string_view name);

}  // namespace sim::chips
