/*
 * Simulates an adaptor board that carries a USART and a 68HC05 microcontroller. When the latches
 * change, the microcontroller first runs up to the present time, then the new levels set the
 * supplies, VPP, reset and the adaptor's bus, and last the outputs are driven. Reads also bring
 * the time forward, because the processor goes on running while no pin moves. Wiring data says
 * which pins do what, and hooks such as adaptor_memory, leave_reset and drive_part supply the
 * behaviour that differs between adaptors.
 */
#include "sim/chips/toolkit/hc705_adaptor.hpp"

#include <algorithm>

#include "sim/latch_map.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr std::uint64_t kDataPins = 0xFFull << 32;  // pins 33-40
constexpr int kVddMinMv = 4500, kVddMaxMv = 5500;

// Swaps bit 0 with bit 7 and so on inwards: 0x13 becomes 0xC8.
std::uint8_t reversed(std::uint8_t b) {
  std::uint8_t r = 0;
  for (int i = 0; i < 8; ++i) r = std::uint8_t(r | ((b >> i & 1) << (7 - i)));
  return r;
}

bool in_supply(int mv) { return mv >= kVddMinMv && mv <= kVddMaxMv; }

// The lowest of the levels on `pins` (all must be on).
int supply_on(const SocketLevels& l, const std::vector<int>& pins) {
  // Reads the first pin before the loop, so the list must not be empty. One pin without supply
  // brings the result down.
  int mv = l.vcc_on(pins.front());
  for (const int pin : pins) mv = std::min(mv, l.vcc_on(pin));
  return mv;
}

}  // namespace

Hc705AdaptorPart::Hc705AdaptorPart(Hc705AdaptorWiring wiring, const Hc705Memory& memory, Hc705Faults faults,
                                   PartRules rules)
    : w_(std::move(wiring)),
      usart_(w_.usart_clock_hz),
      mcu_(memory, std::move(faults), usart_),
      rules_(std::move(rules)) {}

int Hc705AdaptorPart::vpp_mv(const SocketLevels& l) const {
  if (w_.vpp_any_level) return l.max_mv(w_.vpp_pins);
  // In this case a logic high or another supply on the pin doesn't count as VPP.
  return l.vop & w_.vpp_pins ? l.vop_mv : 0;
}

std::uint64_t Hc705AdaptorPart::ready_pins() const {
  // A pin number of 0 means the signal isn't wired and adds nothing to the mask.
  return (w_.rxrdy ? latch::pin_bit(w_.rxrdy) : 0) | (w_.txrdy ? latch::pin_bit(w_.txrdy) : 0);
}

void Hc705AdaptorPart::advance(Socket& socket, std::uint64_t now) {
  // If the processor stops, advance returns a text, which is recorded in the socket as a breach.
  if (const auto stop = mcu_.advance(now)) socket.record({Rule::UnknownSequence, "68HC05 CPU", 0, now, *stop, ""});
  advanced();
}

void Hc705AdaptorPart::power(Socket& socket, bool adaptor_on, bool part_on) {
  // The USART is reset on a change of the adaptor's supply, not on every call, so its state lasts
  // while the power stays the same.
  if (adaptor_on != adaptor_on_) {
    adaptor_on_ = adaptor_on;
    usart_.reset();
    usart_sent_ = 0;
    adaptor_powered(adaptor_on);
    if (!adaptor_on) socket.release(kDataPins | ready_pins());
  }
  part_on_ = part_on;
  mcu_.power(part_on);
}

void Hc705AdaptorPart::adaptor_bus(Socket& socket, const SocketLevels& l, std::uint64_t now) {
  // Pins 33 to 40 are bits 32 to 39, so after the shift pin 33 is bit 0.
  const std::uint8_t on_pins = std::uint8_t(l.ttl >> 32);
  const std::uint8_t data = w_.data_reversed ? reversed(on_pins) : on_pins;
  std::optional<std::uint8_t> out = adaptor_memory(l);
  if (l.high(w_.usart_reset)) {
    usart_.reset();
    usart_sent_ = 0;
  } else {
    const auto u = usart_.bus(now, !l.high(w_.usart_cs), l.high(w_.usart_control), !l.high(w_.usart_rd),
                              !l.high(w_.usart_wr), data);
    // An answer from the USART replaces what the adaptor memory would put on the bus.
    if (u) out = u;
    // Adds what was sent since the last call. The stored count has to go to 0 whenever the USART
    // is reset, or this difference would be wrong.
    taken_ += int(usart_.sent() - usart_sent_);
    usart_sent_ = usart_.sent();
  }
  if (out)
    socket.drive(kDataPins, std::uint64_t(w_.data_reversed ? reversed(*out) : *out) << 32);
  else
    socket.release(kDataPins);
}

