#pragma once
// The four-socket adaptor whose sockets each hold their own byte: every socket's data
// pins sit behind an 8-bit data latch that follows the common data bus (D0-D3 on pins
// 1-4, D4-D7 on pins 37-40) while its enable is high (sockets 1 to 4 on pins 21 to 24)
// and holds it when the enable falls. While pin 19 is high the latches drive the
// sockets' data pins; while it is low a multiplexer puts the data pins of socket
// 4 - index (index on pins 17 and 18) on the bus. The latch board runs from the supply
// on pin 25; unpowered it holds nothing and drives nothing.
//
// Address, CE (pin 26), OE (pin 28), the program strobe and the supplies are common;
// the 27xx parts sit on the same pins as on the shared-data adaptor (Eprom27Pins).

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "sim/chips/memory/eprom27_gang.hpp"

namespace sim::chips {

class EpromSplitGang final : public ChipModel {
 public:
  EpromSplitGang(Eprom27Pins pins, const EpromParts& parts);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;

  const EpromCells* cells(int s) const { return parts_[std::size_t(s)] ? &parts_[std::size_t(s)]->cells : nullptr; }
  // The byte socket s + 1's latch holds.
  std::uint8_t latch(int s) const { return latch_[std::size_t(s)]; }

 private:
  Eprom27Pins pins_;
  std::uint64_t vpp_mask_ = 0, logic_mask_ = 0, bus_mask_ = 0;
  PinField address_field_;
  std::optional<SocketLevels> levels_;
  std::array<std::optional<Eprom27Part>, kEpromSockets> parts_;
  std::array<std::uint8_t, kEpromSockets> latch_{0xFF, 0xFF, 0xFF, 0xFF};
};

// Parts by name as make_eprom27_gang takes them ("27c256:eprom,-,eprom+stuck=16.3,eprom"),
// of the classes 0 to 5 and the latched D87C64 (7) and D87C256 (8) of that adaptor.
std::unique_ptr<EpromSplitGang> make_eprom_split_gang(const Eprom27Type& type, std::string_view description);

}  // namespace sim::chips
