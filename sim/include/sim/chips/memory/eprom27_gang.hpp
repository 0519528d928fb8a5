#pragma once
// The four-socket adaptor for 24- and 28-pin byte-wide EPROMs (2716 to 27512) with
// shared data lines: a 28-pin part's pin p sits on socket pin p + 6, a 24-pin part's on
// p + 8, so that both pinouts meet on the same address, data and output-enable pins.
// Each socket has its own chip enable (socket 1 on pin 26, sockets 2 to 4 on pins 1 to
// 3); everything else is common.
//
// The parts, from their data sheets:
//   2716      CE/PGM programs while high (OE high, Vpp on pin 21); reads with CE, OE low.
//   2732      OE/Vpp takes the programming level; CE low is the program pulse.
//   2764, 27128  Vpp on pin 1, PGM (pin 27) low is the pulse while CE is low, OE high.
//   27256     Vpp on pin 1, CE low is the pulse (OE high); with Vpp at its level, CE
//             high and OE low it shows the cell (program verify: "OE at VIL, CE at
//             VIH and Vpp at 12.5V", as the ST27256P data sheet gives it).
//   27512     OE/Vpp takes the level, CE low is the pulse.
//   AT27C513  as the 27512 with A0-A13 on pins; A14 and A15 come from a page latch
//             loaded from D0 and D1 on the rising edge of pin 27.
//   D87C64, D87C256  as the 2764 and 27256, with the address taken while CE is high
//             and held from its falling edge.
// A part drives D0-D7 only with its supply in its window, CE and OE low and no
// program pulse under way.

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "sim/chip_model.hpp"
#include "sim/chips/memory/eprom32_gang.hpp"

namespace sim::chips {

// The pins of one kind of part, as socket pins of this adaptor.
struct Eprom27Pins {
  int address_bits = 11;     // A0 up on the adaptor's address pins
  int vpp = 29;
  int vcc = 32;
  int pgm = 0;               // 0: CE is the program strobe
  bool oe_is_vpp = false;    // the OE pin takes the programming level
  bool ce_high_programs = false;
  bool latched_address = false;
  int page_strobe = 0;       // page latch loaded from D0-D1 on this pin's rising edge
  bool verify_ce_high = false;  // program verify: outputs with CE high, OE low, Vpp at level
};

// The pins of a size class: 0 2716, 1 2732, 2 2764, 3 27128, 4 27256, 5 27512,
// 6 AT27C513, 7 D87C64, 8 D87C256; nothing for another class.
std::optional<Eprom27Pins> eprom27_pins(int size_class);

// A part kind by chip-model name ("2716", "2732", "2764", "27128", "27c256", "27c512",
// "at27c513", "d87c64", "d87c256", "cy27c256"): its size class, its programming level
// and whether its erased cells read 0.
struct Eprom27Kind {
  std::string_view name;
  int size_class;
  int vpp_mv;
  bool erased_zero = false;
};
std::optional<Eprom27Kind> eprom27_kind(std::string_view name);

// The part of a type row: size class, programming level and its pulse.
struct Eprom27Type {
  int size_class = 4;
  int vpp_mv = 12500;
  std::uint64_t pulse_ns = 100'000;
  bool erased_zero = false;
};
// What such a part asks: its cells, a programming level from 1 V below its own to
// 1.5 V above it (also the most its Vpp pin may see), and pulses up to 205 ms (the
// longest over-program pulse of the intelligent algorithms after 50 tries, 4 x 51 ms,
// plus 1 ms); nothing for a class without pins.
std::optional<EpromPart> eprom27_part(const Eprom27Type& type);

// The levels one part sees on its pins.
struct Eprom27Inputs {
  int vcc_mv = 0, vpp_mv = 0, logic_mv = 0;
  bool powered = false, at_vpp = false, oe_high = false, pgm_high = false, strobe_high = false, ce_high = true;
  std::uint32_t address = 0;
  std::uint16_t data = 0;
};
// One 27xx part in a socket: what it does with those levels.
class Eprom27Part : public SocketedEprom {
 public:
  using SocketedEprom::SocketedEprom;
  // Its outputs when it drives them.
  std::optional<std::uint16_t> step(const Eprom27Pins& pins, const Eprom27Inputs& in, std::uint64_t now);

 private:
  std::uint32_t latched_ = 0;  // the address held by the latch or the page bits
  bool strobe_high_ = true;
};

class Eprom27Gang final : public ChipModel {
 public:
  Eprom27Gang(Eprom27Pins pins, const EpromParts& parts);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;

  const EpromCells* cells(int s) const { return parts_[std::size_t(s)] ? &parts_[std::size_t(s)]->cells : nullptr; }

 private:
  Eprom27Pins pins_;
  std::uint64_t vpp_mask_ = 0, logic_mask_ = 0, data_mask_ = 0;
  PinField address_field_, data_field_;
  std::optional<SocketLevels> levels_;
  std::array<std::optional<Eprom27Part>, kEpromSockets> parts_;
};

// Parts by name, in the grammar of sim/part_description.hpp:
//   27c256                 four blank parts of that kind
//   27c256:S1,S2,S3,S4     one a socket, socket 1 first; "-" an empty socket
// Kind: eprom. Faults: stuck=ADDRESS.BIT (decimal), slow=ADDRESS.BIT, pulse=MS; its own:
// notblank=HHHHH, pulses=K. With an empty description or "eprom27", parts of `type`.
std::unique_ptr<Eprom27Gang> make_eprom27_gang(const Eprom27Type& type, std::string_view description);

// The common levels of a 27xx part's pins, as the adaptor wires them: A0 up on the
// address pins, the supply, Vpp, output-enable, program and page-strobe pins.
Eprom27Inputs eprom27_inputs(const Eprom27Pins& pins, const SocketLevels& l, std::uint64_t vpp_mask, std::uint64_t logic_mask,
                             const PinField& address);
// The address field of the pins (A0 up on the adaptor's address pins).
PinField eprom27_address_field(const Eprom27Pins& pins);
inline constexpr std::array<int, 16> kEprom27AddressPins = {16, 15, 14, 13, 12, 11, 10, 9, 31, 30, 27, 29, 8, 32, 33, 7};
inline constexpr int kEprom27Oe = 28;
// A kind's parts by the description's name, the model name and the parts.
struct Eprom27Parts {
  Eprom27Type type;
  std::string_view model;
  EpromParts parts;
};
std::optional<Eprom27Parts> eprom27_parts(const Eprom27Type& type, std::string_view description);

}  // namespace sim::chips
