/*
 * Models a family of microcontrollers whose serial bootstrap can be blocked by a security bit in
 * the option byte. The factory parses the kind and faults, and the constructor gives the adaptor
 * base its memory map, wiring and limits, then programs the security bit if the description asks
 * for it. When reset is released, leave_reset checks the /IRQ voltage and that bit before the mode
 * pins may start a download or run the program in RAM.
 */
#include "sim/chips/mcu/hc705c.hpp"

#include <algorithm>

#include "sim/latch_map.hpp"
#include "sim/part_description.hpp"

namespace sim::chips {
namespace {

constexpr int kIrq = 30, kVpp1 = 31, kVpp2 = 32;
constexpr int kModeRun = 9, kModeDownload = 11;
constexpr std::uint64_t kModePins = 0x0Full << 8;  // pins 9-12
constexpr std::uint64_t kMs = 1'000'000;
constexpr int kVddMinMv = 4500, kVddMaxMv = 5500, kBootstrapIrqMv = 7000;

// An empty range, first above last; secured() relies on this form to tell whether a kind has
// EEPROM.
constexpr Hc705Range kNone{1, 0};
constexpr Hc705Range kPage0{0x0020, 0x004F};

// The EPROM windows: 14.75 V, 15.0 V, 15.5 V and the 68HC805C4's 19.75 V, each +-0.75 V.
constexpr Hc705Memory memory_8k(Hc705Range main, Hc705Range vectors) {
  return {.size = 0x2000, .eprom = {{kPage0, main, {0x1FDF, 0x1FDF}, vectors, kNone, kNone}},
          .vpp_min_mv = 14000, .vpp_max_mv = 15500, .vpp_abs_max_mv = 16500};
}
// Split vectors leave 0x3FF2 and 0x3FF3 out of the EPROM. erased_ff sets both the erased value and
// what unimplemented addresses read as. A vpp_mv of 15000 gives a window of 14250 to 15750 mV and
// an absolute limit of 16500 mV.
constexpr Hc705Memory memory_16k(Hc705Range main, bool split_vectors, int vpp_mv, bool erased_ff) {
  return {.size = 0x4000,
          .eprom = {{kPage0, main, {0x3FDF, 0x3FDF}, split_vectors ? Hc705Range{0x3FF0, 0x3FF1} : Hc705Range{0x3FF4, 0x3FFF},
                     split_vectors ? Hc705Range{0x3FF4, 0x3FFF} : kNone, kNone}},
          .eprom_erased_ff = erased_ff,
          .unimplemented = std::uint8_t(erased_ff ? 0xFF : 0x00),
          .vpp_min_mv = vpp_mv - 750, .vpp_max_mv = vpp_mv + 750, .vpp_abs_max_mv = vpp_mv + 1500};
}

// Kinds that name no option address keep the default from Hc705cKind.
const Hc705cKind kKinds[] = {
    {.name = "mc68hc705c8", .memory = memory_8k({0x0100, 0x1EFF}, {0x1FF4, 0x1FFF})},
    {.name = "mc68hc705c9", .memory = memory_16k({0x0100, 0x3EFF}, false, 15000, true), .option = 0x3FDF},
    {.name = "mc68hc705d9", .memory = memory_16k({0x0100, 0x3EFF}, false, 15000, true), .option = 0x3FDF},
    {.name = "mc68hc805c4",
     .memory = {.size = 0x2000, .eprom = {{kNone, kNone, kNone, kNone, kNone, kNone}},
                .eeprom = {{kPage0, {0x0100, 0x10FF}, {0x1FDF, 0x1FDF}, {0x1FF4, 0x1FFF}, kNone, kNone}},
                .unimplemented = 0xFF, .vpp_min_mv = 19000, .vpp_max_mv = 20500, .vpp_abs_max_mv = 21500,
                .eeprom_needs_vpp = true}},
    {.name = "mc68hc705c8a", .memory = memory_8k({0x0100, 0x1EFF}, {0x1FF0, 0x1FFF})},
    {.name = "mc68hc705c4a", .memory = memory_8k({0x0100, 0x10FF}, {0x1FF0, 0x1FFF})},
    {.name = "mc68hc705c9a", .memory = memory_16k({0x0100, 0x3EFF}, true, 15500, false), .option = 0x3FDF},
    {.name = "mc68hc705c12a", .memory = memory_16k({0x1000, 0x3EFF}, true, 15500, false), .option = 0x3FDF},
};

PartRules hc705c_rules(int vpp_abs_max_mv) {
  PartRules r;
  r.supply = {"VCC (socket pin 1)", kVddMinMv, kVddMaxMv, 7000};
  // The first two entries follow the order of rule_pins in kWiring.
  r.pins = {{"VPP (socket pins 31, 32)", vpp_abs_max_mv, 7000}, {"/IRQ (socket pin 30)", 17000, 7000}, {"logic", 7000, 0}};
  r.order = {1 * kMs, 1 * kMs};
  return r;
}

const Hc705AdaptorWiring kWiring{.adaptor_vcc = {1}, .vdd = {5}, .reset = 19,
                                 .vpp_pins = latch::pin_bit(kVpp1) | latch::pin_bit(kVpp2),
                                 .rule_pins = {latch::pin_bit(kVpp1) | latch::pin_bit(kVpp2), latch::pin_bit(kIrq)},
                                 .usart_clock_hz = 614'400,
                                 .usart_reset = 6, .usart_control = 21, .usart_rd = 22, .usart_wr = 23, .usart_cs = 24,
                                 .rxrdy = 17, .txrdy = 2};

}  // namespace

const Hc705cKind* hc705c_kind(std::string_view name) {
  for (const Hc705cKind& k : kKinds)
    if (name == k.name) return &k;
  return nullptr;
}

Hc705cPart::Hc705cPart(const Hc705cKind& kind, Hc705cFaults faults)
    : Hc705AdaptorPart(kWiring, kind.memory, std::move(faults.part), hc705c_rules(kind.memory.vpp_abs_max_mv)),
      kind_(kind),
      no_txrdy_(faults.no_txrdy) {
  // Flipping bit 3 of the still erased byte programs it whichever way the kind erases: 0xFF
  // becomes 0xF7, and 0x00 becomes 0x08.
  if (faults.secured) preset(kind.option, std::uint8_t(memory(kind.option) ^ 0x08));
}

bool Hc705cPart::secured() const {
  // A kind with a non-empty first EEPROM range erases to 0xFF even though its eprom_erased_ff is
  // not set.
  const bool erased_ff = kind_.memory.eprom_erased_ff || kind_.memory.eeprom[0].first <= kind_.memory.eeprom[0].last;
  // The XOR turns programmed bits into ones: 0xF7 on a kind erased to 0xFF gives 0x08, which is
  // secured, and so does 0x08 on a kind erased to 0x00.
  return (memory(kind_.option) ^ (erased_ff ? 0xFF : 0x00)) & 0x08;
}

void Hc705cPart::leave_reset(const SocketLevels& l, std::uint64_t now) {
  // The option byte is read anew at each release of reset, so a bit programmed in one session
  // blocks the next.
  if (l.max_mv(latch::pin_bit(kIrq)) < kBootstrapIrqMv || secured()) return;
  // All four mode pins are compared, so exactly one must be high: pin 11 for the download, pin 9
  // for the run. Other patterns leave the part idle.
  const std::uint64_t mode = l.ttl & kModePins;
  if (mode == latch::pin_bit(kModeDownload))
    part().download(now, false);
  else if (mode == latch::pin_bit(kModeRun))
    part().run(now);
}

std::unique_ptr<Hc705cPart> make_hc705c_part(std::string_view description) {
  Hc705cFaults faults;
  // The secured fault is set through this table, not by the flag handler below.
  const FaultPlaces places{{}, cells_in(faults.part.stuck), {}, {}, flag_in(faults.secured)};
  const auto d = hc705_description(description, places, [&faults](std::string_view key, std::string_view value) {
    if (key == "nosync" && value.empty())
      faults.part.nosync = true;
    else if (key == "notxrdy" && value.empty())
      faults.no_txrdy = true;
    else
      return false;
    return true;
  });
  const Hc705cKind* kind = d ? hc705c_kind(d->kind) : nullptr;
  if (!kind) return nullptr;
  return std::make_unique<Hc705cPart>(*kind, std::move(faults));
}

}  // namespace sim::chips
