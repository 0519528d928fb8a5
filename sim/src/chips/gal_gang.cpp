#include "sim/chips/gal_gang.hpp"

#include <algorithm>

#include "sim/socket.hpp"

namespace sim::chips {

namespace {
constexpr int kTtlHighMv = 5000;
}

// Supply, edit pin, row address bits 0-5, clock, data in, strobe, program/verify select,
// data out of TEXTOOL 1 to 4.
GalWiring gal16v8_gang_wiring() { return {30, 12, {28, 13, 14, 15, 16, 17}, 18, 19, 21, 29, {22, 1, 2, 3}}; }
GalWiring gal20v8_gang_wiring() { return {32, 10, {29, 11, 12, 13, 16, 17}, 18, 19, 21, 30, {23, 1, 2, 3}}; }

GalGang::GalGang(GalWiring wiring, const GangParts& parts) : wiring_(wiring) {
  for (int s = 0; s < kGangSockets; ++s)
    if (parts[std::size_t(s)]) chips_[std::size_t(s)] = std::make_unique<GalChip>(*parts[std::size_t(s)]);
}

GalLines GalGang::lines(const Socket& socket) const {
  GalLines l;
  l.vcc_mv = socket.voltage(wiring_.vcc).vcc_mv;
  const PinVoltage edit = socket.voltage(wiring_.edit);
  l.edit_mv = std::max({edit.vop_mv, edit.vhh_mv, socket.level(wiring_.edit) ? kTtlHighMv : 0});
  for (int b = 0; b < 6; ++b)
    if (socket.level(wiring_.row[std::size_t(b)])) l.row |= 1 << b;
  l.sclk = socket.level(wiring_.sclk);
  l.sdin = socket.level(wiring_.sdin);
  l.stb = socket.level(wiring_.stb);
  l.pv = socket.level(wiring_.pv);
  return l;
}

void GalGang::latch_changed(Socket& socket, std::uint8_t) {
  const GalLines l = lines(socket);
  for (int s = 0; s < kGangSockets; ++s) {
    GalChip* chip = chips_[std::size_t(s)].get();
    const int pin = wiring_.sdout[std::size_t(s)];
    const std::optional<bool> out = chip ? chip->update(l, socket.now_ns()) : std::nullopt;
    if (out) socket.drive_pin(pin, *out);
    else socket.release(latch::pin_bit(pin));
  }
}

}  // namespace sim::chips
