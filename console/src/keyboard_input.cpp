#include "console/console.hpp"

namespace console {

// The forms that poll the DOS console and the BIOS in a loop wait, when neither has a
// key, by blocking in the read that a newly arriving key would reach first: the BIOS
// read where the loop tests the BIOS first, the console read where it tests DOS first.

namespace {
constexpr std::uint8_t kEsc = 0x1B;
}

std::uint16_t Console::bios_word() {
  const platform::BiosKey key = machine_.keyboard().bios_read();
  return key.character ? key.character : key.word();
}

std::uint16_t Console::getkey() {
  auto& kb = machine_.keyboard();
  switch (profile_.getkey) {
    case GetkeyForm::DirectVideo:
      if (kb.dos_input_waiting()) {
        const std::uint8_t c = kb.dos_read();
        if (c == ExtendCode && kb.dos_input_waiting()) return std::uint16_t(kb.dos_read() << 8);
        return c;
      }
      return bios_word();
    case GetkeyForm::BiosLoop:
      if (!kb.bios_key_waiting() && kb.dos_input_waiting()) {
        const std::uint8_t c = kb.dos_read();
        return c ? c : std::uint16_t(kb.dos_read() << 8);
      }
      return bios_word();
    case GetkeyForm::DropExtended:
      return getkey_drop_extended();
    case GetkeyForm::KbHitZero:
      if (!kb.bios_key_waiting() && kb.dos_input_waiting()) {
        const std::uint8_t c = kb.dos_read();
        if (c == 0) kb.dos_read();
        return c;
      }
      return kb.bios_read().character;
    case GetkeyForm::DirectConsole:
      return getkey_direct_console();
    case GetkeyForm::StatusThenBios:
      return getkey_status_then_bios();
  }
  return bios_word();
}

std::uint16_t Console::getkey_drop_extended() {
  auto& kb = machine_.keyboard();
  const bool read_through = profile_.read_through_flag && flag == 1;
  if (!read_through && !kb.dos_input_waiting() && kb.bios_key_waiting()) return kb.bios_read().character;
  if (pc98()) {
    std::uint8_t c = kb.dos_read();
    while (c == kEsc && kb.dos_input_waiting()) c = kb.dos_read();
    return c;
  }
  std::uint8_t c = kb.dos_read();
  while (c == 0) {
    kb.dos_read();  // scan code of an extended key
    if (profile_.getkey_zero_after_drop) return 0;
    c = kb.dos_read();
  }
  return c;
}

std::uint16_t Console::getkey_direct_console() {
  auto& kb = machine_.keyboard();
  for (;;) {
    if (kb.bios_key_waiting() || !kb.dos_input_waiting()) return kb.bios_read().character;
    std::uint8_t c = 0;
    if (kb.dos_direct_read(c) && c != 0) return c;
    kb.dos_direct_read(c);  // second code of an extended key
  }
}

// An extended key read from the console arrives as a lead 0 and its scan code; it is
// completed here so that its scan code is not left behind to come as a character later.
std::uint16_t Console::getkey_status_then_bios() {
  auto& kb = machine_.keyboard();
  kb.dos_input_waiting();
  std::uint8_t c = 0;
  if (kb.dos_direct_read(c)) {
    if (c != 0) return c;
    std::uint8_t scan = 0;
    kb.dos_direct_read(scan);
    return profile_.getkey_scan_word ? std::uint16_t(scan << 8) : 0;
  }
  const platform::BiosKey key = kb.bios_read();
  if (key.character) return key.character;
  return profile_.getkey_scan_word ? key.word() : 0;
}

int Console::testkey() {
  auto& kb = machine_.keyboard();
  if (profile_.testkey == TestkeyForm::DosOrBios && kb.dos_input_waiting()) return 1;
  return kb.bios_key_waiting() ? 1 : 0;
}

int Console::kb_hit() { return machine_.keyboard().bios_key_waiting() ? 1 : 0; }

std::uint16_t Console::read_key() { return bios_word(); }

void Console::read_key(std::uint8_t& character, std::uint8_t& scan) {
  const platform::BiosKey key = machine_.keyboard().bios_read();
  character = key.character;
  scan = key.scan;
}

std::uint8_t Console::getkb() {
  auto& kb = machine_.keyboard();
  while (kb.dos_input_waiting()) {
    const std::uint8_t c = kb.dos_read();
    if (c != 0) return c;
    kb.dos_read();  // scan code of an extended key
  }
  const platform::BiosKey key = kb.bios_read();
  return key.character ? key.character : key.scan;
}

void Console::errbeep() {
  for (int i = 0; i < 3; ++i) {
    bell();
    if (i < 2 || profile_.errbeep_pause_after_third) waitms(profile_.errbeep_pause_ms);
  }
}

void Console::waitms(int n) { machine_.pause_ms(n); }

void Console::pace_ms(int n) {
  for (int i = 0; i < n; ++i)
    if (services_.dly1m) services_.dly1m();
}

}  // namespace console
