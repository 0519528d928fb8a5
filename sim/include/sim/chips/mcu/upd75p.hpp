#pragma once
// uPD75P 4-bit microcontrollers (and the uPD77P56/57 signal processors) in their PROM
// mode, up to four of them on an adaptor. The parts have no address pins: an internal
// counter, cleared by RESET, steps by one every four rising edges of the clock pin.
//
// A part enters PROM mode when, powered, RESET has gone low and high again and its mode
// pins then show the PROM pattern; it leaves it when RESET falls or the supply goes.
// In PROM mode, with its select line low:
//   the read strobe high and VPP at its programming level: a program pulse of the data
//     on the data pins into the cell at the counter (each 0 bit of an erased-FFh part,
//     each 1 bit of an erased-00h part, after the pulses the cell needs);
//   the read strobe low: the part drives the cell at the counter onto the data pins.
// Two wirings (the adaptor of the selected type):
//   group A (erased FFh): data pins 9-16, read strobe 5, select of socket 1 pin 6,
//     mode pins 3 low and 4 high, RESET 8, clock 17, VPP 18; VDD from the adaptor's
//     supply switch (VCC-enable EEh bit 5); pin 21's high level feeds the adaptor only;
//   group B (uPD75P54/64/56/66, erased 00h): data bits 0-2 on pins 22-24, bits 3-7 on
//     pins 25-29, read strobe 16, select of socket 1 pin 15, mode pins 17 high and 18
//     low, RESET 21, clock 19, VPP pin 11 (P54, P64) or 9 (P56, P66); VDD switched by
//     latch F7h bit 1. Its adaptor holds one socket.
// Sockets 2 to 4 are selected on pins 26, 28 and 30. The programmer driving a data pin
// low while a part drives it high is a breach.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/chips/toolkit/gang_parts.hpp"
#include "sim/part_description.hpp"

namespace sim::chips {

struct Upd75pPart {
  std::string name;
  EpromPart code;           // size, erased level, pulse width, Vpp window, faults
  bool group_b = false;
  int vpp_pin = 18;
  bool select_open = false;  // the socket's select line never reaches the part
};

// The part's lines as the adaptor decodes them.
struct Upd75pLines {
  int vcc_mv = 0, vpp_mv = 0, logic_mv = 0;
  bool reset = true, mode = false, clock = false, strobe = true, select = true;
  std::uint8_t data = 0xFF;
};

class Upd75pChip {
 public:
  explicit Upd75pChip(const Upd75pPart& part) : part_(part), eprom_(part.code) {}

  // The part's answer to its lines: the byte it drives, if it drives one.
  std::optional<std::uint8_t> update(const Upd75pLines& l, std::uint64_t now);
  void forward_breaches(Socket& socket, int s) { eprom_.forward_breaches(socket, s); }
  const std::vector<Breach>& breaches() const { return eprom_.rules.breaches(); }

  const Upd75pPart& part() const { return part_; }
  std::uint8_t cell(std::uint32_t a) const { return std::uint8_t(eprom_.cells.read(a)); }
  std::uint32_t counter() const { return counter_; }
  bool prom_mode() const { return prom_; }
  // Clock edges counted since PROM mode began, and the program pulses that counted.
  int clock_edges() const { return edges_; }
  int pulses() const { return eprom_.cells.pulses(); }
  std::uint64_t pulse_ns() const { return eprom_.cells.pulse_ns(); }

 private:
  Upd75pPart part_;
  SocketedEprom eprom_;
  bool armed_ = false, prom_ = false, clock_ = false;
  int edges_ = 0;
  std::uint32_t counter_ = 0;
};

using Upd75pParts = std::array<std::optional<Upd75pPart>, 4>;

class Upd75pGang final : public GangAdaptor<Upd75pChip> {
 public:
  explicit Upd75pGang(const Upd75pParts& parts) : GangAdaptor(parts) {}
  void latch_changed(Socket& socket, std::uint8_t code) override;

 private:
  std::optional<SocketLevels> levels_;
  std::uint8_t supply_switch_ = 0;
  SharedDataPins data_;
};

// The parts by chip-model name (the type's name in lower case, letters and digits:
// "upd75p116cwgf", "upd75p54gcs", ...), in the grammar of sim/part_description.hpp:
// NAME (blank parts in every socket of the adaptor) or NAME:S1,S2,S3,S4 ("-" an empty
// socket). Kind: blank. Faults: stuck=ADDRESS.BIT, slow=ADDRESS.BIT; its own: pulses=N
// (every cell needs N pulses), open (the socket's select line is open). Nothing for a
// name it does not know or a description it cannot read.
std::unique_ptr<Upd75pGang> make_upd75p_gang(std::string_view description);
std::optional<Upd75pPart> upd75p_part(std::string_view name);

}  // namespace sim::chips
