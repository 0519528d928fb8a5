#pragma once
// The four-socket adaptor for 40-pin word-wide EPROMs. The programmer's pins 1 to 16
// carry an address's low 16 bits or a data word, pins 17 to 19 its bits 16 to 18; the
// falling edge of pin 37 latches the address for all four parts. Each socket s has a
// line A (pin 25 + s) on its part's CE and a line B (pin 29 + s) on its OE; pin 18 is
// the parts' program strobe where they have one, pin 19 takes Vpp, pin 40 the supply,
// pin 21 the adaptor's own level. A part drives pins 1 to 16 only with the supply in
// its window and CE and OE low; it programs while CE is low, OE high, its strobe low
// (where it has one) and Vpp at a programming level.

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "sim/chip_model.hpp"
#include "sim/chips/memory/eprom32_gang.hpp"

namespace sim::chips {

struct Eprom16Type {
  std::uint32_t words = 0x10000;
  bool strobe = true;                // the part has a program strobe (pin 18)
  std::uint64_t pulse_ns = 100'000;  // what the part needs
  int vpp_min_mv = 11750, vpp_max_mv = 13750;  // VPP while a pulse lasts
  int vcc_min_mv = 0, vcc_max_mv = 0;          // VCC while a pulse lasts (0: not checked)
  std::uint64_t longest_pulse_ns = 0;          // 0: the cell store's default
  int most_pulses = 0;               // pulses one word may take in a row (0: not bounded)
};

// A part of a type row by its name, as its data sheet gives its programming: its size,
// whether it programs by a PGM pulse with CE held low (else by a CE pulse with OE high),
// the VPP and VCC windows, the pulse width and the most pulses a word may take. Nothing
// for a name no data sheet was found for.
std::optional<Eprom16Type> eprom16_part(std::string_view name);

class Eprom16Gang final : public ChipModel {
 public:
  Eprom16Gang(Eprom16Type type, const EpromParts& parts);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;

  const EpromCells* cells(int s) const { return parts_[std::size_t(s)] ? &parts_[std::size_t(s)]->cells : nullptr; }
  std::uint32_t latched() const { return address_; }

 private:
  struct Fitted : SocketedEprom {
    using SocketedEprom::SocketedEprom;
    std::uint32_t last_address = 0xFFFFFFFF;  // the location the pulses in a row went to
    int in_a_row = 0;
  };
  // The supply, Vpp and logic levels the four sockets share, taken once a change.
  struct Supplies {
    int vcc_mv, vpp_mv, logic_mv;
  };
  std::optional<std::uint16_t> update(const SocketLevels& l, const Supplies& v, std::uint64_t now, int s, Fitted& part,
                                      Socket& socket);
  // A pulse starts: the supply in its programming window and the pulses on this word
  // within the algorithm's count.
  void pulse_starts(const SocketLevels& l, std::uint64_t now, int s, Fitted& part, std::uint32_t address, Socket& socket);

  Eprom16Type type_;
  std::array<std::optional<Fitted>, kEpromSockets> parts_;
  std::uint32_t address_ = 0;
  bool latch_high_ = true;
  std::optional<SocketLevels> levels_;
};

// Parts of the type by name, as eprom32 (sim/chips/memory/eprom32_gang.hpp) with the model
// name eprom16: eprom16, or eprom16:S1,S2,S3,S4 with the kind eprom and the same faults.
std::unique_ptr<Eprom16Gang> make_eprom16_gang(const Eprom16Type& type, std::string_view description);

}  // namespace sim::chips
