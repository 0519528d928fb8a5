#pragma once
// The four-socket gang adaptor of the V8 parts: the supply, the edit pin, the row
// address, clock, data in, strobe and program/verify select of the programmer's
// socket go to all four parts; each part's serial data out comes back on a pin of
// its own. A socket may be empty.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/pld/gal.hpp"
#include "sim/chips/toolkit/gang_parts.hpp"

namespace sim::chips {

inline constexpr int kGangSockets = 4;

// Programmer pins (1 to 40) of each line of the adaptor.
struct GalWiring {
  int vcc = 0;                  // the parts' supply
  int edit = 0;                 // the edit pin: TTL level, or Vop when switched on
  std::array<int, 6> row{};     // address bits 0 to 5
  int sclk = 0, sdin = 0, stb = 0, pv = 0;
  std::array<int, kGangSockets> sdout{};  // TEXTOOL 1 to 4
};

GalWiring gal16v8_gang_wiring();
GalWiring gal20v8_gang_wiring();

using GangParts = std::array<std::optional<GalPart>, kGangSockets>;

class GalGang final : public GangAdaptor<GalChip> {
 public:
  GalGang(GalWiring wiring, const GangParts& parts);

  void latch_changed(Socket& socket, std::uint8_t code) override;

  const GalWiring& wiring() const { return wiring_; }
  // The lines as the parts see them now.
  GalLines lines(const Socket& socket) const;

 private:
  std::vector<int> logic_pins() const;
  // The socket pin of a breach's pin.
  int pin_of(const std::string& name, const Socket& socket) const;

  GalWiring wiring_;
  std::vector<int> logic_pins_;  // every pin of the part but supply and edit pin
};

}  // namespace sim::chips
