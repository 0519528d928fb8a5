/*
 * Sets up a shared HC705 adaptor part for one chip by handing its memory map, supply limits and
 * socket wiring to the base class. A callback gives the MCU its port inputs from the current
 * socket levels, and drive_part carries its port outputs back to the pins. leave_reset starts the
 * counted download when VPP and the mode pins ask for it. The factory builds the part with its
 * faults from a text description, or returns null.
 */
#include "sim/chips/mcu/hc705sr3.hpp"

#include <algorithm>

#include "sim/latch_map.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr int kVpp = 29;
constexpr int kRequest = 9, kStrobe = 10;
constexpr std::uint64_t kPortA = 0xFF;              // pins 1-8
constexpr std::uint64_t kModePins = 0x0Full << 20;  // pins 21-24
constexpr std::uint64_t kBootstrapMode = 0x0Dull << 20;  // 1101b on pins 24-21: pin 22 low
constexpr std::uint64_t kMs = 1'000'000;
constexpr int kVddMinMv = 4500, kVddMaxMv = 5500, kBootstrapVppMv = 8000;

// A start above the end makes a range that holds no address, which fills the table's spare slots.
constexpr Hc705Range kNone{1, 0};
const Hc705Memory kMemory{.size = 0x2000,
                          .eprom = {{{0x1000, 0x1EFF}, {0x1FF0, 0x1FFF}, kNone, kNone, kNone, kNone}},
                          .eprom_erased_ff = true,
                          .unimplemented = 0xFF,
                          .vpp_min_mv = 12000,
                          .vpp_max_mv = 14000,
                          .vpp_abs_max_mv = 15000,
                          .ports = true};

PartRules sr3_rules() {
  PartRules r;
  r.supply = {"VCC (socket pins 31, 32)", kVddMinMv, kVddMaxMv, 7000};
  r.pins = {{"VPP (socket pin 29)", kMemory.vpp_abs_max_mv, 7000}, {"logic", 7000, 0}};
  r.order = {1 * kMs, 1 * kMs};
  return r;
}

const Hc705AdaptorWiring kWiring{.adaptor_vcc = {31, 32}, .vdd = {30}, .reset = 28,
                                 .vpp_pins = latch::pin_bit(kVpp),
                                 .rule_pins = {latch::pin_bit(kVpp)},
                                 .usart_reset = 17, .usart_control = 13, .usart_rd = 14, .usart_wr = 15, .usart_cs = 16,
                                 .txrdy = 18};

}  // namespace

Hc705sr3Part::Hc705sr3Part(Hc705sr3Faults faults)
    : Hc705AdaptorPart(kWiring, kMemory, std::move(faults.part), sr3_rules()), no_strobe_(faults.no_strobe) {
  // Port inputs are looked up when the MCU asks, and the captured this ties the callback to this
  // object's address. Bit 0 of port 1 follows the request pin (0xFD high, 0xFC low); before there
  // are levels, all bits read 1.
  part().set_port_pins([this](int port) -> std::uint8_t {
    if (!levels()) return 0xFF;
    if (port == 0) return std::uint8_t(levels()->ttl & kPortA);
    if (port == 1) return std::uint8_t(levels()->high(kRequest) ? 0xFD : 0xFC);
    return 0xFF;
  });
}

void Hc705sr3Part::leave_reset(const SocketLevels& l, std::uint64_t now) {
  if (vpp_mv(l) >= kBootstrapVppMv && (l.ttl & kModePins) == kBootstrapMode) part().download_counted(now);
}

void Hc705sr3Part::drive_part(Socket& socket) {
  const Hc705Mcu& m = part();
  const std::uint8_t a_out = m.port_direction(0);
  // With the no_strobe fault the pin counts as an output held low, whatever the port registers
  // say.
  const bool strobe_out = (m.port_direction(1) & 0x02) || no_strobe_;
  const bool strobe_high = !no_strobe_ && (m.port_data(1) & 0x02);
  // Pins 1-8 are bits 0-7 of the level word, so the port byte needs no shift: direction 0x0F with
  // data 0x3C drives pins 3 and 4 high, 1 and 2 low, and releases 5-8.
  const std::uint64_t driven = std::uint64_t(a_out) | (strobe_out ? latch::pin_bit(kStrobe) : 0);
  const std::uint64_t levels = std::uint64_t(m.port_data(0) & a_out) | (strobe_high ? latch::pin_bit(kStrobe) : 0);
  socket.release((kPortA | latch::pin_bit(kStrobe)) & ~driven);
  if (driven) socket.drive(driven, levels);
}

std::unique_ptr<Hc705sr3Part> make_hc705sr3_part(std::string_view description) {
  Hc705sr3Faults faults;
  const FaultPlaces places{{}, cells_in(faults.part.stuck), {}, {}, {}};
  const auto d = hc705_description(description, places, [&faults](std::string_view key, std::string_view value) {
    if (key != "nostrobe" || !value.empty()) return false;
    faults.no_strobe = true;
    return true;
  });
  if (!d || d->kind != "mc68hc705sr3") return nullptr;
  return std::make_unique<Hc705sr3Part>(std::move(faults));
}

}  // namespace sim::chips
