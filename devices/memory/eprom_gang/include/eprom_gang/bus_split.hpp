#pragma once
// The routines of the eprom-27c512 adaptor as line moves over the pin toolkit: four
// sockets, each with a data latch loaded from the common data bus while its enable bit
// of latch E2h is 1 and held when it goes to 0, the latches' outputs on the sockets'
// data pins while E2h bit 2 is 1, and a multiplexer that puts socket 4 - index (E2h bits
// 0-1) on the bus while it is 0. Address, chip-enable, output-enable and strobe lines
// and the supply and Vpp routing are common and follow the size class and type.

#include <cstdint>

#include "port/delays.hpp"
#include "port/latch_lines.hpp"

namespace eprom_gang {

// How the type reads a socket with read_socket_timed.
enum class SplitRead : std::uint8_t {
  Oe = 1,       // E3h bit 3
  CeOe,         // E3h bit 1 then bit 3, both high together
  Ti2564,       // E3h bit 3, E4h bit 0 and E0h bit 7
  Cy26x,        // E3h bit 6
  Cy25x,        // E3h bit 2
  Cy27xCe,      // E3h bit 1 low, left low
  Cy274,        // E3h bit 3
};
// The type's chip-enable lines around a read (E3h bits).
enum class SplitStrobes : std::uint8_t {
  Common,   // CE on E3h bit 1
  OeOnly,   // CE on E3h bit 3 (CY7C26x, TI 2532/2564, MCM68764/66)
  Cy25x,    // CE on E3h bits 1, 3 and 4
};

struct SplitType {
  int sizeclass = 0;  // 0-5 2716 ... 27512, 6 CY7C26x, 7 CY7C25x, 8 CY7C27x, 9 D87C64,
                      // 10 D87C256, 11 MCM68764/66, 12 TI 2532, 13 TI 2564
  std::uint32_t size = 0;
  int pins = 28;
  SplitRead read = SplitRead::CeOe;
  SplitStrobes strobes = SplitStrobes::Common;
  bool ns_settle = false;      // maker NS: eight settling delays before a read
  bool pgm_kept_high = false;  // maker NS type 6: E4h bit 0 stays high in pgm_low
  int cy27x = -1;              // CY7C271, CY7C274, CY7C277, CY7C279: 0 to 3
};
inline constexpr int kSplitClasses = 14;
inline constexpr std::uint8_t kE2Base = 0xF0;

class BusSplit {
 public:
  BusSplit(port::LatchLines& lines, port::PortState& io, port::Delays& delays, SplitType type)
      : lines_(lines), io_(io), delays_(delays), type_(type) {}

  void ADRSET(std::uint32_t address);
  // CY7C26x: the high byte latched on E3h bit 4 (when `high_changed`), then the low byte.
  void adrset_latched(std::uint32_t address, bool high_changed);
  void DATASET(std::uint8_t b);
  void data_float();
  void latch_e2_write(std::uint8_t v) { io_.load_latch(0xE2, v); }
  // Socket index 0-3 (socket 4 - index) through the multiplexer; e2base masks dropped sockets.
  std::uint8_t read_socket(int index, std::uint8_t e2base);
  std::uint8_t read_socket_timed(int index, std::uint8_t e2base);

  void ce_on() { chip_enable(false); }
  void ce_off() { chip_enable(true); }
  void oe_on() { output_enable(false); }
  void oe_off() { output_enable(true); }
  // What the program routines call the chip-enable-active routine (size class 0).
  void pre_read();  // CY7C277/CY7C279 pulses before a read
  void cy_ctl_set() { cy_ctl(true); }
  void cy_ctl_clr() { cy_ctl(false); }

  void envcc();
  void disvcc();
  void envop();
  void disvop();
  void vpp_pulse_on() { vpp_pulse(true); }
  void vpp_pulse_off() { vpp_pulse(false); }
  void pgm_low();
  void pgm_high();

  // D0-D3 from E0h bits 0-3, D4-D7 from E4h bits 4-7.
  static std::uint8_t gather(std::uint8_t e0, std::uint8_t e4) { return std::uint8_t((e0 & 0x0F) | (e4 & 0xF0)); }
  const SplitType& type() const { return type_; }

 private:
  void chip_enable(bool high);
  void output_enable(bool high);
  void cy_ctl(bool set);
  void vpp_pulse(bool on);
  void settle(int n = 2);
  std::uint8_t read_data();

  port::LatchLines& lines_;
  port::PortState& io_;
  port::Delays& delays_;
  SplitType type_;
};

}  // namespace eprom_gang
