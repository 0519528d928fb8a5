#include <algorithm>
#include <string>

#include "console/fuse_editor.hpp"
#include "screen_text.hpp"

namespace console::fuse {
namespace {

constexpr int kFirstRow = 6, kLines = 16, kFirstColumn = 5;
constexpr std::uint16_t kEnter = 13, kEscape = 27;
constexpr const char* kTens = "0000000000111111111122222222223333333333444444444455555555556666";
constexpr const char* kUnits = "0123456789012345678901234567890123456789012345678901234567890123";
constexpr const char* kPanel[] = {"Command:", "B:blank", "PgUp", "PgDn", "Up", "Down", "Left", "Right", "Enter", "Esc"};

class Grid {
 public:
  Grid(Console& console, GridArea area, const GridOptions& options)
      : con_(console), area_(area), o_(options) {}

  void run();

 private:
  std::size_t start(int row) const {
    return area_.row_starts.empty() ? std::size_t(row * area_.row_length) : area_.row_starts[std::size_t(row)];
  }
  std::uint8_t& cell(int row, int column) { return area_.cells[start(row) + std::size_t(column)]; }
  bool inside() const;
  int lines_on_page() const { return std::min(kLines, area_.row_count - kLines * page_); }
  int pages() const { return (area_.row_count + kLines - 1) / kLines; }
  std::uint8_t attribute(std::uint8_t colour) const { return (o_.mono_attribute_7 && !con_.vid_mod) ? 0x07 : colour; }
  void frame();
  void draw_page();
  void place_cursor();
  void address_line();
  void right();
  void next_line(bool to_first_column);
  void up();
  void fill_all(bool invert);
  std::uint16_t read_key();
  void bell() { con_.echo_putch(0x07); }

  Console& con_;
  GridArea area_;
  GridOptions o_;
  int page_ = 0, line_ = 0, column_ = 0;
};

void Grid::frame() {
  con_.clscrn(2, 0, 23, 79);
  con_.window(2, 0, 22, 79);
  con_.put_color(3, 70, 21, 78, attribute(31));
  for (int i = 0; i < 10; ++i) detail::text_at(con_, 3 + i, 71, kPanel[i]);
  const int legend_column = o_.address_line ? 20 : 0;
  const std::string_view legend = o_.legend;
  detail::text_at(con_, 23, legend_column, legend);
  con_.put_color(23, legend_column, 23, legend_column + int(legend.size()) - 1, attribute(31));
  const std::string_view tens = area_.tens.empty() ? kTens : area_.tens;
  const std::string_view units = area_.units.empty() ? kUnits : area_.units;
  detail::text_at(con_, 3, kFirstColumn, tens);
  detail::text_at(con_, 4, kFirstColumn, units);
  con_.put_color(3, kFirstColumn, 4, kFirstColumn + int(std::max(tens.size(), units.size())) - 1, attribute(63));
}

// Every row's cells lie in the image.
bool Grid::inside() const {
  if (!area_.row_starts.empty() && area_.row_starts.size() < std::size_t(area_.row_count)) return false;
  for (int row = 0; row < area_.row_count; ++row)
    if (start(row) + std::size_t(area_.row_length) > area_.cells.size()) return false;
  return true;
}

void Grid::draw_page() {
  con_.clscrn(kFirstRow, 1, kFirstRow + kLines - 1, 69);
  for (int i = 0; i < lines_on_page(); ++i) {
    const int row = kLines * page_ + i;
    detail::text_at(con_, kFirstRow + i, 1, detail::format("%03d", row));
    std::string fuses;
    for (int c = 0; c < area_.row_length; ++c) fuses += char(cell(row, c));
    detail::text_at(con_, kFirstRow + i, kFirstColumn, fuses);
  }
}

void Grid::address_line() {
  if (!o_.address_line) return;
  const int fuse = (kLines * page_ + line_) * area_.row_length + column_;
  detail::text_at(con_, 23, 0, detail::format("Address:%5d", fuse));
}

void Grid::place_cursor() {
  address_line();
  con_.locate(kFirstRow + line_, kFirstColumn + column_);
}

void Grid::next_line(bool to_first_column) {
  if (to_first_column) column_ = 0;
  line_ = line_ + 1 >= lines_on_page() ? 0 : line_ + 1;
}

void Grid::right() {
  if (++column_ < area_.row_length) return;
  next_line(true);
}

void Grid::up() { line_ = line_ == 0 ? lines_on_page() - 1 : line_ - 1; }

void Grid::fill_all(bool invert) {
  for (int row = 0; row < area_.row_count; ++row)
    for (int column = 0; column < area_.row_length; ++column) {
      std::uint8_t& c = cell(row, column);
      if (invert)
        c = c == '0' ? '1' : '0';
      else if (!(o_.blank_spares_n && c == 'n'))
        c = o_.blank_value;
    }
  page_ = line_ = column_ = 0;
  draw_page();
}

// The BIOS word: a character key as its character, an extended key as scan x 256.
std::uint16_t Grid::read_key() {
  const std::uint16_t word = con_.read_key();
  return (word & 0xFF) ? std::uint16_t(word & 0xFF) : word;
}

void Grid::run() {
  if (area_.row_count <= 0 || area_.row_length <= 0 || !inside()) return;
  frame();
  draw_page();
  const ConsoleOptions& k = con_.options();
  for (;;) {
    place_cursor();
    const std::uint16_t key = read_key();
    const int row = kLines * page_ + line_;
    if (key == '0' || key == '1') {
      if (o_.n_cells && cell(row, column_) == 'n') {
        bell();
        continue;
      }
      cell(row, column_) = std::uint8_t(key);
      con_.display_ch(kFirstRow + line_, kFirstColumn + column_, std::uint8_t(key));
      right();
    } else if (key == k.EXT_CURRT) {
      right();
    } else if (key == k.EXT_CURLF) {
      if (column_ > 0) {
        --column_;
      } else {
        column_ = area_.row_length - 1;
        up();
      }
    } else if (key == k.EXT_CURUP) {
      up();
    } else if (key == k.EXT_CURDN) {
      next_line(false);
    } else if (key == kEnter) {
      next_line(true);
    } else if (key == k.EXT_PGDN || key == k.EXT_PGUP) {
      const int to = page_ + (key == k.EXT_PGDN ? 1 : -1);
      if (to < 0 || to >= pages()) {
        bell();
        continue;
      }
      page_ = to;
      line_ = column_ = 0;
      draw_page();
    } else if (key == 'B' || key == 'b') {
      fill_all(false);
    } else if (o_.invert_command && (key == 'R' || key == 'r')) {
      fill_all(true);
    } else if (key == kEscape) {
      return;
    } else {
      bell();
    }
  }
}

}  // namespace

void fuse_edit(Console& console, GridArea area, const GridOptions& options) { Grid(console, area, options).run(); }

}  // namespace console::fuse
