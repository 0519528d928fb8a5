#include "sim/chips/gal_gang.hpp"

#include <algorithm>

#include "sim/socket.hpp"

namespace sim::chips {

// Supply, edit pin, row address bits 0-5, clock, data in, strobe, program/verify select,
// data out of TEXTOOL 1 to 4.
GalWiring gal16v8_gang_wiring() { return {30, 12, {28, 13, 14, 15, 16, 17}, 18, 19, 21, 29, {22, 1, 2, 3}}; }
GalWiring gal20v8_gang_wiring() { return {32, 10, {29, 11, 12, 13, 16, 17}, 18, 19, 21, 30, {23, 1, 2, 3}}; }

GalGang::GalGang(GalWiring wiring, const GangParts& parts) : wiring_(wiring), logic_pins_(logic_pins()) {
  for (int s = 0; s < kGangSockets; ++s)
    if (parts[std::size_t(s)]) chips_[std::size_t(s)] = std::make_unique<GalChip>(*parts[std::size_t(s)]);
}

GalLines GalGang::lines(const Socket& socket) const {
  GalLines l;
  l.vcc_mv = socket.voltage(wiring_.vcc).vcc_mv;
  const PinVoltage edit = socket.voltage(wiring_.edit);
  l.edit_mv = std::max({edit.vop_mv, edit.vhh_mv, socket.level(wiring_.edit) ? kTtlHighMv : 0});
  for (int pin : logic_pins_) l.logic_mv = std::max(l.logic_mv, socket.level_mv(pin));
  for (int b = 0; b < 6; ++b)
    if (socket.level(wiring_.row[std::size_t(b)])) l.row |= 1 << b;
  l.sclk = socket.level(wiring_.sclk);
  l.sdin = socket.level(wiring_.sdin);
  l.stb = socket.level(wiring_.stb);
  l.pv = socket.level(wiring_.pv);
  return l;
}

std::vector<int> GalGang::logic_pins() const {
  std::vector<int> pins(wiring_.row.begin(), wiring_.row.end());
  pins.insert(pins.end(), {wiring_.sclk, wiring_.sdin, wiring_.stb, wiring_.pv});
  pins.insert(pins.end(), wiring_.sdout.begin(), wiring_.sdout.end());
  return pins;
}

std::string GalGang::pin_text(const std::string& name, const Socket& socket) const {
  int pin = 0;
  if (name == "edit") pin = wiring_.edit;
  else if (name == "VCC") pin = wiring_.vcc;
  else
    for (int p : logic_pins_)
      if (pin == 0 || socket.level_mv(p) > socket.level_mv(pin)) pin = p;
  return name + " (socket pin " + std::to_string(pin) + ")";
}

void GalGang::latch_changed(Socket& socket, std::uint8_t) {
  const GalLines l = lines(socket);
  for (int s = 0; s < kGangSockets; ++s) {
    GalChip* chip = chips_[std::size_t(s)].get();
    const int pin = wiring_.sdout[std::size_t(s)];
    const std::optional<bool> out = chip ? chip->update(l, socket.now_ns()) : std::nullopt;
    if (out) socket.drive_pin(pin, *out);
    else socket.release(latch::pin_bit(pin));
    if (!chip) continue;
    std::size_t& forwarded = forwarded_[std::size_t(s)];
    for (; forwarded < chip->breaches().size(); ++forwarded) {
      Breach b = chip->breaches()[forwarded];
      b.part = "TEXTOOL " + std::to_string(s + 1);
      b.pin = pin_text(b.pin, socket);
      socket.record(std::move(b));
    }
  }
}

}  // namespace sim::chips
