/*
 * Models microcontrollers that load or dump their contents over parallel ports with a handshake on
 * port C. leave_reset reads the mode pins, sets the handshake outputs and starts a download or an
 * EPROM dump. Callbacks installed by the constructor give the part its input pins and signal when
 * the loader starts, and advanced() signals the end of a dump. drive_part then turns the port
 * registers into socket levels.
 */
#include "sim/chips/mcu/hc705l.hpp"

#include <algorithm>

#include "sim/latch_map.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr int kVpp = 30, kIrq = 29;
constexpr int kStrobeIn = 9, kReady = 25, kEndOfTransfer = 18, kStreamLine = 17;
constexpr std::uint64_t kPortA = 0xFF;              // pins 1-8
constexpr std::uint64_t kModePins = 0x0Full << 20;  // pins 21-24
// A download needs pins 21 to 24 all high; a dump needs 23 and 24 high with 21 and 22 low.
constexpr std::uint64_t kDownloadMode = 0x0Full << 20, kDumpMode = 0x0Cull << 20;
constexpr std::uint8_t kPc1 = 0x02, kPc2 = 0x04;    // pin 25, pin 18
constexpr int kLoaderLength = 256;
constexpr std::uint64_t kMs = 1'000'000;
constexpr int kVddMinMv = 4500, kVddMaxMv = 5500, kBootstrapIrqMv = 7000;

constexpr Hc705Range kNone{1, 0};

// The kinds differ only in address space, EPROM and vectors. The loader room equals the fixed
// download length, so a whole loader fits.
constexpr Hc705Memory l_memory(std::uint32_t size, Hc705Range eprom, Hc705Range vectors) {
  return {.size = size,
          .eprom = {{eprom, vectors, kNone, kNone, kNone, kNone}},
          .eprom_erased_ff = true,
          .unimplemented = 0xFF,
          .vpp_min_mv = 11750,
          .vpp_max_mv = 13250,
          .vpp_abs_max_mv = 14000,
          .ports = true,
          .ram_last = 0x014F,
          .loader_room = kLoaderLength};
}

const Hc705lKind kKinds[] = {
    {.name = "mc68hc705l5", .memory = l_memory(0x4000, {0x1000, 0x2FFF}, {0x3FF0, 0x3FFF})},
    {.name = "mc68hc705l16", .memory = l_memory(0x10000, {0x1000, 0x4FFF}, {0xFFF0, 0xFFFF})},
};

PartRules l_rules(int vpp_abs_max_mv) {
  PartRules r;
  r.supply = {"VDD (socket pin 31)", kVddMinMv, kVddMaxMv, 7000};
  // The first two entries follow the order of rule_pins in kWiring.
  r.pins = {{"VPP (socket pin 30)", vpp_abs_max_mv, 7000}, {"/IRQ (socket pin 29)", 17000, 7000}, {"logic", 7000, 0}};
  r.order = {1 * kMs, 1 * kMs};
  return r;
}

const Hc705AdaptorWiring kWiring{.adaptor_vcc = {32}, .vdd = {31}, .reset = 28,
                                 .vpp_pins = latch::pin_bit(kVpp),
                                 .rule_pins = {latch::pin_bit(kVpp), latch::pin_bit(kIrq)},
                                 .rules_on_vdd = true, .part_needs_adaptor = false,
                                 .usart_reset = 10, .usart_control = 13, .usart_rd = 14, .usart_wr = 15, .usart_cs = 16,
                                 .rxrdy = 11, .txrdy = 12, .data_reversed = true};

}  // namespace

const Hc705lKind* hc705l_kind(std::string_view name) {
  for (const Hc705lKind& k : kKinds)
    if (name == k.name) return &k;
  return nullptr;
}

