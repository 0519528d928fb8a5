#include "shell/selection_menu.hpp"

#include <algorithm>
#include <array>

#include "shell/screen_text.hpp"

namespace shell {
namespace {

constexpr std::uint16_t kLineFeed = 0x0A, kReturn = 0x0D, kEsc = 0x1B, kSpace = 0x20;
constexpr std::uint8_t kFill = 63, kBackground = 127, kTitle = 31, kTitleMono = 7;

std::string label_of(const RowFormat& f, int index) {
  std::string digits;
  if (f.label == RowLabel::Hex && index >= 16) {
    digits = std::string(1, char('G' + index - 16));
  } else {
    const char* alphabet = "0123456789ABCDEF";
    const int base = f.label == RowLabel::Hex ? 16 : 10;
    int v = index;
    do {
      digits.insert(digits.begin(), alphabet[v % base]);
      v /= base;
    } while (v > 0);
  }
  if (int(digits.size()) < f.width) digits.insert(digits.begin(), std::size_t(f.width) - digits.size(), f.pad);
  return digits;
}

bool is_digit(std::uint16_t key) { return key >= '0' && key <= '9'; }

}  // namespace

std::string format_row(const RowFormat& f, int index, std::string_view name, std::string_view note) {
  std::string s = f.before;
  if (f.label != RowLabel::None) s += label_of(f, index) + f.after_label;
  s += name;
  if (f.note) {
    s += f.before_note;
    s += note;
  }
  s += f.after;
  return s;
}

std::optional<std::pair<int, int>> row_position(const RowLayout& l, int index) {
  if (!l.breaks.empty()) {
    const RowBreak* at = nullptr;
    for (const RowBreak& b : l.breaks)
      if (index >= b.first) at = &b;
    if (!at) return std::nullopt;
    return std::pair{at->row + index - at->first, at->column};
  }
  if (l.rows_per_column <= 0) return std::pair{l.first_row + index, l.first_column};
  const int column = index / l.rows_per_column;
  const int row = l.first_row + index % l.rows_per_column;
  if (!l.columns.empty()) {
    if (column >= int(l.columns.size())) return std::nullopt;
    return std::pair{row, l.columns[std::size_t(column)]};
  }
  return std::pair{row, l.first_column + l.column_step * column};
}

std::optional<int> SelectionMenu::line_number(std::string_view text, int count, const std::vector<int>& refused) {
  // A signed decimal number from the leading digits; no digits give 0.
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long value = 0;
  while (i < text.size() && is_digit(std::uint8_t(text[i])) && value < 100000) value = value * 10 + (text[i++] - '0');
  if (negative) value = -value;
  if (value < 0 || value >= count) return std::nullopt;
  if (std::find(refused.begin(), refused.end(), int(value)) != refused.end()) return std::nullopt;
  return int(value);
}

std::optional<int> SelectionMenu::key_number(std::uint16_t key, KeyNumbers keys, int count,
                                             const std::vector<int>& refused) {
  if (key >= 'a' && key <= 'z') key = std::uint16_t(key - 'a' + 'A');
  int value = -1;
  if (is_digit(key))
    value = key - '0';
  else if (keys == KeyNumbers::Hex && key >= 'A' && key <= 'F')
    value = key - 'A' + 10;
  else if (keys == KeyNumbers::Extended && key >= 'A' && key <= 'Z')
    value = key - 'A' + 10;
  if (value < 0 || value >= count) return std::nullopt;
  if (std::find(refused.begin(), refused.end(), value) != refused.end()) return std::nullopt;
  return value;
}

bool SelectionMenu::refused(int index) const {
  return std::find(form_.refused_rows.begin(), form_.refused_rows.end(), index) != form_.refused_rows.end();
}

void SelectionMenu::open(const SelectionMenuRows& rows) {
  const SelectionMenuForm& f = form_;
  console_.clscrn(f.top, f.left, f.bottom, f.right);
  console_.window(f.top, f.left, f.bottom, f.right);
  if (console_.vid_mod || !f.small_frame) console_.put_color(f.top, f.left, f.bottom, f.right, kFill);
  if (!f.title.text.empty()) write_attr(console_, f.title.row, f.title.column, f.title.text, kTitleMono, kTitle);
  const MenuText& footer =
      f.input == MenuInput::Paged && rows.count > f.paged.page_size ? f.paged.footer_paged : f.footer;
  if (!footer.text.empty()) write_text(console_, footer.row, footer.column, footer.text);
  if (f.input == MenuInput::Paged) return;
  if (!f.literal_lines.empty()) {
    for (std::size_t i = 0; i < f.literal_lines.size(); ++i)
      write_text(console_, f.layout.first_row + int(i), f.layout.first_column, f.literal_lines[i]);
    return;
  }
  print_rows(rows, 0, rows.count);
}

void SelectionMenu::print_rows(const SelectionMenuRows& rows, int first, int last) {
  if (rows.count == 0 && !rows.none.empty())
    if (const auto at = row_position(form_.layout, 0)) write_text(console_, at->first, at->second, rows.none);
  for (int i = first; i < last; ++i) {
    const auto at = row_position(form_.layout, i - (form_.input == MenuInput::Paged ? first : 0));
    if (!at) continue;
    std::string text;
    if (refused(i)) {
      if (!form_.refused_rows_numbered) continue;
      text = format_row(form_.format, i, "", "");
    } else if (i < int(form_.first_rows.size())) {
      text = form_.first_rows[std::size_t(i)];
    } else {
      text = format_row(form_.format, i, rows.name(i), rows.note ? rows.note(i) : std::string());
    }
    write_text(console_, at->first, at->second, text);
  }
}

void SelectionMenu::close() {
  const SelectionMenuForm& f = form_;
  console_.clscrn(f.top, f.left, f.bottom, f.right);
  if (f.small_frame) console_.put_color(f.top, f.left, f.bottom, f.right, kBackground);
}

void SelectionMenu::prompt() {
  const MenuText& p = form_.prompt;
  const int clear_first = form_.clear_first >= 0 ? form_.clear_first : form_.field_first;
  console_.clscrn(p.row, clear_first, p.row, form_.field_last);
  write_text(console_, p.row, p.column, p.text);
  console_.locate(p.row, form_.field_first);
  console_.cursor_on();
}

int SelectionMenu::run(const SelectionMenuRows& rows) {
  open(rows);
  int page = 0;
  switch (form_.input) {
    case MenuInput::Line: line_entry(rows); break;
    case MenuInput::SingleKey: single_key(rows); break;
    case MenuInput::Paged: page = paged(rows); break;
  }
  close();
  return page;
}

void SelectionMenu::line_entry(const SelectionMenuRows& rows) {
  std::array<char, 8> buffer{};
  for (;;) {
    if (form_.reprint_before_prompt) print_rows(rows, 0, rows.count);
    prompt();
    const int n = console_.getline(buffer, form_.line_capacity);
    // An empty line leaves; so does ESC, and the CR that nm95-eeprom's line entry hands back
    // for an empty line.
    if (n == 0 || (n == 1 && (buffer[0] == char(kEsc) || buffer[0] == char(kReturn)))) return;
    if (auto number = line_number(std::string_view(buffer.data(), std::size_t(n)), rows.count, form_.refused_rows)) {
      rows.apply(*number);
      if (form_.leave_after_choice) return;
    }
  }
}

void SelectionMenu::single_key(const SelectionMenuRows& rows) {
  const int count = form_.literal_lines.empty() ? rows.count
                                                : std::min(rows.count, int(form_.literal_lines.size()));
  for (;;) {
    if (form_.reprint_before_prompt) print_rows(rows, 0, rows.count);
    prompt();
    const std::uint16_t key = console_.getkey();
    if (key == kReturn || key == kLineFeed || key == kEsc) return;
    if (key >= 0x20 && key < 0x7F) console_.vid_printf("%c", int(key));
    if (auto number = key_number(key, form_.keys, count, form_.refused_rows)) rows.apply(*number);
  }
}

void SelectionMenu::print_page(const SelectionMenuRows& rows, int page) {
  const PagedForm& p = form_.paged;
  console_.clscrn(p.clear_top, p.clear_left, p.clear_bottom, p.clear_right);
  const int first = page * p.page_size;
  print_rows(rows, first, std::min(rows.count, first + p.page_size));
}

int SelectionMenu::paged(const SelectionMenuRows& rows) {
  const int size = std::max(1, form_.paged.page_size);
  const int pages = std::max(1, (rows.count + size - 1) / size);
  int page = std::clamp(rows.first_page, 0, pages - 1);
  print_page(rows, page);
  prompt();
  std::string digits;
  auto take = [&](int number) {
    if (number >= rows.count) {
      console_.echo_putch(0x07);
      console_.echo_putch(0x07);
    } else {
      rows.apply(number);
    }
    digits.clear();
    prompt();
  };
  for (;;) {
    const std::uint16_t key = console_.getkey();
    if (key == kEsc) return page;
    if (key == kSpace) {
      page = (page + 1) % pages;
      print_page(rows, page);
      continue;
    }
    if (key == kReturn) {
      if (digits.empty()) return page;
      take(digits[0] - '0');
      continue;
    }
    if (!is_digit(key)) continue;
    if (digits.empty()) {
      console_.clscrn(form_.prompt.row, form_.field_first, form_.prompt.row, form_.field_last);
      console_.locate(form_.prompt.row, form_.field_first);
    }
    digits += char(key);
    console_.vid_printf("%c", int(key));
    if (digits.size() == 2) take((digits[0] - '0') * 10 + (digits[1] - '0'));
  }
}

}  // namespace shell
