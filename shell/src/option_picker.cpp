#include "shell/option_picker.hpp"

#include <algorithm>
#include <string>

#include "shell/screen_text.hpp"

namespace shell {
namespace {

constexpr std::uint16_t kReturn = 0x0D, kEsc = 0x1B;
constexpr std::uint8_t kNormalMono = 0x07, kNormalColour = 0x3F;
constexpr std::uint8_t kMarkedMono = 0x70, kMarkedColour = 0x4F, kMarkedTwoColumn = 0x1F;

// "%1d" of a value.
std::string number(int value) { return std::to_string(value); }

std::string entry(int index, std::string_view name, bool marked) {
  return std::string(marked ? "> [ " : "  [ ") + number(index + 1) + " ] " + std::string(name) + (marked ? " <" : "  ");
}

void echo(console::Console& c, PickerEcho e, int index) {
  if (e.row_code > 0)
    write_text(c, e.row_code + 1, e.column, number(index + 1));
  else
    c.locate(1 - e.row_code, e.column);
}

// The entry of a digit "1" to the digit of the last entry, or -1.
int digit_entry(std::uint16_t key, int n) {
  if (key < '1' || key > '9') return -1;
  const int i = key - '1';
  return i < n ? i : -1;
}

// The previous mark back in the normal attribute, the current one marked.
void mark(console::Console& c, int first_row, int column, std::span<const std::string_view> options, int previous,
          int index) {
  write_attr(c, first_row + previous, column, entry(previous, options[std::size_t(previous)], false), kNormalMono,
             kNormalColour);
  write_attr(c, first_row + index, column, entry(index, options[std::size_t(index)], true), kMarkedMono, kMarkedColour);
}

// Moves the mark of a list of n for a cursor key (wrapping) or a digit; false for any
// other key.
bool moved(std::uint16_t key, PickerKeys keys, int n, int& index) {
  if (n == 0) return false;
  if (key == keys.up) {
    index = index == 0 ? n - 1 : index - 1;
  } else if (key == keys.down) {
    index = index == n - 1 ? 0 : index + 1;
  } else if (const int d = digit_entry(key, n); d >= 0) {
    index = d;
  } else {
    return false;
  }
  return true;
}

}  // namespace

PickerKeys picker_keys(const console::Console& c) { return {c.options().EXT_CURUP, c.options().EXT_CURDN}; }

int vertical_list(console::Console& c, int first_row, int column, PickerEcho e,
                  std::span<const std::string_view> options, std::int16_t& current, PickerKeys keys) {
  const int n = int(options.size());
  for (int i = 0; i < n; ++i) write_text(c, first_row + i, column, entry(i, options[std::size_t(i)], false));
  int index = n == 0 ? 0 : std::clamp<int>(current, 0, n - 1);
  int previous = index;
  for (;;) {
    if (n > 0) mark(c, first_row, column, options, previous, index);
    echo(c, e, index);
    const std::uint16_t key = c.getkey();
    previous = index;
    if (!moved(key, keys, n, index)) {
      current = std::int16_t(index);
      return -int(key);
    }
  }
}

int two_column_list(console::Console& c, int first_row, int column, PickerEcho e,
                    std::span<const std::string_view> options, int count, std::int16_t& current, PickerKeys keys,
                    int per_column) {
  const int k = per_column > 0 ? per_column : 18 - first_row;
  const int n = int(options.size());
  auto at_row = [&](int i) { return first_row + i % k; };
  auto at_column = [&](int i) { return column + 20 * (i / k); };
  auto name = [&](int i) { return " " + std::string(options[std::size_t(i)]) + " "; };
  for (int i = 0; i < n; ++i) write_text(c, at_row(i), at_column(i), name(i));
  const int last = std::min(count, n) - 1;
  int index = last < 0 ? 0 : std::clamp<int>(current, 0, last);
  int previous = index;
  for (;;) {
    if (last >= 0) {
      write_attr(c, at_row(previous), at_column(previous), name(previous), kNormalMono, kNormalColour);
      write_attr(c, at_row(index), at_column(index), name(index), kMarkedMono, kMarkedTwoColumn);
    }
    echo(c, e, index);
    const std::uint16_t key = c.getkey();
    previous = index;
    if (key == keys.up) {
      if (index > 0) --index;
    } else if (key == keys.down) {
      if (index < last && at_column(index + 1) < 62) ++index;
    } else {
      current = std::int16_t(index);
      return -int(key);
    }
  }
}

int numbered_list(console::Console& c, int first_row, int column, int echo_row, int echo_column,
                  std::span<const std::string_view> options, int current, PickerKeys keys) {
  const int n = int(options.size());
  for (int i = 0; i < n; ++i) write_text(c, first_row + i, column, entry(i, options[std::size_t(i)], false));
  int index = n == 0 ? 0 : std::clamp(current, 0, n - 1);
  int previous = index;
  bool redraw = true;
  for (;;) {
    if (redraw && n > 0) {
      mark(c, first_row, column, options, previous, index);
      write_text(c, echo_row, echo_column, number(index + 1));
    }
    const std::uint16_t key = c.getkey();
    if (key == kReturn) return n == 0 ? -1 : index;
    if (key == kEsc || key == '*') return -1;
    previous = index;
    redraw = moved(key, keys, n, index);
  }
}

}  // namespace shell