Hc705lPart::Hc705lPart(const Hc705lKind& kind, Hc705Faults faults)
    : Hc705AdaptorPart(kWiring, kind.memory, std::move(faults), l_rules(kind.memory.vpp_abs_max_mv)), kind_(kind) {
  // Ports 0, 1 and 2 are A, B and C. The callbacks capture this, so the object must stay at its
  // address once built.
  part().set_port_pins([this](int port) -> std::uint8_t {
    // Before the socket has reported levels, inputs read as high.
    if (!levels()) return 0xFF;
    const SocketLevels& l = *levels();
    if (port == 0) return std::uint8_t(l.ttl & kPortA);
    if (port == 1) return std::uint8_t(l.ttl >> 32);
    // Bits 0 and 3 come from pins 9 and 17 and the others read high: with pin 9 high and pin 17
    // low the port reads 0xF7.
    if (port == 2) return std::uint8_t(0xF6 | (l.high(kStrobeIn) ? 0x01 : 0) | (l.high(kStreamLine) ? 0x08 : 0));
    return 0xFF;
  });
  // The download taken: pin 18 low, and the loader runs.
  part().set_before_run([this] { part().set_port(2, 0x00, kPc1 | kPc2); });
}

void Hc705lPart::advanced() {
  // Ends the dump handshake: leave_reset set pin 18 high, and here it goes low. Repeating the call
  // changes nothing.
  if (part().dump_done()) part().set_port(2, 0x00, kPc2);
}

void Hc705lPart::leave_reset(const SocketLevels& l, std::uint64_t now) {
  if (l.max_mv(latch::pin_bit(kIrq)) < kBootstrapIrqMv) return;
  const std::uint64_t mode = l.ttl & kModePins;
  if (mode == kDownloadMode) {
    // set_port takes the data first, then the direction. It is called before the download starts,
    // so it cannot overwrite the levels that the before-run callback sets later.
    part().set_port(2, kPc2, kPc1 | kPc2);  // pin 25 low: waiting; pin 18 high
    part().download_length(now, kLoaderLength);
  } else if (mode == kDumpMode) {
    // Only pin 18 becomes an output here; pin 25 is left undriven during a dump.
    part().set_port(2, kPc2, kPc2);
    part().dump_eprom(now);
  }
}

void Hc705lPart::drive_part(Socket& socket) {
  constexpr std::uint64_t kPartPins = kPortA | latch::pin_bit(kReady) | latch::pin_bit(kEndOfTransfer);
  const Hc705Mcu& m = part();
  // Without power both directions count as inputs, so the part lets go of its pins.
  const std::uint8_t a_out = part_on() ? m.port_direction(0) : 0;
  const std::uint8_t c_out = part_on() ? m.port_direction(2) : 0;
  const std::uint8_t c = m.port_data(2);
  const std::uint64_t driven = std::uint64_t(a_out) | (c_out & kPc1 ? latch::pin_bit(kReady) : 0) |
                               (c_out & kPc2 ? latch::pin_bit(kEndOfTransfer) : 0);
  // The port C bits are not masked by direction here; the mask with driven below does that.
  const std::uint64_t levels = std::uint64_t(m.port_data(0) & a_out) | (c & kPc1 ? latch::pin_bit(kReady) : 0) |
                               (c & kPc2 ? latch::pin_bit(kEndOfTransfer) : 0);
  // Only undriven pins are released, so an output keeps its level without a gap. With both
  // handshake pins as outputs and data kPc2, pin 25 is driven low and pin 18 high.
  socket.release(kPartPins & ~driven);
  if (driven) socket.drive(driven, levels & driven);
}

std::unique_ptr<Hc705lPart> make_hc705l_part(std::string_view description) {
  Hc705Faults faults;
  const FaultPlaces places{{}, cells_in(faults.stuck), {}, {}, {}};
  const auto d = hc705_description(description, places, [&faults](std::string_view key, std::string_view value) {
    // nosync is the one flag taken, and it must come without a value.
    if (key != "nosync" || !value.empty()) return false;
    faults.nosync = true;
    return true;
  });
  const Hc705lKind* kind = d ? hc705l_kind(d->kind) : nullptr;
  // Reached with null both when parsing fails and when the kind is not in the table.
  if (!kind) return nullptr;
  return std::make_unique<Hc705lPart>(*kind, std::move(faults));
}

}  // namespace sim::chips