void Hc705AdaptorPart::drive_outputs(Socket& socket) {
  if (adaptor_on_) {
    const bool rx = usart_.rxrdy(), tx = usart_.txrdy() && !txrdy_held_low();
    const std::uint64_t rx_pin = w_.rxrdy ? latch::pin_bit(w_.rxrdy) : 0, tx_pin = w_.txrdy ? latch::pin_bit(w_.txrdy) : 0;
    // An unwired pin has an empty mask here, so it is neither driven high nor low.
    socket.drive(rx_pin | tx_pin, (rx ? rx_pin : 0) | (tx ? tx_pin : 0));
  }
  if (adaptor_on_ || !w_.part_needs_adaptor) drive_part(socket);
}

void Hc705AdaptorPart::latch_changed(Socket& socket, std::uint8_t code) {
  const std::uint64_t now = socket.now_ns();
  // Time moves on before the new levels are taken in, so the processor runs the past interval
  // under the old ones. This also happens when no level has moved.
  advance(socket, now);
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& l = *levels_;
  const int vcc = supply_on(l, w_.adaptor_vcc);
  const int vdd = supply_on(l, w_.vdd);
  const int vpp = vpp_mv(l);
  vpp_peak_mv_ = std::max(vpp_peak_mv_, vpp);
  mcu_.set_vpp(vpp);
  std::array<int, 3> levels{};
  std::uint64_t ruled = 0;
  // The array has three places and the last used one is for the remaining pins, so there can be at
  // most two groups of rule pins.
  for (std::size_t i = 0; i < w_.rule_pins.size(); ++i) {
    levels[i] = l.max_mv(w_.rule_pins[i]);
    ruled |= w_.rule_pins[i];
  }
  levels[w_.rule_pins.size()] = l.max_mv(latch::kAllPins & ~ruled);
  rules_.check(now, w_.rules_on_vdd ? vdd : vcc, std::span<const int>(levels.data(), w_.rule_pins.size() + 1));
  const bool adaptor_on = in_supply(vcc);
  // The part may need the adaptor's supply as well as its own: with VCC at 5000 and VDD at 4400,
  // the adaptor is on and the part off.
  power(socket, adaptor_on, (adaptor_on || !w_.part_needs_adaptor) && in_supply(vdd));
  if (!adaptor_on_ && w_.part_needs_adaptor) {
    forward_breaches(socket);
    return;
  }
  const bool reset_low = !l.high(w_.reset);
  if (reset_low || !part_on_) {
    mcu_.hold();
  } else if (reset_low_) {
    mcu_.hold();
    leave_reset(l, now);
  }
  // A part without power counts as held in reset, so powering up with the reset pin already high
  // still goes through leave_reset.
  reset_low_ = reset_low || !part_on_;
  if (adaptor_on_) adaptor_bus(socket, l, now);
  drive_outputs(socket);
  forward_breaches(socket);
}

void Hc705AdaptorPart::before_read(Socket& socket, int) {
  if (!adaptor_on_ && w_.part_needs_adaptor) return;
  // Ready signals and part outputs can change with time alone, so they are brought up to date
  // before the read. The data bus is left as the last latch change set it.
  advance(socket, socket.now_ns());
  drive_outputs(socket);
}

void Hc705AdaptorPart::forward_breaches(Socket& socket) {
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

std::optional<PartDescription> hc705_description(std::string_view description, const FaultPlaces& places,
                                                 const Hc705Flag& flag) {
  // The kind name ends at the first plus or colon: abc+x gives abc. Without either, the whole text
  // is the name.
  const std::string_view kind_name = description.substr(0, description.find_first_of("+:"));
  std::optional<PartDescription> part = single_part(description, kind_name);
  std::string error;
  // The faults are applied before the flags are checked, so the caller's fault fields may already
  // be filled when this returns nothing.
  if (!part || !apply_faults(part->faults, places, error)) return std::nullopt;
  for (const auto& [key, value] : part->flags)
    if (!flag(key, value)) return std::nullopt;
  return part;
}

}  // namespace sim::chips
