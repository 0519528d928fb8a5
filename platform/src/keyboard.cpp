// BIOS key buffer and the DOS console input that reads through it.
#include "platform/keyboard.hpp"

namespace platform {

void Keyboard::pump(bool wait) {
  if (source_) {
    source_->pump(*this, wait);
  } else if (wait) {
    throw KeysExhausted();  // nothing could ever arrive
  }
}

bool Keyboard::bios_key_waiting() {
  if (bios_.empty()) pump(false);
  return !bios_.empty();
}

bool Keyboard::wait_for_key(std::chrono::milliseconds limit) {
  if (bios_.empty() && source_) source_->pump_for(*this, limit);
  return !bios_.empty();
}

BiosKey Keyboard::bios_peek() { return bios_key_waiting() ? bios_.front() : BiosKey{}; }

BiosKey Keyboard::bios_read() {
  while (bios_.empty()) pump(true);
  BiosKey key = bios_.front();
  bios_.pop_front();
  ++reads_;
  if (read_watcher_) read_watcher_();
  if (ctrl_c_handler_ && key.character == 0x03) throw CtrlBreak();
  return key;
}

bool Keyboard::dos_input_waiting() { return !pending_.empty() || bios_key_waiting(); }

std::uint8_t Keyboard::dos_read() {
  for (auto* queue : {&pushed_back_, &pending_}) {
    if (!queue->empty()) {
      std::uint8_t c = queue->front();
      queue->pop_front();
      return c;
    }
  }
  BiosKey key = bios_read();
  if (key.character != 0) return key.character;
  pending_.push_back(key.scan);
  return extend_code_;
}

bool Keyboard::dos_direct_read(std::uint8_t& character) {
  if (pushed_back_.empty() && !dos_input_waiting()) return false;
  character = dos_read();
  return true;
}

}  // namespace platform
