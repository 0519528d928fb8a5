#include <string>

#include "console/console.hpp"

namespace console {

namespace {
constexpr int kParkedRow = 90, kParkedColumn = 90;  // no screen row shows it
constexpr std::uint8_t kCursorHidden = 0x20;        // start-line bit of the cursor shape
}  // namespace

void Console::locate(int row, int column) {
  if (pc98()) {
    stdout_text("\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H");
  } else {
    auto& bios = machine_.video_bios();
    bios.set_cursor(bios.active_page(), std::uint8_t(row), std::uint8_t(column));
  }
  vid_x = row;
  vid_y = column;
}

void Console::curpos(int& row, int& column) {
  const auto& bios = machine_.video_bios();
  const std::uint8_t page = bios.active_page();
  row = bios.cursor_row(page);
  column = bios.cursor_column(page);
}

void Console::curchar(std::uint8_t& character, std::uint8_t& attribute) {
  const auto& bios = machine_.video_bios();
  const platform::CellValue cell = bios.read_char_attr(bios.active_page());
  character = cell.character;
  attribute = cell.attribute;
}

void Console::cursor_shape_bit(bool hidden) {
  auto& bios = machine_.video_bios();
  platform::CursorShape shape = bios.cursor_shape();
  shape.start = hidden ? (shape.start | kCursorHidden) : (shape.start & ~kCursorHidden);
  bios.set_cursor_shape(shape);
}

void Console::cursor_on() {
  if (pc98()) {
    stdout_text("\x1b[>5l");
    return;
  }
  switch (profile_.cursor) {
    case CursorForm::Locate: locate(vid_x, vid_y); break;
    case CursorForm::BiosShape: cursor_shape_bit(false); break;
    case CursorForm::OffOnly: break;
  }
}

void Console::cursor_off() {
  if (pc98()) {
    stdout_text("\x1b[>5h");
    return;
  }
  if (profile_.cursor == CursorForm::BiosShape)
    cursor_shape_bit(true);
  else
    locate(kParkedRow, kParkedColumn);
}

}  // namespace console
