/*
 * Simulates a 68HC05 microcontroller sitting in a socket adaptor together with a USART that the
 * host reaches over the data pins. A latch change first runs the CPU up to the present, then
 * checks voltages, switches the two supplies, handles reset, passes the bus cycle to the USART and
 * refreshes the outputs. The CPU sees the socket through a port callback that reads the stored
 * levels. As it also runs between latch changes, a socket read advances it and drives the pins
 * again.
 */
#include "sim/chips/hc705sr3.hpp"

#include <algorithm>

#include "sim/latch_map.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr int kAdaptorVcc1 = 31, kAdaptorVcc2 = 32, kVdd = 30, kVpp = 29, kReset = 28;
constexpr int kRequest = 9, kStrobe = 10;
constexpr int kUsartControl = 13, kUsartRd = 14, kUsartWr = 15, kUsartCs = 16, kUsartReset = 17, kTxRdy = 18;
constexpr std::uint64_t kDataPins = 0xFFull << 32;  // pins 33-40
constexpr std::uint64_t kPortA = 0xFF;              // pins 1-8
constexpr std::uint64_t kModePins = 0x0Full << 20;  // pins 21-24
constexpr std::uint64_t kBootstrapMode = 0x0Dull << 20;  // 1101b on pins 24-21: pin 22 low
constexpr std::uint64_t kUsartClockHz = 153'600;
constexpr std::uint64_t kMs = 1'000'000;
constexpr int kVddMinMv = 4500, kVddMaxMv = 5500, kBootstrapVppMv = 8000;
constexpr int kVppRule = 0, kLogicRule = 1;

// The first address lies above the last, so the range holds no address and fills an unused slot.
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
  // latch_changed fills its levels by kVppRule and kLogicRule, so VPP has to stay first and logic
  // second.
  r.pins = {{"VPP (socket pin 29)", kMemory.vpp_abs_max_mv, 7000}, {"logic", 7000, 0}};
  r.order = {1 * kMs, 1 * kMs};
  return r;
}

}  // namespace

Hc705sr3Part::Hc705sr3Part(Hc705sr3Faults faults)
    : no_strobe_(faults.no_strobe), usart_(kUsartClockHz), mcu_(kMemory, std::move(faults.part), usart_), rules_(sr3_rules()) {
  // Port 0 reads socket pins 1-8. On port 1 bit 0 follows the request pin, bit 1 reads 0 and the
  // rest read 1. Before the first latch change there are no levels and each port reads FFh. The
  // callback holds this, so the object must stay at one address.
  mcu_.set_port_pins([this](int port) -> std::uint8_t {
    if (!levels_) return 0xFF;
    if (port == 0) return std::uint8_t(levels_->ttl & kPortA);
    if (port == 1) return std::uint8_t(levels_->high(kRequest) ? 0xFD : 0xFC);
    return 0xFF;
  });
}

void Hc705sr3Part::advance(Socket& socket, std::uint64_t now) {
  if (const auto stop = mcu_.advance(now)) socket.record({Rule::UnknownSequence, "68HC05 CPU", 0, now, *stop, ""});
}

void Hc705sr3Part::power(Socket& socket, bool adaptor_on, bool part_on) {
  if (adaptor_on != adaptor_on_) {
    adaptor_on_ = adaptor_on;
    usart_.reset();
    usart_sent_ = 0;
    if (!adaptor_on) socket.release(kDataPins | latch::pin_bit(kTxRdy));
  }
  part_on_ = part_on;
  mcu_.power(part_on);
}

void Hc705sr3Part::adaptor_bus(Socket& socket, const SocketLevels& l, std::uint64_t now) {
  const std::uint8_t data = std::uint8_t(l.ttl >> 32);
  std::optional<std::uint8_t> out;
  if (l.high(kUsartReset)) {
    usart_.reset();
    usart_sent_ = 0;
  } else {
    out = usart_.bus(now, !l.high(kUsartCs), l.high(kUsartControl), !l.high(kUsartRd), !l.high(kUsartWr), data);
    // Only the growth since the last bus cycle is added: a count going from 5 to 6 adds 1.
    // Wherever the USART is reset, usart_sent_ must return to 0 too, or this difference goes
    // wrong.
    taken_ += int(usart_.sent() - usart_sent_);
    usart_sent_ = usart_.sent();
  }
  if (out)
    socket.drive(kDataPins, std::uint64_t(*out) << 32);
  else
    socket.release(kDataPins);
}

