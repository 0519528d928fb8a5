#pragma once
// The keyboard as the start-button waits of the port layer read it.

#include "console/console.hpp"
#include "port/operator_checks.hpp"

namespace shell {

class ConsoleKeyInput final : public port::KeyInput {
 public:
  explicit ConsoleKeyInput(console::Console& console) : console_(console) {}
  bool key_pending() override { return console_.testkey() != 0; }
  // Reader 0 is getkey, reader 1 the BIOS read_key.
  std::uint16_t read_key(int reader) override { return reader == 1 ? console_.read_key() : console_.getkey(); }
  void push_back(std::uint16_t key) override { console_.machine().keyboard().push_back(std::uint8_t(key)); }
  void wait_for_key(std::chrono::milliseconds limit) override { console_.machine().keyboard().wait_for_key(limit); }

 private:
  console::Console& console_;
};

}  // namespace shell
