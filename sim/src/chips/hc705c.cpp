#include "sim/chips/hc705c.hpp"

#include <algorithm>

#include "sim/latch_map.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr int kAdaptorVcc = 1, kVdd = 5, kIrq = 30, kVpp1 = 31, kVpp2 = 32, kReset = 19;
constexpr int kModeRun = 9, kModeDownload = 11;
constexpr int kTxRdy = 2, kUsartReset = 6, kRxRdy = 17, kUsartControl = 21, kUsartRd = 22, kUsartWr = 23,
              kUsartCs = 24;
constexpr std::uint64_t kDataPins = 0xFFull << 32;  // pins 33-40
constexpr std::uint64_t kModePins = 0x0Full << 8;   // pins 9-12
constexpr std::uint64_t kUsartClockHz = 614'400;
constexpr std::uint64_t kMs = 1'000'000;
constexpr int kVddMinMv = 4500, kVddMaxMv = 5500, kBootstrapIrqMv = 7000;
constexpr int kVppRule = 0, kIrqRule = 1, kLogicRule = 2;

constexpr Hc705Range kNone{1, 0};
constexpr Hc705Range kPage0{0x0020, 0x004F};

// The EPROM windows: 14.75 V, 15.0 V, 15.5 V and the 68HC805C4's 19.75 V, each +-0.75 V.
constexpr Hc705Memory memory_8k(Hc705Range main, Hc705Range vectors) {
  return {.size = 0x2000, .eprom = {{kPage0, main, {0x1FDF, 0x1FDF}, vectors, kNone, kNone}},
          .vpp_min_mv = 14000, .vpp_max_mv = 15500, .vpp_abs_max_mv = 16500};
}
constexpr Hc705Memory memory_16k(Hc705Range main, bool split_vectors, int vpp_mv, bool erased_ff) {
  return {.size = 0x4000,
          .eprom = {{kPage0, main, {0x3FDF, 0x3FDF}, split_vectors ? Hc705Range{0x3FF0, 0x3FF1} : Hc705Range{0x3FF4, 0x3FFF},
                     split_vectors ? Hc705Range{0x3FF4, 0x3FFF} : kNone, kNone}},
          .eprom_erased_ff = erased_ff,
          .unimplemented = std::uint8_t(erased_ff ? 0xFF : 0x00),
          .vpp_min_mv = vpp_mv - 750, .vpp_max_mv = vpp_mv + 750, .vpp_abs_max_mv = vpp_mv + 1500};
}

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
  r.pins = {{"VPP (socket pins 31, 32)", vpp_abs_max_mv, 7000}, {"/IRQ (socket pin 30)", 17000, 7000}, {"logic", 7000, 0}};
  r.order = {1 * kMs, 1 * kMs};
  return r;
}

}  // namespace

const Hc705cKind* hc705c_kind(std::string_view name) {
  for (const Hc705cKind& k : kKinds)
    if (name == k.name) return &k;
  return nullptr;
}

Hc705cPart::Hc705cPart(const Hc705cKind& kind, Hc705cFaults faults)
    : kind_(kind),
      no_txrdy_(faults.no_txrdy),
      usart_(kUsartClockHz),
      mcu_(kind.memory, std::move(faults.part), usart_),
      rules_(hc705c_rules(kind.memory.vpp_abs_max_mv)) {
  if (faults.secured) mcu_.preset(kind.option, std::uint8_t(mcu_.memory(kind.option) ^ 0x08));
}

bool Hc705cPart::secured() const {
  const bool erased_ff = kind_.memory.eprom_erased_ff || kind_.memory.eeprom[0].first <= kind_.memory.eeprom[0].last;
  return (mcu_.memory(kind_.option) ^ (erased_ff ? 0xFF : 0x00)) & 0x08;
}

void Hc705cPart::advance(Socket& socket, std::uint64_t now) {
  if (const auto stop = mcu_.advance(now)) socket.record({Rule::UnknownSequence, "68HC05 CPU", 0, now, *stop, ""});
}

