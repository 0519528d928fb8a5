#include "mcs51_encryption/key_grid.hpp"

#include <cctype>
#include <cstdio>
#include <vector>

namespace mcs51_encryption {
namespace {

constexpr std::uint16_t kLeft = 0x4B00, kRight = 0x4D00, kUp = 0x4800, kDown = 0x5000, kHome = 0x4700, kEnd = 0x4F00;
constexpr int kRowBytes = 16;
// Each byte takes two digits and a blank.
constexpr int kCell = 3;

int digit_value(std::uint16_t key) {
  if (key > 0xFF) return -1;
  const int c = std::toupper(key & 0xFF);
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

class Grid {
 public:
  Grid(console::Console& console, const KeyTable& table, const KeyGridLayout& layout)
      : console_(console), layout_(layout) {
    for (int i = 0; i < table.key_bytes(); ++i) bytes_.push_back(table.at(i));
  }

  int digits() const { return int(bytes_.size()) * 2; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  void draw() {
    std::string header = "    ";
    for (int i = 0; i < kRowBytes; ++i) {
      char text[4];
      std::snprintf(text, sizeof text, " %X ", unsigned(i));
      header += text;
    }
    header.pop_back();
    console_.attrib(layout_.header_row, layout_.column, header, layout_.label_attribute);
    for (int row = 0; row * kRowBytes < int(bytes_.size()); ++row) {
      char label[8];
      std::snprintf(label, sizeof label, "%02hX:", static_cast<unsigned short>(row * kRowBytes));
      console_.attrib(layout_.header_row + 1 + row, layout_.column, label, layout_.label_attribute);
      for (int i = row * kRowBytes; i < (row + 1) * kRowBytes && i < int(bytes_.size()); ++i) draw_byte(i);
    }
  }

  void draw_byte(int i) {
    char text[4];
    std::snprintf(text, sizeof text, "%02hX", static_cast<unsigned short>(bytes_[std::size_t(i)]));
    console_.attrib(row_of(i), column_of(i), text, layout_.byte_attribute);
  }

  void place_cursor(int digit) { console_.locate(row_of(digit / 2), column_of(digit / 2) + digit % 2); }

  void set_digit(int digit, int value) {
    std::uint8_t& b = bytes_[std::size_t(digit / 2)];
    b = digit % 2 == 0 ? std::uint8_t((b & 0x0F) | value << 4) : std::uint8_t((b & 0xF0) | value);
    draw_byte(digit / 2);
  }

 private:
  int row_of(int i) const { return layout_.header_row + 1 + i / kRowBytes; }
  int column_of(int i) const { return layout_.column + 4 + kCell * (i % kRowBytes); }

  console::Console& console_;
  const KeyGridLayout& layout_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace

bool edit_key_grid(console::Console& console, KeyTable& table, const KeyGridLayout& layout) {
  if (table.key_bytes() == 0) return false;
  Grid grid(console, table, layout);
  grid.draw();
  const int digits = grid.digits();
  const int row_digits = 2 * kRowBytes;
  int at = 0;
  for (;;) {
    grid.place_cursor(at);
    // The cursor keys come as their scan code in the high byte (getkey drops them here).
    const std::uint16_t key = console.read_key();
    if (key == 0x1B) return false;
    if (key == 0x0D || key == 0x0A) break;
    const int row_start = at - at % row_digits;
    if (key == kLeft) {
      at = (at + digits - 1) % digits;
    } else if (key == kRight) {
      at = (at + 1) % digits;
    } else if (key == kUp) {
      at = (at + digits - row_digits) % digits;
    } else if (key == kDown) {
      at = (at + row_digits) % digits;
    } else if (key == kHome) {
      at = row_start;
    } else if (key == kEnd) {
      at = row_start + row_digits - 1;
    } else if (const int value = digit_value(key); value >= 0) {
      grid.set_digit(at, value);
      at = (at + 1) % digits;
    }
  }
  for (std::size_t i = 0; i < grid.bytes().size(); ++i) table.set(int(i), grid.bytes()[i]);
  return true;
}

}  // namespace mcs51_encryption
