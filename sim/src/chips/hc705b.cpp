#include "sim/chips/hc705b.hpp"

#include <algorithm>

#include "sim/latch_map.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr int kAdaptorVcc = 32, kVdd1 = 28, kVdd2 = 30, kVpp = 29, kIrq = 31, kReset = 17;
constexpr int kMode0 = 23, kMode1 = 24, kSramWe = 26, kSramOe = 27;
constexpr int kUsartReset = 10, kRxRdy = 11, kTxRdy = 12, kUsartControl = 13, kUsartRd = 14, kUsartWr = 15,
              kUsartCs = 16;
constexpr std::uint64_t kDataPins = 0xFFull << 32;  // pins 33-40
constexpr std::uint64_t kUsartClockHz = 153'600;
constexpr std::uint64_t kMs = 1'000'000;
constexpr int kVddMinMv = 4500, kVddMaxMv = 5500, kBootstrapIrqMv = 7000;
constexpr int kVppRule = 0, kIrqRule = 1, kLogicRule = 2;

constexpr Hc705Range kNone{1, 0};
constexpr Hc705Range kEeprom{0x0100, 0x01FF};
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
  r.pins = {{"VPP (socket pin 29)", vpp_abs_max_mv, 7000}, {"/IRQ (socket pin 31)", 10000, 0}, {"logic", 7000, 0}};
  r.order = {1 * kMs, 1 * kMs};
  return r;
}

}  // namespace

const Hc705bKind* hc705b_kind(std::string_view name) {
  for (const Hc705bKind& k : kKinds)
    if (name == k.name) return &k;
  return nullptr;
}

Hc705bPart::Hc705bPart(const Hc705bKind& kind, Hc705bFaults faults)
    : kind_(kind),
      sram_fault_(faults.sram_fault),
      usart_(kUsartClockHz),
      mcu_(kind.memory, std::move(faults.part), usart_),
      rules_(hc705b_rules(kind.memory.vpp_abs_max_mv)) {
  sram_.fill(0xFF);
}

void Hc705bPart::advance(Socket& socket, std::uint64_t now) {
  if (const auto stop = mcu_.advance(now)) socket.record({Rule::UnknownSequence, "68HC05 CPU", 0, now, *stop, ""});
}

void Hc705bPart::power(Socket& socket, bool adaptor_on, bool part_on) {
  if (adaptor_on != adaptor_on_) {
    adaptor_on_ = adaptor_on;
    usart_.reset();
    if (!adaptor_on) {
      sram_.fill(0xFF);  // the SRAM forgets without its supply
      socket.release(kDataPins | latch::pin_bit(kRxRdy) | latch::pin_bit(kTxRdy));
    }
  }
  part_on_ = part_on;
  mcu_.power(part_on);
}

void Hc705bPart::leave_reset(const SocketLevels& l, std::uint64_t now) {
  mcu_.hold();
  if (l.max_mv(latch::pin_bit(kIrq)) < kBootstrapIrqMv) return;  // the user's program: not modelled
  const bool mode1 = l.high(kMode1), mode0 = l.high(kMode0);
  if (mode1 && !mode0) {
    if (l.high(kSramOe)) return;  // the loader memory does not answer: the firmware finds no loader
    const int n = std::min<int>(sram_[0], Hc705Mcu::kLoaderRoom);
    mcu_.load_ram(std::span<const std::uint8_t>(sram_).subspan(1, std::size_t(n)));
    mcu_.run(now);
  } else if (mode0) {
    mcu_.download(now, true);
  }
}

