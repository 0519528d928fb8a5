#include "sim/chips/memory/eprom_split_gang.hpp"

#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr std::array<int, 8> kBusPins = {1, 2, 3, 4, 37, 38, 39, 40};
constexpr std::array<int, kEpromSockets> kLatchEnables = {21, 22, 23, 24};
constexpr int kMuxLow = 17, kMuxHigh = 18, kLatchOutputs = 19, kBoardSupply = 25, kCe = 26;

}  // namespace

EpromSplitGang::EpromSplitGang(Eprom27Pins pins, const EpromParts& parts) : pins_(pins) {
  vpp_mask_ = latch::pin_bit(pins_.vpp);
  bus_mask_ = pin_mask(kBusPins.data(), kBusPins.size());
  logic_mask_ = pin_mask(kEprom27AddressPins.data(), std::size_t(std::min(pins_.address_bits, 16))) |
                latch::pin_bit(kCe) | latch::pin_bit(kEprom27Oe);
  if (pins_.pgm) logic_mask_ |= latch::pin_bit(pins_.pgm);
  logic_mask_ &= ~(vpp_mask_ | latch::pin_bit(pins_.vcc));
  address_field_ = eprom27_address_field(pins_);
  for (int s = 0; s < kEpromSockets; ++s)
    if (parts[std::size_t(s)]) parts_[std::size_t(s)].emplace(*parts[std::size_t(s)]);
}

void EpromSplitGang::latch_changed(Socket& socket, std::uint8_t code) {
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& l = *levels_;
  const std::uint64_t now = socket.now_ns();
  const bool board = l.vcc_on(kBoardSupply) >= kEpromVccMinMv;
  const bool latches_drive = board && l.high(kLatchOutputs);
  std::uint8_t bus = 0;
  for (std::size_t b = 0; b < kBusPins.size(); ++b)
    if (l.high(kBusPins[b])) bus |= std::uint8_t(1u << b);
  for (int s = 0; s < kEpromSockets; ++s) {
    if (!board) latch_[std::size_t(s)] = 0xFF;
    else if (l.high(kLatchEnables[std::size_t(s)])) latch_[std::size_t(s)] = bus;
  }

  Eprom27Inputs c = eprom27_inputs(pins_, l, vpp_mask_, logic_mask_, address_field_);
  c.ce_high = l.high(kCe);
  std::array<std::uint8_t, kEpromSockets> data_pins{0xFF, 0xFF, 0xFF, 0xFF};  // pulled up when nothing drives
  for (int s = 0; s < kEpromSockets; ++s) {
    if (latches_drive) data_pins[std::size_t(s)] = latch_[std::size_t(s)];
    auto& part = parts_[std::size_t(s)];
    if (!part) continue;
    c.data = data_pins[std::size_t(s)];
    const std::optional<std::uint16_t> out = part->step(pins_, c, now);
    if (out && !latches_drive) data_pins[std::size_t(s)] = std::uint8_t(*out);
    part->forward_breaches(socket, s);
  }
  const int index = (l.high(kMuxLow) ? 1 : 0) | (l.high(kMuxHigh) ? 2 : 0);
  std::optional<std::uint16_t> read_back;
  if (board && !latches_drive) read_back = data_pins[std::size_t(kEpromSockets - 1 - index)];
  drive_data(socket, kBusPins, bus_mask_, read_back);
}

std::unique_ptr<EpromSplitGang> make_eprom_split_gang(const Eprom27Type& type, std::string_view description) {
  const std::optional<Eprom27Parts> made = eprom27_parts(type, description);
  if (!made || made->type.size_class == 6) return nullptr;  // the paged part has no place here
  const std::optional<Eprom27Pins> pins = eprom27_pins(made->type.size_class);
  if (!pins) return nullptr;
  return std::make_unique<EpromSplitGang>(*pins, made->parts);
}

}  // namespace sim::chips