void Hc705sr3Part::drive_outputs(Socket& socket) {
  if (!adaptor_on_) return;
  socket.drive(latch::pin_bit(kTxRdy), usart_.txrdy() ? latch::pin_bit(kTxRdy) : 0);
  // Only port A bits set as outputs drive their pins: direction 0Fh with data A5h drives 5h on
  // pins 1-4 and releases pins 5-8.
  const std::uint8_t a_out = mcu_.port_direction(0);
  // With the strobe fault the pin is driven low whatever the program writes to port 1.
  const bool strobe_out = (mcu_.port_direction(1) & 0x02) || no_strobe_;
  const bool strobe_high = !no_strobe_ && (mcu_.port_data(1) & 0x02);
  const std::uint64_t driven = std::uint64_t(a_out) | (strobe_out ? latch::pin_bit(kStrobe) : 0);
  const std::uint64_t levels = std::uint64_t(mcu_.port_data(0) & a_out) | (strobe_high ? latch::pin_bit(kStrobe) : 0);
  socket.release((kPortA | latch::pin_bit(kStrobe)) & ~driven);
  if (driven) socket.drive(driven, levels);
}

void Hc705sr3Part::latch_changed(Socket& socket, std::uint8_t code) {
  const std::uint64_t now = socket.now_ns();
  // This comes before the new levels are taken, so the CPU runs through the elapsed time with the
  // old pin states.
  advance(socket, now);
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& l = *levels_;
  // Both adaptor pins need the supply: 5000 mV on one and 0 on the other counts as 0.
  const int vcc = std::min(l.vcc_on(kAdaptorVcc1), l.vcc_on(kAdaptorVcc2));
  const int vdd = l.vcc_on(kVdd);
  const int vpp = l.vop_mv * int(l.vop >> (kVpp - 1) & 1);
  mcu_.set_vpp(vpp);
  int levels[2] = {};
  levels[kVppRule] = l.max_mv(latch::pin_bit(kVpp));
  levels[kLogicRule] = l.max_mv(latch::kAllPins & ~latch::pin_bit(kVpp));
  rules_.check(now, vcc, levels);
  const bool adaptor_on = vcc >= kVddMinMv && vcc <= kVddMaxMv;
  power(socket, adaptor_on, adaptor_on && vdd >= kVddMinMv && vdd <= kVddMaxMv);
  if (!adaptor_on_) {
    forward_breaches(socket);
    return;
  }
  // The download starts only on the release of reset, with VPP and the mode pins right at that
  // moment; later mode changes do nothing. With the adaptor on, a part without VDD counts as in
  // reset, so VDD arriving while the reset pin is high is also a release.
  const bool reset_low = !l.high(kReset);
  if (reset_low || !part_on_) {
    mcu_.hold();
  } else if (reset_low_) {
    mcu_.hold();
    if (vpp >= kBootstrapVppMv && (l.ttl & kModePins) == kBootstrapMode) mcu_.download_counted(now);
  }
  reset_low_ = reset_low || !part_on_;
  adaptor_bus(socket, l, now);
  drive_outputs(socket);
  forward_breaches(socket);
}

void Hc705sr3Part::before_read(Socket& socket, int) {
  if (!adaptor_on_) return;
  advance(socket, socket.now_ns());
  drive_outputs(socket);
}

// forwarded_ remembers how many breaches the socket already has, so each is recorded once.
void Hc705sr3Part::forward_breaches(Socket& socket) {
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

std::unique_ptr<Hc705sr3Part> make_hc705sr3_part(std::string_view description) {
  const std::string_view kind_name = description.substr(0, description.find_first_of("+:"));
  const std::optional<PartDescription> part = single_part(description, kind_name);
  if (!part || part->kind != "mc68hc705sr3") return nullptr;
  const PartDescription& d = *part;
  // Faults this model does not simulate refuse the whole description instead of being ignored.
  if (d.faults.id || !d.faults.slow.empty() || d.faults.pulse_ms || d.faults.secured) return nullptr;
  Hc705sr3Faults faults;
  faults.part.stuck = d.faults.stuck;
  for (const auto& [key, value] : d.flags) {
    if (key == "nostrobe" && value.empty())
      faults.no_strobe = true;
    else
      return nullptr;
  }
  return std::make_unique<Hc705sr3Part>(std::move(faults));
}

}  // namespace sim::chips