void Hc705bPart::adaptor_bus(Socket& socket, const SocketLevels& l, std::uint64_t now) {
  const std::uint8_t address = std::uint8_t(l.ttl);
  const std::uint8_t data = std::uint8_t(l.ttl >> 32);
  const bool we_low = !l.high(kSramWe);
  if (we_low) sram_[address] = data;  // the write ends with the data last on the bus
  std::optional<std::uint8_t> out;
  if (!l.high(kSramOe) && !we_low) {
    std::uint8_t v = sram_[address];
    if (sram_fault_ && *sram_fault_ == address) v ^= 0x01;
    out = v;
  }
  if (l.high(kUsartReset)) {
    usart_.reset();
  } else {
    const auto u = usart_.bus(now, !l.high(kUsartCs), l.high(kUsartControl), !l.high(kUsartRd), !l.high(kUsartWr), data);
    if (u) out = u;
  }
  if (out)
    socket.drive(kDataPins, std::uint64_t(*out) << 32);
  else
    socket.release(kDataPins);
}

void Hc705bPart::drive_outputs(Socket& socket) {
  if (!adaptor_on_) return;
  const bool rx = usart_.rxrdy(), tx = usart_.txrdy();
  socket.drive(latch::pin_bit(kRxRdy) | latch::pin_bit(kTxRdy),
               (rx ? latch::pin_bit(kRxRdy) : 0) | (tx ? latch::pin_bit(kTxRdy) : 0));
}

void Hc705bPart::latch_changed(Socket& socket, std::uint8_t code) {
  const std::uint64_t now = socket.now_ns();
  advance(socket, now);
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& l = *levels_;
  const int vcc = l.vcc_on(kAdaptorVcc);
  const int vdd = std::min(l.vcc_on(kVdd1), l.vcc_on(kVdd2));
  const int vpp = l.max_mv(latch::pin_bit(kVpp));
  vpp_peak_mv_ = std::max(vpp_peak_mv_, vpp);
  mcu_.set_vpp(vpp);
  int levels[3] = {};
  levels[kVppRule] = vpp;
  levels[kIrqRule] = l.max_mv(latch::pin_bit(kIrq));
  levels[kLogicRule] = l.max_mv(latch::kAllPins & ~(latch::pin_bit(kVpp) | latch::pin_bit(kIrq)));
  rules_.check(now, vcc, levels);
  const bool adaptor_on = vcc >= kVddMinMv && vcc <= kVddMaxMv;
  power(socket, adaptor_on, adaptor_on && vdd >= kVddMinMv && vdd <= kVddMaxMv);
  if (!adaptor_on_) {
    forward_breaches(socket);
    return;
  }
  const bool reset_low = !l.high(kReset);
  if (reset_low || !part_on_) {
    mcu_.hold();
  } else if (reset_low_) {
    leave_reset(l, now);
  }
  reset_low_ = reset_low || !part_on_;
  adaptor_bus(socket, l, now);
  drive_outputs(socket);
  forward_breaches(socket);
}

void Hc705bPart::before_read(Socket& socket, int) {
  if (!adaptor_on_) return;
  advance(socket, socket.now_ns());
  drive_outputs(socket);
}

void Hc705bPart::forward_breaches(Socket& socket) {
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

std::unique_ptr<Hc705bPart> make_hc705b_part(std::string_view description) {
  const std::string_view kind_name = description.substr(0, description.find_first_of("+:"));
  const std::optional<PartDescription> part = single_part(description, kind_name);
  if (!part) return nullptr;
  const PartDescription& d = *part;
  const Hc705bKind* kind = hc705b_kind(d.kind);
  if (!kind || d.faults.id || !d.faults.slow.empty() || d.faults.pulse_ms || d.faults.secured) return nullptr;
  Hc705bFaults faults;
  faults.part.stuck = d.faults.stuck;
  for (const auto& [key, value] : d.flags) {
    if (key == "nosync" && value.empty()) {
      faults.part.nosync = true;
    } else if (key == "sramfault") {
      const auto n = parse_number(value, 10);
      if (!n || *n < 0 || *n > 255) return nullptr;
      faults.sram_fault = int(*n);
    } else if (key == "noise") {
      const auto n = parse_number(value, 10);
      if (!n || *n < 1) return nullptr;
      faults.part.noise = int(*n);
    } else {
      return nullptr;
    }
  }
  return std::make_unique<Hc705bPart>(*kind, std::move(faults));
}

}  // namespace sim::chips
