#pragma once
// An EPROM emulator module: a RAM with the pinout of the EPROM it stands in for (2716 to
// 27512), on the programmer's socket. A0-A7 on socket pins 16 down to 9, A8 31, A9 30,
// A10 27, A11 29, A12 8, A13 32, A14 33, A15 7 (as many as the size has); D0-D2 on pins
// 17-19, D3-D6 on 21-24, D7 on 25; CE on 26 and OE on 28, active low. The write strobe,
// active low, is pin 29 on the x16 module, the OE pin on x32 and x512, pin 7 on x64 to
// x256. VCC is pin 32 (x16, x32) or pin 34 (x64 to x512).
// Switch SW1 at WR: CE and the strobe low make a write cycle, the data taken when either
// rises; the outputs stay off. At RD: CE and OE low drive the addressed byte; writes are
// ignored. The RAM holds FFh when the supply comes up and loses its contents when the
// supply goes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/data_outputs.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

// SW1 on the module, where a hand outside the socket turns it.
struct Sw1 {
  bool read_position = false;  // at RD
};

struct EmulatorPart {
  int size_index = 4;  // 0 x16 ... 5 x512
  std::shared_ptr<Sw1> sw1 = std::make_shared<Sw1>();
  std::vector<Cell> stuck;     // (address, bit): a RAM bit that stays 0
  int turn_after = 0;          // > 0: the operator turns SW1 to RD once this many bytes are written
};

class Emulator final : public ChipModel {
 public:
  explicit Emulator(EmulatorPart part);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;

  std::uint32_t size() const { return std::uint32_t(ram_.size()); }
  std::uint8_t byte(std::uint32_t address) const { return ram_.at(address); }
  void set_byte(std::uint32_t address, std::uint8_t value) { ram_.at(address) = value; }
  void set_sw1_read(bool read) { part_.sw1->read_position = read; }
  // The switch, for the operator who turns it as the program asks.
  std::shared_ptr<Sw1> sw1() const { return part_.sw1; }
  bool powered() const { return powered_; }
  int power_ups() const { return power_ups_; }
  int writes() const { return writes_; }
  const RulesChecker& rules() const { return rules_; }

 private:
  std::uint32_t address(const SocketLevels& l) const;

  EmulatorPart part_;
  std::vector<std::uint8_t> ram_;
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  std::optional<SocketLevels> levels_;
  DataOutputs outputs_;
  bool powered_ = false, writing_ = false;
  int power_ups_ = 0, writes_ = 0;
};

inline constexpr const char* kEmulatorModel = "emulator";

// "emulator" an x256 module at WR; "emulator:blank+FLAGS" (or "emulator+FLAGS") with
// size=x16|x32|x64|x128|x256|x512, sw1=rd|wr, turn=COUNT (the operator turns SW1 from WR
// to RD once COUNT bytes, decimal, are written: after a whole pass, as the program's verify
// step asks) and the shared stuck=ADDRESS.BIT. Nothing for any other text.
std::unique_ptr<Emulator> make_emulator(std::string_view description);

}  // namespace sim::chips
