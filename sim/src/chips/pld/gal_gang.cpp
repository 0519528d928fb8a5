/*
 * Connects up to four V8 GALs to the programmer's socket. On each latch change the pin levels are
 * gathered once into a GalLines that all chips share, and each chip's answer goes to its own data
 * out pin. Since clock, data in and address are common, the chips load, shift and program in step.
 */
#include "sim/chips/pld/gal_gang.hpp"

#include <algorithm>

#include "sim/socket.hpp"

namespace sim::chips {

// Supply, edit pin, row address bits 0-5, clock, data in, strobe, program/verify select,
// data out of TEXTOOL 1 to 4.
GalWiring gal16v8_gang_wiring() { return {30, 12, {28, 13, 14, 15, 16, 17}, 18, 19, 21, 29, {22, 1, 2, 3}}; }
GalWiring gal20v8_gang_wiring() { return {32, 10, {29, 11, 12, 13, 16, 17}, 18, 19, 21, 30, {23, 1, 2, 3}}; }

GalGang::GalGang(GalWiring wiring, const GangParts& parts)
    : GangAdaptor(parts), wiring_(wiring), logic_pins_(logic_pins()) {}

GalLines GalGang::lines(const Socket& socket) const {
  GalLines l;
  l.vcc_mv = socket.voltage(wiring_.vcc).vcc_mv;
  const PinVoltage edit = socket.voltage(wiring_.edit);
  // The edit pin can be fed from two voltage sources or a plain logic high; the highest one
  // counts.
  l.edit_mv = std::max({edit.vop_mv, edit.vhh_mv, socket.level(wiring_.edit) ? kTtlHighMv : 0});
  for (int pin : logic_pins_) l.logic_mv = std::max(l.logic_mv, socket.level_mv(pin));
  // The first wiring entry is bit 0: on the 16V8 gang, pins 13 and 17 high mean row 2 + 32 = 34.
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

int GalGang::pin_of(const std::string& name, const Socket& socket) const {
  if (name == "edit") return wiring_.edit;
  if (name == "VCC") return wiring_.vcc;
  // Any other name means the logic pins as a group, so the one with the highest level is reported;
  // on a tie the earlier pin stays.
  int pin = 0;
  for (int p : logic_pins_)
    if (pin == 0 || socket.level_mv(p) > socket.level_mv(pin)) pin = p;
  return pin;
}

void GalGang::latch_changed(Socket& socket, std::uint8_t) {
  const GalLines l = lines(socket);
  for (int s = 0; s < kGangSockets; ++s) {
    GalChip* chip = this->chip(s);
    const int pin = wiring_.sdout[std::size_t(s)];
    // An empty socket and a chip outside edit mode both give no value, and the pin is released.
    const std::optional<bool> out = chip ? chip->update(l, socket.now_ns()) : std::nullopt;
    if (out) socket.drive_pin(pin, *out);
    else socket.release(latch::pin_bit(pin));
    if (chip) forward(socket, s, [&](const std::string& name) { return pin_of(name, socket); });
  }
}

}  // namespace sim::chips