void Hc705cPart::power(Socket& socket, bool adaptor_on, bool part_on) {
  if (adaptor_on != adaptor_on_) {
    adaptor_on_ = adaptor_on;
    usart_.reset();
    usart_sent_ = 0;
    if (!adaptor_on) socket.release(kDataPins | latch::pin_bit(kRxRdy) | latch::pin_bit(kTxRdy));
  }
  part_on_ = part_on;
  mcu_.power(part_on);
}

void Hc705cPart::leave_reset(const SocketLevels& l, std::uint64_t now) {
  mcu_.hold();
  if (l.max_mv(latch::pin_bit(kIrq)) < kBootstrapIrqMv || secured()) return;
  const std::uint64_t mode = l.ttl & kModePins;
  if (mode == latch::pin_bit(kModeDownload))
    mcu_.download(now, false);
  else if (mode == latch::pin_bit(kModeRun))
    mcu_.run(now);
}

void Hc705cPart::adaptor_bus(Socket& socket, const SocketLevels& l, std::uint64_t now) {
  const std::uint8_t data = std::uint8_t(l.ttl >> 32);
  std::optional<std::uint8_t> out;
  if (l.high(kUsartReset)) {
    usart_.reset();
    usart_sent_ = 0;
  } else {
    out = usart_.bus(now, !l.high(kUsartCs), l.high(kUsartControl), !l.high(kUsartRd), !l.high(kUsartWr), data);
    taken_ += int(usart_.sent() - usart_sent_);
    usart_sent_ = usart_.sent();
  }
  if (out)
    socket.drive(kDataPins, std::uint64_t(*out) << 32);
  else
    socket.release(kDataPins);
}

void Hc705cPart::drive_outputs(Socket& socket) {
  if (!adaptor_on_) return;
  const bool rx = usart_.rxrdy(), tx = usart_.txrdy() && !no_txrdy_;
  socket.drive(latch::pin_bit(kRxRdy) | latch::pin_bit(kTxRdy),
               (rx ? latch::pin_bit(kRxRdy) : 0) | (tx ? latch::pin_bit(kTxRdy) : 0));
}

void Hc705cPart::latch_changed(Socket& socket, std::uint8_t code) {
  const std::uint64_t now = socket.now_ns();
  advance(socket, now);
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& l = *levels_;
  const int vcc = l.vcc_on(kAdaptorVcc);
  const int vdd = l.vcc_on(kVdd);
  const int vpp = std::max(l.vop_mv * int(l.vop >> (kVpp1 - 1) & 1), l.vop_mv * int(l.vop >> (kVpp2 - 1) & 1));
  mcu_.set_vpp(vpp);
  int levels[3] = {};
  levels[kVppRule] = l.max_mv(latch::pin_bit(kVpp1) | latch::pin_bit(kVpp2));
  levels[kIrqRule] = l.max_mv(latch::pin_bit(kIrq));
  levels[kLogicRule] =
      l.max_mv(latch::kAllPins & ~(latch::pin_bit(kVpp1) | latch::pin_bit(kVpp2) | latch::pin_bit(kIrq)));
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

void Hc705cPart::before_read(Socket& socket, int) {
  if (!adaptor_on_) return;
  advance(socket, socket.now_ns());
  drive_outputs(socket);
}

void Hc705cPart::forward_breaches(Socket& socket) {
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

std::unique_ptr<Hc705cPart> make_hc705c_part(std::string_view description) {
  const std::string_view kind_name = description.substr(0, description.find_first_of("+:"));
  const std::optional<PartDescription> part = single_part(description, kind_name);
  if (!part) return nullptr;
  const PartDescription& d = *part;
  const Hc705cKind* kind = hc705c_kind(d.kind);
  if (!kind || d.faults.id || !d.faults.slow.empty() || d.faults.pulse_ms) return nullptr;
  Hc705cFaults faults;
  faults.part.stuck = d.faults.stuck;
  faults.secured = d.faults.secured;
  for (const auto& [key, value] : d.flags) {
    if (key == "nosync" && value.empty())
      faults.part.nosync = true;
    else if (key == "notxrdy" && value.empty())
      faults.no_txrdy = true;
    else
      return nullptr;
  }
  return std::make_unique<Hc705cPart>(*kind, std::move(faults));
}

}  // namespace sim::chips
