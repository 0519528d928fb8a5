#pragma once
// The frame a simulated 68HC705 part shares with the others on its adaptor: the part
// inside (sim/chips/toolkit/hc705_mcu) on the adaptor's 8251 (sim/chips/toolkit/i8251), the electrical
// rules on the socket's levels, the adaptor's VCC and the part's VDD, the reset pin's
// rising edge into the bootstrap firmware, the 8251 on the data pins 33-40 with its ready
// outputs, the breaches forwarded to the socket, and the description's common faults.
// Each part gives its wiring as data and its firmware, ports and adaptor memory through
// the hooks.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/chips/toolkit/hc705_mcu.hpp"
#include "sim/chips/toolkit/i8251.hpp"
#include "sim/electrical_rules.hpp"
#include "sim/part_description.hpp"

namespace sim::chips {

struct Hc705AdaptorWiring {
  std::vector<int> adaptor_vcc;  // the adaptor's VCC pins: on when all are
  std::vector<int> vdd;          // the part's VDD pins: on when all are
  int reset = 0;                 // the part's /RESET
  // The VPP the part's programming register sees on `vpp_pins`: the highest level there
  // (`vpp_any_level`), else the programming voltage where it is switched on.
  std::uint64_t vpp_pins = 0;
  bool vpp_any_level = false;
  // The pins of each rule before the last, which takes every other pin.
  std::vector<std::uint64_t> rule_pins;
  bool rules_on_vdd = false;       // the rules' supply is the part's VDD, not the adaptor's VCC
  bool part_needs_adaptor = true;  // the part is powered only with the adaptor
  std::uint64_t usart_clock_hz = 153'600;
  int usart_reset = 0, usart_control = 0, usart_rd = 0, usart_wr = 0, usart_cs = 0;
  int rxrdy = 0, txrdy = 0;    // the 8251's ready outputs (0: not wired)
  bool data_reversed = false;  // the 8251's D0 on pin 40 ... D7 on pin 33
};

class Hc705AdaptorPart : public ChipModel {
 public:
  void plugged(Socket& socket) final { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) final;
  void before_read(Socket& socket, int group) final;

  // The EPROM and EEPROM as the part holds them (RAM and holes read as the holes).
  std::uint8_t memory(std::uint16_t address) const { return mcu_.memory(address); }
  // Test set-up: a byte as if programmed before.
  void preset(std::uint16_t address, std::uint8_t value) { mcu_.preset(address, value); }
  const Hc705Mcu& mcu() const { return mcu_; }
  const M6805Core& core() const { return mcu_.core(); }
  const I8251& usart() const { return usart_; }
  bool running() const { return mcu_.running(); }
  int eprom_pulses() const { return mcu_.eprom_pulses(); }
  int eeprom_cycles() const { return mcu_.eeprom_cycles(); }
  int vpp_peak_mv() const { return vpp_peak_mv_; }
  // Characters the USART has taken from the programmer since the part was plugged.
  int taken() const { return taken_; }
  // Characters the part's SCI has sent since it was plugged.
  int sent() const { return mcu_.sent(); }

 protected:
  Hc705AdaptorPart(Hc705AdaptorWiring wiring, const Hc705Memory& memory, Hc705Faults faults, PartRules rules);

  Hc705Mcu& part() { return mcu_; }
  const Hc705Mcu& part() const { return mcu_; }
  // The socket's levels as last taken (none before the first change).
  const std::optional<SocketLevels>& levels() const { return levels_; }
  bool part_on() const { return part_on_; }
  int vpp_mv(const SocketLevels& l) const;

  // The part leaves reset with VDD on (the core already held): its firmware's choice.
  virtual void leave_reset(const SocketLevels& l, std::uint64_t now) = 0;
  // The adaptor's VCC came or went.
  virtual void adaptor_powered(bool on) {}
  // The adaptor's own memory on the bus: what it drives on the data pins, if anything.
  virtual std::optional<std::uint8_t> adaptor_memory(const SocketLevels& l) { return std::nullopt; }
  virtual bool txrdy_held_low() const { return false; }
  // The part's own pins (its ports), after the 8251's outputs.
  virtual void drive_part(Socket& socket) {}
  // After the part has run up to the socket's time.
  virtual void advanced() {}

 private:
  void power(Socket& socket, bool adaptor_on, bool part_on);
  void advance(Socket& socket, std::uint64_t now);
  void adaptor_bus(Socket& socket, const SocketLevels& l, std::uint64_t now);
  void drive_outputs(Socket& socket);
  void forward_breaches(Socket& socket);
  std::uint64_t ready_pins() const;

  Hc705AdaptorWiring w_;
  I8251 usart_;
  Hc705Mcu mcu_;
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  std::optional<SocketLevels> levels_;
  bool adaptor_on_ = false, part_on_ = false, reset_low_ = true;
  std::uint64_t usart_sent_ = 0;
  int taken_ = 0;
  int vpp_peak_mv_ = 0;
};

// A DEVPROG_SIM_CHIP text of one 68HC705 part: its kind, its shared faults put in
// `places` (sim/part_description.hpp), each of the model's own flags given to `flag`
// (false: not the model's). None for anything else.
using Hc705Flag = std::function<bool(std::string_view key, std::string_view value)>;
std::optional<PartDescription> hc705_description(std::string_view description, const FaultPlaces& places,
                                                 const Hc705Flag& flag);

}  // namespace sim::chips
