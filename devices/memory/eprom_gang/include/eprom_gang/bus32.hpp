#pragma once
// The bus routines of the four-socket 32-pin EPROM adaptor, as line lists over the port
// layer's pin toolkit: the address on the pins of the type's pin class, the data byte
// around the ground pin (pin 20), the socket-by-socket read, output enable, the
// data-pin release and the program strobes. A 32-bit address comes as it is; the pins
// of the pin class take its bits.

#include <cstdint>
#include <optional>
#include <vector>

#include "port/latch_lines.hpp"

namespace eprom_gang {

// Lines moved to one level together, then their latches written in this order.
struct LineMove {
  std::vector<port::LatchLine> lines;
  std::vector<std::uint8_t> writes;
};
using LineMoves = std::vector<LineMove>;

// Everything the routines do for one pin class (0-2) and size class (0-3).
struct Bus32Plan {
  port::LineBus address;        // bit i of the address on lines[i]
  bool page_latch = false;      // pin class 2: pin 33 strobed low and high after the bus
  port::LineBus data;           // D0-D7, then pin 20 (always 0)
  port::LatchLine oe;
  LineMoves pgm_act, pgm_unact;  // PGMACT, PGMUNACT
};

// The plan of a pin and size class; nothing where PGMACT has no entry (pin class above
// 2, pin class 0 with a size class above 3, pin class 2 with a size class above 1).
std::optional<Bus32Plan> bus32_plan(int pintype, int ptype);

class Bus32 {
 public:
  Bus32(port::LatchLines& lines, port::PortState& io, Bus32Plan plan, int pintype)
      : lines_(lines), io_(io), plan_(std::move(plan)), pintype_(pintype) {}

  void ADRSET(std::uint32_t address);
  void DATASET(std::uint8_t v);
  std::uint8_t READDAT();
  std::uint8_t PGMREAD(int s);
  void AOELOW() { lines_.lower(plan_.oe); }
  void AOEHI() { lines_.raise(plan_.oe); }
  void PULLHI();
  void PGMACT() { move(plan_.pgm_act, false); }
  void PGMUNACT() { move(plan_.pgm_unact, true); }

  // D0-D2 from index E2h bits 0-2, D3-D6 from its bits 4-7, D7 from index E3h bit 0.
  static std::uint8_t gather(std::uint8_t l, std::uint8_t h);

 private:
  void move(const LineMoves& moves, bool high);
  std::uint8_t read_data();

  port::LatchLines& lines_;
  port::PortState& io_;
  Bus32Plan plan_;
  int pintype_;
};

}  // namespace eprom_gang
