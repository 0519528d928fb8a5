#include "mcs51_menu/menu_kit.hpp"

#include <array>
#include <cctype>

namespace mcs51_menu {

void step(operations::OperationScreen& screen, int row, int column, std::string_view text,
          const std::function<void()>& work) {
  screen.put(row, column, text, kRun);
  work();
  screen.put(row, column, text, kDone);
}

std::optional<char> choice(operations::OperationScreen& screen, int row, int column, std::string_view prompt,
                           std::string_view keys, bool button) {
  console::Console& c = screen.console();
  c.clscrn(row, column, row, kLastColumn);
  screen.put(row, column, prompt, kDone);
  for (;;) {
    c.locate(row, column + int(prompt.size()));
    const std::uint16_t key = button ? screen.desk().device.buttonhit() : c.getkey();
    if (key == 0) continue;
    if (key == 0x0D || key == 0x0A || key == 0x1B) return std::nullopt;
    if (key > 0xFF) continue;
    const char k = char(std::toupper(key & 0xFF));
    if (keys.find(k) == std::string_view::npos) continue;
    c.echo_putch(std::uint8_t(key));
    return k;
  }
}

std::optional<std::string> line_at(console::Console& console, int row, int column, int maximum) {
  console.locate(row, column);
  std::array<char, 80> buffer{};
  const int n = console.getline(buffer, maximum + 1);
  if (n <= 0 || buffer[0] == 0x1B) return std::nullopt;
  return std::string(buffer.data(), std::size_t(n));
}

}  // namespace mcs51_menu
