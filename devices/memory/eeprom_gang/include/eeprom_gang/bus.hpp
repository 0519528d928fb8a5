#pragma once
// The pin routines of the four-socket EEPROM adaptor. Address, data, OE, WE and the
// voltages are common to the sockets; each socket has its own chip select (socket 1 on
// pin 26, sockets 2 to 4 on pins 1 to 3). Socket 1's part sits centred in the
// 40-pin socket (device pin k of an N-pin part on pin k + (40 - N) / 2). Each routine
// changes shadow bits and writes each latch it touched once; the selected type picks
// its address variant, its Vpp and WE pairs, and the few parts with their own data,
// chip-select, OE or reload routine.

#include <cstdint>

#include "eeprom_gang/types.hpp"
#include "port/port.hpp"

namespace eeprom_gang {

class GangBus {
 public:
  GangBus(port::Port& port, const TypeChoice& type) : port_(port), type_(type) {}

  // The data lines: D0-D2 on E2h bits 0-2, D3-D6 on bits 4-7 (bit 3 low), D7 on E3h bit 0.
  void DATASET(std::uint8_t v);
  std::uint8_t READDAT();
  void data_release();
  void ADRSET(std::uint32_t address);
  // Socket 0 to 3, or kAllSockets.
  void ce_on(int socket);
  void ce_off(int socket);
  void all_ce_low();   // the active-low table's entry 4
  void all_ce_high();
  void oe_low();
  void oe_high();
  // A0-A7 (and A8 for AT29C040) from the running page counter.
  void adr_reload();
  void vpp_on();
  void vpp_off();
  void we_low();
  void we_high();
  // The three-cycle command 5555h/AAh, 2AAAh/55h, 5555h/cmd to all sockets by whole latch images.
  void jedec_command(std::uint8_t command);
  // Vcc-enable bit of the package after the other enables are cleared.
  void envcc();
  // Select, OE low, 50 us, read, OE high, deselect.
  std::uint8_t rdsock(int socket);
  // A TTL pin (1 to 40) high or low, written at once.
  void pin(int n, bool high);
  // The programming level on pin 28 (EBh bit 3) or 29 (bit 4), 30 (bit 5).
  void vop_pin(int n, bool on);

  std::uint16_t page_counter = 0;

  const TypeChoice& type() const { return type_; }
  port::Delays& delays() { return port_.delays; }

 private:
  bool vpp_on_pin28() const;
  void stage(std::uint8_t code, std::uint8_t mask, bool high) {
    port_.io.change_shadow(code, std::uint8_t(~mask), high ? mask : 0);
  }
  void write(std::uint8_t code) { port_.io.write_latch(code); }
  void cs_lines(int socket, bool high);

  port::Port& port_;
  const TypeChoice& type_;
};

std::uint8_t reversed(std::uint8_t v);

}  // namespace eeprom_gang
