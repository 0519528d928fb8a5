#pragma once
// A 42-pin EPROM (or mask ROM) of 4 to 32 Mbit on the counter adaptor. The adaptor has
// no address latches: a 19-bit counter drives A0-A18, cleared while pin 18 is high and
// counting on each rising edge of pin 17; the upper lines A19 (pin 25) and A20 (pin
// 27) come straight from the programmer, through drivers that take 10 ms to settle
// after a change (until then the part still sees the old level). Data D0-D7 is on pins
// 1-8, D8-D15 on pins 9-16; the byte-wide part takes its lowest address line A-1 from
// pin 16 instead (TTL high, or the Vop switch of that pin at a logic level). OE is
// pin 33, CE (the program strobe) pin 37; VCC comes through the switches onto pins 28,
// 29 and 32; Vpp through the VHH switches onto pins 30 and 31 (the Z9420 parts: pins
// 25 and 26, which then carry no address).
//
// The part drives its outputs with the supply in its window and OE low, while CE is
// low (read) or Vpp is at a programming level (program verify, CE high). It programs
// while CE is low, OE high and Vpp at a programming level; the cells are the shared
// EPROM cell store (words, or bytes for the byte-wide part). A mask ROM holds its
// pattern and has no Vpp pin: every pin but the supply is a logic pin.
//
// DEVPROG_SIM_CHIP names: m27c160, m27c800, 27c800, 27c400, tc5716200d, z9420-008,
// z9420-016, tha16p0100, gm23c32200 (the mask ROM), each also as NAME:KIND+FLAGS with
// KIND blank or programmed (every cell 0) and the shared faults stuck=ADDR.BIT (word
// or byte address, hex after 0x), slow=ADDR.BIT and pulse=MS.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"

namespace sim::chips {

struct Eprom42Type {
  std::uint32_t locations = 0x80000;  // words, or bytes for the byte-wide part
  bool word_wide = true;
  bool vpp_on_25 = false;             // Vpp on pins 25 and 26 (else 30 and 31)
  bool mask_rom = false;
  std::uint64_t pulse_ns = 50'000;    // the shortest program pulse that counts
};

// The types a description may name, by chip-model name.
std::optional<Eprom42Type> eprom42_type(std::string_view name);

class Eprom42Chip final : public ChipModel {
 public:
  Eprom42Chip(const Eprom42Type& type, const EpromPart& part);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;

  const EpromCells& cells() const { return part_.cells; }
  // The mask ROM's word at an address.
  static std::uint16_t rom_word(std::uint32_t address);
  std::uint32_t counter() const { return counter_; }

 private:
  std::uint32_t address(std::uint64_t now, const SocketLevels& l) const;
  std::uint32_t upper_seen(std::uint64_t now) const;

  Eprom42Type type_;
  SocketedEprom part_;
  std::optional<SocketLevels> levels_;
  std::uint32_t counter_ = 0;
  bool clock_high_ = true;
  std::uint32_t upper_ = 0, upper_before_ = 0;  // A19-A20 as driven, and before the last change
  std::uint64_t upper_changed_ns_ = 0;
};

// The part a description names (a chip-model name above, with its flags), or nothing
// with `error` saying why.
std::unique_ptr<Eprom42Chip> make_eprom42(std::string_view description, std::string& error);
// A blank part of a type row.
std::unique_ptr<Eprom42Chip> make_eprom42(const Eprom42Type& type);

}  // namespace sim::chips
