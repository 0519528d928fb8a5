// Scan codes of the US keyboard for the characters it types.
#include <array>
#include <cctype>

#include "platform/keyboard.hpp"

namespace platform {

namespace {

struct ScanRow {
  std::uint8_t first_scan;
  const char* plain;
  const char* shifted;
};

// Each row of keys: its first scan code, the characters unshifted and shifted.
constexpr std::array<ScanRow, 5> kRows{{
    {0x02, "1234567890-=", "!@#$%^&*()_+"},
    {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
    {0x39, " ", " "},
}};

std::uint8_t scan_of_printable(char c) {
  for (const ScanRow& row : kRows) {
    for (int i = 0; row.plain[i]; ++i) {
      if (row.plain[i] == c || row.shifted[i] == c) return std::uint8_t(row.first_scan + i);
    }
  }
  return 0;
}

}  // namespace

BiosKey key_for_char(std::uint8_t character) {
  switch (character) {
    case 0x00: return {0x00, 0x03};  // Ctrl-2
    case 0x08: return keys::Backspace;
    case 0x09: return keys::Tab;
    case 0x0D: return keys::Enter;
    case 0x1B: return keys::Esc;
    case 0x1C: return {0x1C, 0x2B};  // Ctrl-backslash
    case 0x1D: return {0x1D, 0x1B};  // Ctrl-]
    case 0x1E: return {0x1E, 0x07};  // Ctrl-6
    case 0x1F: return {0x1F, 0x0C};  // Ctrl-minus
    case 0x7F: return {0x7F, 0x0E};  // Ctrl-Backspace
    default: break;
  }
  if (character < 0x20) return {character, scan_of_printable(char('a' + character - 1))};
  if (character < 0x7F) return {character, scan_of_printable(char(character))};
  return {character, 0};
}

BiosKey ctrl_key(char letter) {
  const char lower = char(std::tolower(static_cast<unsigned char>(letter)));
  if (lower < 'a' || lower > 'z') return BiosKey{};
  return {std::uint8_t(lower - 'a' + 1), scan_of_printable(lower)};
}

}  // namespace platform
