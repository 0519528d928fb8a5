#pragma once
// Turns the bytes a terminal sends for keystrokes into BIOS keys: xterm and Linux
// console sequences for the cursor, editing and function keys, control characters as
// Ctrl and a letter, UTF-8 as code page 437.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "platform/keyboard.hpp"

namespace platform {

struct DecodedKey {
  BiosKey key;
  // An escape sequence (or byte run) no key is known for, swallowed whole.
  bool ignored = false;
  friend bool operator==(const DecodedKey&, const DecodedKey&) = default;
};

class KeyDecoder {
 public:
  void feed(std::uint8_t byte);
  // No byte came for the ESC timeout: a held ESC is the Esc key, an unfinished
  // sequence one ignored key.
  void timeout();
  // Bytes are held for an unfinished sequence or an ESC that may start one.
  bool holding() const { return state_ != State::Ground; }
  // The next decoded key, in order.
  std::optional<DecodedKey> next();

 private:
  enum class State { Ground, Escape, Csi, LinuxFunction, Ss3, Utf8 };
  static constexpr std::size_t kLongestParameters = 16;

  void ground(std::uint8_t byte);
  void sequence_byte(std::uint8_t byte);
  void finish_csi(std::uint8_t final_byte);
  void finish_ss3(std::uint8_t final_byte);
  void utf8_byte(std::uint8_t byte);
  void emit(BiosKey key) { out_.push_back(DecodedKey{key, false}); }
  void emit(std::optional<BiosKey> key);
  void ignore() { out_.push_back(DecodedKey{{}, true}); }

  State state_ = State::Ground;
  std::string parameters_;
  bool overlong_ = false;
  char32_t code_point_ = 0;
  int continuation_left_ = 0;
  std::deque<DecodedKey> out_;
};

}  // namespace platform
