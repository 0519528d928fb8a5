#include <algorithm>

#include "console/console.hpp"

namespace console {

namespace {

constexpr std::uint16_t kBackspace = 0x08, kTab = 0x09, kLineFeed = 0x0A, kReturn = 0x0D, kEsc = 0x1B;

// A one-character answer: the character and a zero, where they fit.
int single_answer(std::span<char> buffer, char character) {
  buffer[0] = character;
  if (buffer.size() > 1) buffer[1] = '\0';
  return 1;
}

bool printable(std::uint16_t key) { return key >= 0x20 && key <= 0xFF && key != 0x7F; }

}  // namespace

bool Console::getline_ends(std::uint16_t key, std::span<char> buffer, int count, int& result) {
  if (profile_.getline_nm95_keys) {
    if (key == kTab || (key == kReturn && count == 0)) {
      result = single_answer(buffer, char(key));
      return true;
    }
    if (key == options_.EXT_CURUP || key == options_.EXT_CURDN) {
      result = single_answer(buffer, char(key >> 8));
      return true;
    }
  }
  if (key == kReturn) {
    buffer[std::size_t(count)] = '\0';
    result = count;
    return true;
  }
  if (key == kEsc) {
    result = single_answer(buffer, char(kEsc));
    return true;
  }
  return false;
}

int Console::getline(std::span<char> buffer, int maximum) {
  if (buffer.empty()) return 0;
  const int limit = std::max(1, std::min(maximum, int(buffer.size())));
  const bool page0_echo = profile_.getline_echo == EchoForm::Page0Writer;
  int count = 0;
  for (;;) {
    const std::uint16_t key = getkey();
    int result = 0;
    if (getline_ends(key, buffer, count, result)) return result;
    if (key == 0 && profile_.getline_drop_after_zero) {
      getkey();
      continue;
    }
    if (count == limit - 1 && key != kBackspace) {
      bell();
    } else if (printable(key)) {
      buffer[std::size_t(count++)] = char(key);
      if (page0_echo)
        echo_putch(std::uint8_t(key));
      else
        vid_printf("%c", int(key));
    } else if (key == kBackspace && count > 0) {
      --count;
      if (page0_echo)
        echo_putch(std::uint8_t(kBackspace));
      else
        vid_printf("%c %c", int(kBackspace), int(kBackspace));
    }
  }
}

std::uint8_t Console::keychoice(int row, int column, std::string_view allowed) {
  if (services_.ledoff) services_.ledoff();
  cursor_on();
  put_char_cell(row, column, ' ', true);
  put_char_cell(row, column + 1, ' ', true);
  locate(row, column);
  std::uint16_t key;
  for (;;) {
    key = getkey();
    if (key == kLineFeed || key == kReturn || key == kEsc) break;
    if (key > 0xFF) continue;
    const auto upper = std::uint16_t((key >= 'a' && key <= 'z') ? key - 0x20 : key);
    if (upper != 0 && allowed.find(char(upper)) != std::string_view::npos) {
      key = upper;
      break;
    }
  }
  echo_putch(std::uint8_t(key));
  return std::uint8_t(key);
}

}  // namespace console
