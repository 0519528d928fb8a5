/*
 * Models microcontrollers on an adaptor that carries a small SRAM beside the part. The factory
 * turns a description into a kind and its faults, and the constructor passes the memory map,
 * wiring and limits to the shared adaptor base. The programmer fills sram_ through adaptor_memory;
 * when reset is released, the mode pins choose between copying a loader from sram_ into the part's
 * RAM and starting a download. For the first choice sram_ must be filled before reset is released.
 */
#include "sim/chips/mcu/hc705b.hpp"

#include <algorithm>

#include "sim/latch_map.hpp"
#include "sim/part_description.hpp"

namespace sim::chips {
namespace {

constexpr int kVpp = 29, kIrq = 31;
constexpr int kMode0 = 23, kMode1 = 24, kSramWe = 26, kSramOe = 27;
constexpr std::uint64_t kMs = 1'000'000;
constexpr int kVddMinMv = 4500, kVddMaxMv = 5500, kBootstrapIrqMv = 7000;

// The first address lies above the last, so the range is empty; it fills unused slots in the
// arrays below.
constexpr Hc705Range kNone{1, 0};
constexpr Hc705Range kEeprom{0x0100, 0x01FF};
// hc705b_kind hands out pointers into this table, so the entries must live as long as the program.
const Hc705bKind kKinds[] = {
    {.name = "mc68hc705b5",
     .memory = {.size = 0x2000, .eprom = {{{0x0020, 0x004F}, {0x0100, 0x01FF}, {0x0800, 0x1EFD}, {0x1FF2, 0x1FFF}}},
                .eeprom = {{kNone, kNone, kNone, kNone}}}},
    {.name = "mc68hc805b6",
     .memory = {.size = 0x2000, .eprom = {{kNone, kNone, kNone, kNone}},
                .eeprom = {{{0x0020, 0x004F}, kEeprom, {0x0800, 0x1EFF}, {0x1FF2, 0x1FFF}}}, .unimplemented = 0xFF,
                .vpp_abs_max_mv = 20500}},
    {.name = "mc68hc705b16",
     .memory = {.size = 0x4000, .eprom = {{{0x0020, 0x004F}, {0x0300, 0x3DFE}, {0x3FF0, 0x3FFF}, kNone}},
                .eeprom = {{kEeprom, kNone, kNone, kNone}}}},
    {.name = "mc68hc705x32",
     .memory = {.size = 0x8000, .eprom = {{{0x0400, 0x7DFF}, {0x7FDE, 0x7FDE}, {0x7FF0, 0x7FFF}, kNone}},
                .eeprom = {{kEeprom, kNone, kNone, kNone}}}},
    {.name = "mc68hc05b6",
     .memory = {.size = 0x2000, .eprom = {{kNone, kNone, kNone, kNone}}, .eeprom = {{kEeprom, kNone, kNone, kNone}},
                .unimplemented = 0xFF, .vpp_abs_max_mv = 7000}},
};

PartRules hc705b_rules(int vpp_abs_max_mv) {
  PartRules r;
  r.supply = {"VCC (socket pin 32)", kVddMinMv, kVddMaxMv, 7000};
  // The first two entries stand in the same order as rule_pins in kWiring; reorder one and the
  // other must follow.
  r.pins = {{"VPP (socket pin 29)", vpp_abs_max_mv, 7000}, {"/IRQ (socket pin 31)", 10000, 0}, {"logic", 7000, 0}};
  r.order = {1 * kMs, 1 * kMs};
  return r;
}

const Hc705AdaptorWiring kWiring{.adaptor_vcc = {32}, .vdd = {28, 30}, .reset = 17,
                                 .vpp_pins = latch::pin_bit(kVpp), .vpp_any_level = true,
                                 .rule_pins = {latch::pin_bit(kVpp), latch::pin_bit(kIrq)},
                                 .usart_reset = 10, .usart_control = 13, .usart_rd = 14, .usart_wr = 15, .usart_cs = 16,
                                 .rxrdy = 11, .txrdy = 12};

}  // namespace

const Hc705bKind* hc705b_kind(std::string_view name) {
  for (const Hc705bKind& k : kKinds)
    if (name == k.name) return &k;
  return nullptr;
}

// Only faults.part is moved out, so faults.sram_fault still holds its value when it is read
// afterwards.
Hc705bPart::Hc705bPart(const Hc705bKind& kind, Hc705bFaults faults)
    : Hc705AdaptorPart(kWiring, kind.memory, std::move(faults.part), hc705b_rules(kind.memory.vpp_abs_max_mv)),
      kind_(kind),
      sram_fault_(faults.sram_fault) {
  sram_.fill(0xFF);
}

void Hc705bPart::adaptor_powered(bool on) {
  if (!on) sram_.fill(0xFF);  // the SRAM forgets without its supply
}

void Hc705bPart::leave_reset(const SocketLevels& l, std::uint64_t now) {
  if (l.max_mv(latch::pin_bit(kIrq)) < kBootstrapIrqMv) return;  // the user's program: not modelled
  const bool mode1 = l.high(kMode1), mode0 = l.high(kMode0);
  // A high mode0 selects the download whatever mode1 is; with both low nothing starts.
  if (mode1 && !mode0) {
    if (l.high(kSramOe)) return;  // the loader memory does not answer: the firmware finds no loader
    // Byte 0 holds the loader's length and the loader follows it: a 100 there copies bytes 1 to
    // 100, or fewer if kLoaderRoom is smaller.
    const int n = std::min<int>(sram_[0], Hc705Mcu::kLoaderRoom);
    part().load_ram(std::span<const std::uint8_t>(sram_).subspan(1, std::size_t(n)));
    part().run(now);
  } else if (mode0) {
    part().download(now, true);
  }
}

std::optional<std::uint8_t> Hc705bPart::adaptor_memory(const SocketLevels& l) {
  const std::uint8_t address = std::uint8_t(l.ttl);
  const std::uint8_t data = std::uint8_t(l.ttl >> 32);
  const bool we_low = !l.high(kSramWe);
  if (we_low) sram_[address] = data;  // the write ends with the data last on the bus
  // Write enable overrides output enable, so the SRAM drives nothing while it is being written.
  if (l.high(kSramOe) || we_low) return std::nullopt;
  std::uint8_t v = sram_[address];
  // The flip happens on the way out only: a stored 0x5A reads as 0x5B, while leave_reset still
  // loads the intact 0x5A.
  if (sram_fault_ && *sram_fault_ == address) v ^= 0x01;
  return v;
}

std::unique_ptr<Hc705bPart> make_hc705b_part(std::string_view description) {
  Hc705bFaults faults;
  const FaultPlaces places{{}, cells_in(faults.part.stuck), {}, {}, {}};
  const auto d = hc705_description(description, places, [&faults](std::string_view key, std::string_view value) {
    if (key == "nosync" && value.empty()) {
      faults.part.nosync = true;
    } else if (key == "sramfault") {
      const auto n = parse_number(value, 10);
      // The SRAM address has eight bits, so a larger number could never match.
      if (!n || *n < 0 || *n > 255) return false;
      faults.sram_fault = int(*n);
    } else if (key == "noise") {
      const auto n = parse_number(value, 10);
      if (!n || *n < 1) return false;
      faults.part.noise = int(*n);
    } else {
      return false;
    }
    return true;
  });
  // A description that does not parse and an unknown kind both end in a null result.
  const Hc705bKind* kind = d ? hc705b_kind(d->kind) : nullptr;
  if (!kind) return nullptr;
  return std::make_unique<Hc705bPart>(*kind, std::move(faults));
}

}  // namespace sim::chips
