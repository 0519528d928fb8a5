#pragma once
// The PC keyboard as the programs see it: the BIOS key buffer (INT 16h, and INT 18h
// on the PC-98) and the DOS console input that reads through it.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <utility>

namespace platform {

// One BIOS keystroke: the character code, and the scan code (synthetic US layout).
struct BiosKey {
  std::uint8_t character = 0;
  std::uint8_t scan = 0;
  constexpr std::uint16_t word() const { return std::uint16_t(scan << 8 | character); }
  friend constexpr bool operator==(const BiosKey&, const BiosKey&) = default;
};

// BIOS words of the keys the programs compare with.
namespace keys {
inline constexpr BiosKey Up{0, 0x48}, Down{0, 0x50}, Left{0, 0x4B}, Right{0, 0x4D};
inline constexpr BiosKey PgUp{0, 0x49}, PgDn{0, 0x51}, Home{0, 0x47}, End{0, 0x4F};
inline constexpr BiosKey Ins{0, 0x52}, Del{0, 0x53};
inline constexpr BiosKey F1{0, 0x3B}, F2{0, 0x3C}, F3{0, 0x3D}, F4{0, 0x3E}, F5{0, 0x3F};
inline constexpr BiosKey F6{0, 0x40}, F7{0, 0x41}, F8{0, 0x42}, F9{0, 0x43}, F10{0, 0x44};
inline constexpr BiosKey Esc{0x1B, 0x01}, Enter{0x0D, 0x1C}, Backspace{0x08, 0x0E}, Tab{0x09, 0x0F};
}  // namespace keys

// A character key with the scan code a US keyboard gives it (control characters as
// Ctrl and the letter; Backspace, Tab, Enter and Esc as those keys; codes from 80h on
// as typed on the numeric pad, scan code 0).
BiosKey key_for_char(std::uint8_t character);
// Ctrl and a letter (either case): character 01h-1Ah with the letter's scan code.
BiosKey ctrl_key(char letter);

// How long a wait that also reads the programmer's start button sleeps for a key
// between its reads of the button: a press is seen within this time.
inline constexpr std::chrono::milliseconds kKeyPollInterval{10};

// Feeds keystrokes: the terminal, or a test script.
class KeySource {
 public:
  virtual ~KeySource() = default;
  // Moves the keys that have arrived into the keyboard; with wait, blocks until at
  // least one has. A script that has run out throws KeysExhausted when asked to wait.
  virtual void pump(class Keyboard& keyboard, bool wait) = 0;
  // Moves the keys that arrive within limit into the keyboard, returning once one has:
  // the sleep of a wait that also watches something else (the start button). A source
  // that cannot block polls once.
  virtual void pump_for(class Keyboard& keyboard, std::chrono::milliseconds limit) { pump(keyboard, false); }
};

// Ctrl-C read while the program has a Ctrl-C handler installed.
struct CtrlBreak : std::runtime_error {
  CtrlBreak() : std::runtime_error("Ctrl-C") {}
};

struct KeysExhausted : std::runtime_error {
  KeysExhausted() : std::runtime_error("scripted keys exhausted") {}
};

class Keyboard {
 public:
  explicit Keyboard(KeySource* source = nullptr) : source_(source) {}
  void set_source(KeySource* source) { source_ = source; }
  // Lead code of an extended key in the DOS console input: 0 on the IBM PC, 1Bh on the PC-98.
  void set_extend_code(std::uint8_t code) { extend_code_ = code; }
  std::uint8_t extend_code() const { return extend_code_; }

  void press(BiosKey key) { bios_.push_back(key); }
  // A key put back in front of the BIOS buffer, to be read next.
  void press_front(BiosKey key) { bios_.push_front(key); }
  // Keys taken from the BIOS buffer so far.
  std::uint64_t reads() const { return reads_; }
  // Called after each key taken from the BIOS buffer (the console's listing pager); an
  // empty one is none.
  void set_read_watcher(std::function<void()> watcher) { read_watcher_ = std::move(watcher); }

  // With a Ctrl-C handler installed, reading Ctrl-C (03h) throws CtrlBreak wherever the
  // program reads the keyboard.
  void set_ctrl_c_handler(bool installed) { ctrl_c_handler_ = installed; }
  // Keys in the BIOS buffer now, without asking the source for more.
  std::size_t bios_buffered() const { return bios_.size(); }

  // Waits up to limit for a key in the BIOS buffer (not at all when one is there);
  // whether one is.
  bool wait_for_key(std::chrono::milliseconds limit);
  // INT 16h AH=01h / INT 18h AH=01h: a key is waiting (not consumed).
  bool bios_key_waiting();
  // INT 16h AH=01h with ZF clear: the waiting key without taking it; {0, 0} when none waits.
  BiosKey bios_peek();
  // INT 16h AH=00h / INT 18h AH=00h: waits for and takes a key.
  BiosKey bios_read();

  // DOS input status (AH=0Bh): a character of the console input is waiting.
  bool dos_input_waiting();
  // DOS console input without echo (AH=07h/08h): waits. A pushed-back character comes
  // first. An extended key (character code 0) reads as the lead code (extend_code: 00h
  // on the IBM PC, ESC on the PC-98) and then its scan code.
  std::uint8_t dos_read();
  // DOS direct console input (AH=06h, DL=FFh): a character, or nothing when none waits.
  bool dos_direct_read(std::uint8_t& character);
  // Pushes one character back in front of the console input; the DOS status call
  // does not see it, the next read returns it.
  void push_back(std::uint8_t character) { pushed_back_.push_back(character); }
  bool has_pushed_back() const { return !pushed_back_.empty(); }

 private:
  void pump(bool wait);

  KeySource* source_;
  std::uint8_t extend_code_ = 0;
  bool ctrl_c_handler_ = false;
  std::deque<BiosKey> bios_;
  std::uint64_t reads_ = 0;
  std::function<void()> read_watcher_;
  std::deque<std::uint8_t> pending_;      // second codes of extended keys
  std::deque<std::uint8_t> pushed_back_;  // invisible to the status call
};

}  // namespace platform
