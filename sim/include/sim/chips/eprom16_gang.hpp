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
#include "sim/chips/eprom32_gang.hpp"

namespace sim::chips {

struct Eprom16Type {
  std::uint32_t words = 0x10000;
  bool strobe = true;                // the part has a program strobe (pin 18)
  std::uint64_t pulse_ns = 100'000;  // what the part needs
};

class Eprom16Gang final : public ChipModel {
 public:
  Eprom16Gang(Eprom16Type type, const EpromParts& parts);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;

  const EpromCells* cells(int s) const { return parts_[std::size_t(s)] ? &parts_[std::size_t(s)]->cells : nullptr; }
  std::uint32_t latched() const { return address_; }

 private:
  std::optional<std::uint16_t> update(const SocketLevels& l, std::uint64_t now, int s, SocketedEprom& part);

  Eprom16Type type_;
  std::array<std::optional<SocketedEprom>, kEpromSockets> parts_;
  std::uint32_t address_ = 0;
  bool latch_high_ = true;
  std::optional<SocketLevels> levels_;
};

// Parts of the type by name, as eprom32 (sim/chips/eprom32_gang.hpp) with the model
// name eprom16: eprom16, or eprom16:S1,S2,S3,S4 with the kind eprom and the same faults.
std::unique_ptr<Eprom16Gang> make_eprom16_gang(const Eprom16Type& type, std::string_view description);

}  // namespace sim::chips
