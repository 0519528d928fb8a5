#include "console/io_menu.hpp"

#include <algorithm>
#include <string>

#include "screen_text.hpp"

namespace console {
namespace {

constexpr int kTop = 10, kBottom = 23, kRight = 79;
constexpr int kSecondColumn = 60;
constexpr std::uint16_t kCardBase = 0x200;

constexpr std::uint16_t kEnter = 13, kLineFeed = 10, kEscape = 27;

using detail::format;
using detail::text_at;

int hex_digit(std::uint16_t key) {
  if (key >= '0' && key <= '9') return key - '0';
  if (key >= 'A' && key <= 'F') return key - 'A' + 10;
  if (key >= 'a' && key <= 'f') return key - 'a' + 10;
  return -1;
}

}  // namespace

bool IoMenu::printer_list() const {
  switch (options_.printer_lines) {
    case PrinterLines::Never: return false;
    case PrinterLines::PortType1: return edition_.PortType == 1;
    case PrinterLines::Programmer2: return edition_.PROGRAMMER == 2;
  }
  return false;
}

bool IoMenu::hooks_apply() const {
  switch (options_.hooks) {
    case PrinterHooks::Never: return false;
    case PrinterHooks::Programmer2or3: return edition_.PROGRAMMER == 2 || edition_.PROGRAMMER == 3;
    case PrinterHooks::PortKind0: return edition_.PortKind == 0;
    case PrinterHooks::Computer3: return edition_.Computer == 3;
  }
  return false;
}

void IoMenu::print_table(std::span<const std::uint16_t> table, int first_row, bool two_columns, const char* pattern) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    const int row = first_row + int(two_columns ? i % 8 : i);
    const int column = (two_columns && i >= 8) ? kSecondColumn : options_.line_column;
    const std::string line = format(pattern, unsigned(i), unsigned(table[i]));
    text_at(console_, row, column, line);
  }
}

void IoMenu::print_printer_lines(int row, int column) {
  for (int i = 0; i < 3; ++i) {
    const std::uint16_t address = i < int(target_.iotab().size()) ? target_.iotab()[std::size_t(i)] : 0;
    std::string line = options_.list == IoList::PortKindWord
                           ? format("%hX. %3X (LPT%1d)", unsigned(i), unsigned(address), i + 1)
                           : format("%d. %X (LPT%d)", i, unsigned(address), i + 1);
    text_at(console_, row + i, column, line);
  }
}

void IoMenu::print_computed(bool split) {
  for (unsigned i = 0; i < 8; ++i) {
    const unsigned low = kCardBase + 0x10 * i, high = kCardBase + 0x80 + 0x10 * i;
    const int row = kTop + 1 + int(i);
    if (split) {
      text_at(console_, row, 42, format("%X.", i));
      text_at(console_, row, 45, format("%X", low));
      text_at(console_, row, kSecondColumn, format("%X.", i + 8));
      text_at(console_, row, kSecondColumn + 3, format("%X", high));
    } else {
      text_at(console_, row, 42, format("%X.%X", i, low));
      text_at(console_, row, kSecondColumn, format("%X.%X", i + 8, high));
    }
  }
}

void IoMenu::print_iotab() {
  const std::span<const std::uint16_t> table = target_.iotab();
  switch (options_.list) {
    case IoList::Table:
      if (printer_list())
        print_printer_lines(options_.printer_row, 48);
      else
        print_table(table, options_.list_row, true, "%X. %02X");
      break;
    case IoList::Computed:
      print_computed(false);
      break;
    case IoList::ComputedSplit:
      print_computed(true);
      break;
    case IoList::PortKindWord:
      if (edition_.PortKind == 0) {
        print_printer_lines(12, 52);
      } else if (edition_.PortKind == 1) {
        print_table(table.first(std::min<std::size_t>(table.size(), 7)), 11, false, "%X. %02X");
      } else {
        print_table(table, 11, true, "%X.%X");
      }
      break;
    case IoList::ComputerWord:
      if (edition_.Computer == 2) {
        print_table(table, 11, false, "%X. %02X");
      } else if (edition_.Computer == 3) {
        for (std::size_t i = 0; i < table.size() && i < 3; ++i) {
          text_at(console_, 12 + int(i), 50, format("%X.", unsigned(i)));
          text_at(console_, 12 + int(i), 53, format("%X", unsigned(table[i])));
          text_at(console_, 12 + int(i), 57, format("(LPT%d)", int(i) + 1));
        }
      } else {
        print_computed(true);
      }
      break;
  }
}

void IoMenu::answer_line() {
  const bool mono = console_.vid_mod == 0;
  if (target_.cardok() == 1) {
    const std::string_view text = (mono && !options_.exists_mono.empty()) ? options_.exists_mono : options_.exists;
    detail::pair_at(console_, 21, options_.answer_column, text, 0x07, 0x3F);
  } else {
    const std::string_view text = (mono && !options_.absent_mono.empty()) ? options_.absent_mono : options_.absent;
    detail::pair_at(console_, 21, options_.answer_column, text, 0x07, 0x4F);
  }
}

void IoMenu::change(int index) {
  const bool hooks = hooks_apply();
  if (hooks) target_.reset_printer();
  target_.select(index);
  if (hooks) target_.RESET_ALL();
}

void IoMenu::io_manu() {
  const int left = options_.window_left;
  console_.clscrn(kTop, left, kBottom, kRight);
  console_.window(kTop, left, kBottom, kRight);
  console_.put_color(kTop, left, kBottom, kRight, 0x3F);
  detail::pair_at(console_, kTop, options_.title_column, options_.title, 0x07, 0x1F);
  text_at(console_, 19, options_.line_column, "<CR> back to main menu.");
  print_iotab();

  bool first = true, selected = false;
  for (;;) {
    const bool probe = options_.probe == IoProbe::EveryPass || (options_.probe == IoProbe::AfterKey && !first) ||
                       (options_.probe == IoProbe::AfterSelection && selected);
    if (probe) target_.cardok() = target_.programmer_present() ? 1 : 0;
    console_.clscrn(20, 41, 22, 78);
    text_at(console_, 20, 41, format("Current I/O base-addr.: %hX", unsigned(target_.ioadr())));
    answer_line();
    text_at(console_, 22, 41, options_.prompt);
    if (options_.prompt_cursor_column >= 0) console_.locate(22, options_.prompt_cursor_column);
    const std::uint16_t key = console_.getkey();
    if (key == kEnter || key == kEscape || (key == kLineFeed && options_.line_feed_leaves)) break;
    const int index = hex_digit(key);
    selected = index >= 0 && index < int(target_.iotab().size());
    if (selected) change(index);
    first = false;
  }

  console_.clscrn(kTop, left, kBottom, kRight);
  console_.put_color(kTop, left, kBottom, kRight, 0x7F);
  if (options_.leave.initio) target_.initio();
  if (options_.leave.check_tm300) target_.check_tm300();
  target_.redraw_covered();
}

}  // namespace console
