#pragma once
// MCS-96 microcontrollers with an internal EPROM (8795BH ... 8798, 87C196xx, 87C198) in
// their slave programming mode.
//
// The part enters the mode when RESET (pins 2 and 3) rises while it is powered (VCC,
// pin 1), EA (pin 7) is at its programming level and the mode pins 13-16 read 0101b
// (9-12 low); it leaves it when RESET falls or the supply goes. Its 16-bit bus is pins
// 25-32 (low byte) and 33-40 (high byte). The rise of pin 18 latches an address from
// the bus; pin 17 low then runs the command the address gives:
//   the NMOS and 87C196KB/87C198 parts: bit 15 set programs the word at (address AND
//     7FFFh); bit 15 clear dumps the word at 2000h + (address AND 3FFFh);
//   the other parts: an odd address programs the word at the even address below it; an
//     even address dumps the word there;
// a dump drives the word onto the bus while pin 17 is low. A program pulse (pin 17 low,
// VPP on pin 5 at its level) takes the word on the bus at its start; each 0 bit's cell
// programs after the pulses it needs. After a pulse the part shows on pin 24 (PVER) that
// the word reads back as it was sent (the NMOS parts show it on pin 23 too; the CMOS
// parts hold pin 23 low). Words 0718h and 0758h of the parts with a UPROM are its DEI
// and DED bits (data bit 3 and bit 2). The programmer driving a bus pin low while the
// part drives it high is a breach.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/chip_model.hpp"

namespace sim::chips {

struct Mcs96Part {
  std::string name;
  EpromPart code;              // words from 2000h, 16 bits, the pulses a word needs
  bool bit15_program = false;  // the NMOS and 87C196KB/87C198 address form
  bool nmos_status = false;    // both status lines high on success
  bool uprom = false;
};

class Mcs96Chip final : public ChipModel {
 public:
  explicit Mcs96Chip(const Mcs96Part& part) : part_(part), eprom_(part.code) {}
  void latch_changed(Socket& socket, std::uint8_t code) override;
  void plugged(Socket& socket) override { latch_changed(socket, 0); }

  const Mcs96Part& part() const { return part_; }
  // The word at an absolute address (2000h on).
  std::uint16_t word(std::uint32_t address) const { return eprom_.cells.read((address - 0x2000) / 2); }
  int pulses() const { return eprom_.cells.pulses(); }
  std::uint64_t pulse_ns() const { return eprom_.cells.pulse_ns(); }
  // The program pulses at a word address.
  int pulses_at(std::uint32_t address) const;
  bool dei() const { return dei_; }
  bool ded() const { return ded_; }

 private:
  Mcs96Part part_;
  SocketedEprom eprom_;
  std::optional<SocketLevels> levels_;
  bool mode_ = false, reset_ = false, strobe_ = true, prog_ = false, status_ = false;
  bool dei_ = false, ded_ = false, contention_ = false;
  std::uint32_t latched_ = 0;
  std::uint16_t sent_ = 0;
  std::vector<std::uint32_t> pulsed_;  // word addresses, one a counted pulse
};

// The parts by chip-model name (the type's name in lower case, letters and digits:
// "8796bh", "87c196kr", "87c196cb", ...), in the grammar of sim/part_description.hpp:
// NAME (a blank part) or NAME:blank with the faults stuck=WORD.BIT, slow=WORD.BIT (WORD
// the absolute word address) and its own pulses=N (a word needs N pulses). Nothing for
// a name it does not know or a description it cannot read.
std::unique_ptr<Mcs96Chip> make_mcs96_chip(std::string_view description);
std::optional<Mcs96Part> mcs96_part(std::string_view name);

}  // namespace sim::chips
