#include "mcs51_menu/menu_kit.hpp"

#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>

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

void bad(operations::OperationScreen& screen, int row, int column, std::string_view text) {
  screen.console().put_color(row, column, row, column + int(text.size()) - 1, kFail.colour);
  screen.put(row, column, text, kFail);
  screen.errbeep();
}

bool adaptor_fits(operations::OperationScreen& screen, int row, int column) {
  if (screen.desk().device.check_pac() == 0) return true;
  bad(screen, row, column, operations::kWrongAdaptor);
  return false;
}

void prompt_loop(operations::Desk& desk, std::string_view title, int title_column,
                 const std::function<void(operations::OperationScreen&)>& draw, int prompt_row, int column,
                 std::string_view prompt, std::string_view keys,
                 const std::function<void(operations::OperationScreen&, char)>& answer, int top) {
  operations::OperationScreen screen(desk, operations::upper_right(top, 23, title_column));
  screen.open(title);
  if (draw) draw(screen);
  for (;;) {
    const std::optional<char> k = choice(screen, prompt_row, column, prompt, keys, true);
    if (!k) break;
    screen.ledoff();
    screen.clear_rows(prompt_row + 1, 22);
    answer(screen, *k);
  }
  screen.ledoff();
  screen.close();
}

bool load_key_dialog(operations::OperationScreen& screen, int row, int column, int name_length,
                     mcs51_encryption::KeyTable& key) {
  console::Console& c = screen.console();
  constexpr std::string_view kPrompt = "Load file name: ";
  const int name_column = column + int(kPrompt.size());
  for (;;) {
    screen.put(row, column, kPrompt, kDone);
    const std::optional<std::string> name = line_at(c, row, name_column, name_length);
    if (!name) return false;
    screen.put(row + 1, column, "Loading now...", kDone);
    const mcs51_encryption::LoadResult r = mcs51_encryption::load_key_file(*name, key);
    if (!r.opened) {
      bad(screen, row + 2, column, "FILE NOT FOUND !");
      c.clscrn(row, name_column, row, kLastColumn);
      continue;
    }
    if (r.count < key.key_bytes()) {
      char text[64];
      std::snprintf(text, sizeof text, "Short file: %d of %d bytes loaded", r.count, key.key_bytes());
      bad(screen, row + 2, column, text);
    } else {
      screen.put(row + 2, column, "Load ok", kDone);
      screen.bel();
    }
    return r.count > 0;
  }
}

void save_key_dialog(operations::OperationScreen& screen, int row, int column, int name_length,
                     const mcs51_encryption::KeyTable& key) {
  console::Console& c = screen.console();
  constexpr std::string_view kPrompt = "Save file name: ";
  const int name_column = column + int(kPrompt.size());
  for (;;) {
    screen.put(row, column, kPrompt, kDone);
    const std::optional<std::string> name = line_at(c, row, name_column, name_length);
    if (!name) return;
    std::error_code ec;
    if (std::filesystem::exists(*name, ec)) {
      screen.put(row + 1, column, "FILE EXISTED! OVERRIDE(Y/N)?", kDone);
      int answer = 0;
      while (answer != 'Y' && answer != 'N') answer = std::toupper(c.getkey() & 0xFF);
      c.clscrn(row + 1, column, row + 1, kLastColumn);
      if (answer == 'N') {
        c.clscrn(row, name_column, row, kLastColumn);
        continue;
      }
    }
    screen.put(row + 1, column, "Saving now...", kDone);
    if (mcs51_encryption::save_key_file(*name, key)) {
      screen.put(row + 2, column, "Ok !", kDone);
      screen.bel();
    } else {
      bad(screen, row + 2, column, "Disk write error !");
    }
    return;
  }
}

}  // namespace mcs51_menu
