#pragma once
// A PIC17 part in its parallel programming mode on its adaptor: the PIC17C42/43/44 on the
// pic17c4x-mcu adaptor and the PIC17C752/756 on the "-PIC17C75X" adaptor of pic-17c75x.
//
// The part enters programming mode when VPP rises to 11.0 V or more while VDD is in its
// window and the mode pin is high; the first rising clock then latches the bus as the word
// address. From there the clocks run in cycles of three: on the first clock of a cycle a
// programming pulse (the pulse line high, VPP 12.25-13.5 V, 0.1-20 ms) writes the bus word
// the pulse started with; that clock falling without any pulse during it moves the address
// one word on. On the read clock of a cycle (the second on the PIC17C4x, the third on the
// PIC17C75x) the part drives the word at its address while the clock is high.
//
// Program memory from word 0 (EPROM cells, 16 bits); configuration locations from FE00h,
// one fuse each, programmed by a pulse whose word has a 0 in its low byte; a read of
// location FE00h + k gives the fuses of its group of eight as the low byte (FFh above).
// PIC17C4x fuses: FE00h-FE07h, FPMM1 at FE06h and FPMM0 at FE04h both programmed is the
// protected microcontroller mode. PIC17C75x: FE00h-FE04h, FE06h, FE0Eh, FE0Fh; PM2 and PM0
// (FE0Fh, FE04h) both programmed is protected. A protected part reads 0000h
// in every program word and programs none.
//
// Pins: PIC17C4x bus bits 0-15 on pins 1-16, mode pin 17, VPP pin 21 (VHH), VDD routed
// onto pin 25 by the adaptor (VCC switch EEh bit 7, routing EFh = 30h, pin 25 high),
// clock pin 28, pulse pin 29. PIC17C75x bus bits 0-6 on pins 2-8, bit 7 on pin 9,
// bits 8-15 on pins 33-40, VDD pin 30 (VCC), clock (line A) pin 25, pulse (line B)
// pin 26, mode (line M) pin 27, VPP pin 32 (Vop).
//
// DEVPROG_SIM_CHIP names: pic17c42, pic17c43, pic17c44, pic17c752, pic17c756, with the
// shared faults stuck=ADDR.BIT and secured (the protection fuses programmed), the
// model's own pulses=K (each bit needs K pulses).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

inline constexpr std::uint32_t kPic17FuseBase = 0xFE00;

enum class Pic17Adaptor : std::uint8_t { C4x, C75x };

struct Pic17Part {
  std::uint32_t words = 0x2000;
  Pic17Adaptor adaptor = Pic17Adaptor::C4x;
};

std::optional<Pic17Part> pic17_part(std::string_view name);

class Pic17WordBusChip final : public ChipModel {
 public:
  Pic17WordBusChip(Pic17Part part, EpromPart cells, bool secured);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;

  const Pic17Part& part() const { return part_; }
  std::uint16_t word(std::uint32_t address) const { return cells_.read(address); }
  // The fuses of group `group` (bit k: location FE00h + 8 x group + k; 1 erased).
  std::uint8_t fuse_group(int group) const;
  bool protected_part() const;
  bool programming_mode() const { return mode_.has_value(); }
  int pulses() const { return cells_.pulses(); }
  std::uint64_t pulse_ns() const { return cells_.pulse_ns(); }  // every word pulse that counted
  // The fuse pulses that programmed a location, by location offset from FE00h.
  int fuse_pulses(int location) const { return fuse_pulses_[std::size_t(location & 15)]; }

 private:
  struct Mode {
    bool addressed = false;
    std::uint32_t address = 0;
    int clocks = 0;           // since the address
    bool pulse_seen = false;  // a pulse during the clock now high
  };
  struct Pulse {
    std::uint64_t start_ns;
    std::uint32_t address;
    std::uint16_t data;
    int min_mv, max_mv;
  };
  std::uint16_t read_word(std::uint32_t address) const;
  void end_pulse(std::uint64_t now);
  void forward_breaches(Socket& socket);
  bool fuse_location(std::uint32_t address) const;

  Pic17Part part_;
  EpromCells cells_;
  std::array<bool, 16> fuses_{};  // programmed
  std::array<int, 16> fuse_pulses_{};
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  std::optional<SocketLevels> levels_;
  std::optional<Mode> mode_;
  std::optional<Pulse> pulse_;
  bool clock_ = false, pulse_line_ = false, entry_level_ = false;
  int vpp_mv_ = 0;
};

std::unique_ptr<Pic17WordBusChip> make_pic17_chip(std::string_view description);

}  // namespace sim::chips
