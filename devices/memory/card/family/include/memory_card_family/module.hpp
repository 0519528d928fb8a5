#pragma once
// The device module of memory-card: the programmer control every module has, the card
// engine the menus drive, and key I handed to the family.

#include <functional>

#include "device/port_control.hpp"
#include "memory_card/engine.hpp"

namespace memory_card_family {

class CardModule final : public device::PortControl {
 public:
  CardModule(port::Port& port, memory_card::CardScreen screen) : PortControl(port), engine_(port, std::move(screen)) {}

  // The menus run the card routines themselves; the frame's generic operations are refused.
  int operate(device::Op, const device::OpArgument&) override { return device::kNoOperation; }
  bool device_command(std::uint16_t key) override { return command && command(key); }
  // The adaptor check runs the model check, then the adaptor detection.
  void check_tm300() override;
  // The card adaptor never reports a wrong adaptor.
  int check_pac() override { return 0; }

  memory_card::CardEngine& engine() { return engine_; }
  std::function<bool(std::uint16_t)> command;
  bool ic_card_adaptor = false;  // what the last adaptor detection found

 private:
  memory_card::CardEngine engine_;
};

}  // namespace memory_card_family
