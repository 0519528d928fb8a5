#include "operations/desk.hpp"

namespace operations {

bool ConsoleKeys::key_pending() {
  return console_.machine().keyboard().has_pushed_back() || console_.testkey();
}

std::uint16_t ConsoleKeys::read_key(int) {
  auto& kb = console_.machine().keyboard();
  if (!kb.has_pushed_back()) return console_.getkey();
  const std::uint8_t c = kb.dos_read();
  if (c == 0 && kb.has_pushed_back()) return std::uint16_t(kb.dos_read() << 8);
  return c;
}

void ConsoleKeys::wait_for_key(std::chrono::milliseconds limit) {
  auto& kb = console_.machine().keyboard();
  if (!kb.has_pushed_back()) kb.wait_for_key(limit);
}

void ConsoleKeys::push_back(std::uint16_t key) {
  auto& kb = console_.machine().keyboard();
  if (key > 0xFF) {
    kb.push_back(0);
    kb.push_back(std::uint8_t(key >> 8));
  } else {
    kb.push_back(std::uint8_t(key));
  }
}

Desk::Desk(console::Console& console, device::Module& device, port::OperatorChecks* checks)
    : console(console), device(device), checks(checks), keys(console) {
  if (checks) checks->set_keys(&keys);
}

Desk::~Desk() {
  if (checks) checks->set_keys(nullptr);
}

}  // namespace operations
