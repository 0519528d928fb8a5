#include "lsi/and_array.hpp"

#include <algorithm>
#include <cstdio>

#include "cpld_kit/screen_keys.hpp"

namespace lsi {

namespace {

constexpr int kFirstRow = 6, kLines = 16, kFirstColumn = 5, kPageColumns = 64;
constexpr std::uint16_t kEnter = 13, kEscape = 27, kTab = 9, kBackspace = 8;
constexpr const char* kPanel[] = {"Command:", "B:blank", "PgUp", "PgDn", "Up", "Down",
                                  "Left",     "Right",   "Enter", "Esc", "Tab"};

class Editor {
 public:
  Editor(console::Console& console, const AndArrayFuses& fuses, const AndArrayForm& form)
      : con_(console), f_(fuses), form_(form) {}
  void run();

 private:
  int row_pages() const { return (f_.rows + kLines - 1) / kLines; }
  int column_pages() const { return (f_.columns + kPageColumns - 1) / kPageColumns; }
  int lines() const { return std::min(kLines, f_.rows - kLines * page_); }
  int column_page() const { return column_ / kPageColumns; }
  int page_width() const { return std::min(kPageColumns, f_.columns - kPageColumns * column_page()); }
  int row() const { return kLines * page_ + line_; }
  std::uint32_t fuse() const { return std::uint32_t(row() * f_.columns + column_); }
  std::uint8_t attribute(std::uint8_t colour) const { return con_.vid_mod ? colour : 0x07; }
  void frame();
  void draw();
  void place();
  // Moves keep the column page drawn in step with the cursor.
  void go(int page, int line, int column);
  void right();
  void fill(int how);  // 0: every fuse 0, 1: every fuse 1, 2: inverted
  void bell() { cpld_kit::bell(con_); }

  console::Console& con_;
  const AndArrayFuses& f_;
  const AndArrayForm& form_;
  int page_ = 0, line_ = 0, column_ = 0, drawn_page_ = -1, drawn_columns_ = -1;
};

void Editor::frame() {
  con_.clscrn(0, 0, 24, 79);
  con_.attrib(0, 0, form_.title, attribute(0x1F));
  con_.put_color(2, 70, 2 + int(std::size(kPanel)), 79, attribute(0x1F));
  for (std::size_t i = 0; i < std::size(kPanel); ++i) {
    con_.locate(2 + int(i), 71);
    con_.vid_puts(kPanel[i]);
  }
  con_.attrib(23, 0, form_.legend, attribute(0x1F));
}

void Editor::draw() {
  if (drawn_page_ == page_ && drawn_columns_ == column_page()) return;
  drawn_page_ = page_;
  drawn_columns_ = column_page();
  con_.clscrn(2, 1, 21, 69);
  const int first = kPageColumns * column_page();
  for (int d = 0, divisor = 100; d < 3; ++d, divisor /= 10) {
    std::string digits;
    for (int c = first; c < first + page_width(); ++c) digits += char('0' + c / divisor % 10);
    con_.attrib(2 + d, kFirstColumn, digits, attribute(0x3F));
  }
  for (int i = 0; i < lines(); ++i) {
    const int r = kLines * page_ + i;
    con_.locate(kFirstRow + i, 1);
    con_.vid_puts(cpld_kit::formatted("%03d", unsigned(r)));
    std::string cells;
    for (int c = first; c < first + page_width(); ++c) cells += f_.get(std::uint32_t(r * f_.columns + c)) ? '1' : '0';
    con_.locate(kFirstRow + i, kFirstColumn);
    con_.vid_puts(cells);
  }
}

void Editor::place() {
  draw();
  con_.locate(23, form_.address_column);
  con_.vid_puts(cpld_kit::formatted(form_.address_format, unsigned(fuse())));
  con_.locate(kFirstRow + line_, kFirstColumn + column_ % kPageColumns);
}

void Editor::go(int page, int line, int column) {
  page_ = page;
  line_ = std::clamp(line, 0, lines() - 1);
  column_ = column;
}

void Editor::right() {
  if (column_ + 1 < f_.columns) return go(page_, line_, column_ + 1);
  go(page_, line_ + 1 < lines() ? line_ + 1 : 0, 0);
}

void Editor::fill(int how) {
  for (std::uint32_t n = 0; n < std::uint32_t(f_.rows * f_.columns); ++n)
    f_.set(n, how == 2 ? !f_.get(n) : how == 1);
  drawn_page_ = -1;
  go(0, 0, 0);
}

void Editor::run() {
  if (f_.rows <= 0 || f_.columns <= 0) return;
  frame();
  const console::ConsoleOptions& k = con_.options();
  for (;;) {
    place();
    const std::uint16_t key = cpld_kit::editor_key(con_);
    if (key == '0' || key == '1') {
      f_.set(fuse(), key == '1');
      con_.display_ch(kFirstRow + line_, kFirstColumn + column_ % kPageColumns, std::uint8_t(key));
      right();
    } else if (key == 'A' || key == 'a') {
      fill(form_.a_clears ? 0 : 1);
    } else if (key == 'B' || key == 'b') {
      fill(1);
    } else if (key == 'R' || key == 'r') {
      if (form_.invert && (!form_.detail_invert || form_.detail)) fill(2);
      else if (!form_.detail_invert) bell();
    } else if (key == kTab) {
      go(page_, line_, column_page() + 1 < column_pages() ? kPageColumns * (column_page() + 1) : 0);
    } else if (key == kBackspace && form_.backspace_pages && form_.detail) {
      go(page_, line_, kPageColumns * (column_page() > 0 ? column_page() - 1 : column_pages() - 1));
    } else if (key == kEnter) {
      const int first = form_.enter_pages ? kPageColumns * column_page() : 0;
      if (line_ + 1 < lines()) go(page_, line_ + 1, first);
      else if (form_.enter_pages) go(page_ + 1 < row_pages() ? page_ + 1 : 0, 0, first);
      else go(page_, 0, first);
    } else if (key == k.EXT_CURUP) {
      go(page_, line_ > 0 ? line_ - 1 : lines() - 1, column_);
    } else if (key == k.EXT_CURDN) {
      go(page_, line_ + 1 < lines() ? line_ + 1 : 0, column_);
    } else if (key == k.EXT_CURLF) {
      go(page_, line_, column_ > 0 ? column_ - 1 : f_.columns - 1);
    } else if (key == k.EXT_CURRT) {
      go(page_, line_, column_ + 1 < f_.columns ? column_ + 1 : 0);
    } else if (key == k.EXT_PGUP || key == k.EXT_PGDN) {
      int to = page_ + (key == k.EXT_PGDN ? 1 : -1);
      if (to < 0 || to >= row_pages()) {
        if (!form_.page_wrap) {
          bell();
          continue;
        }
        to = to < 0 ? row_pages() - 1 : 0;
      }
      go(to, 0, column_);
    } else if (key == kEscape) {
      return;
    } else {
      bell();
    }
  }
}

}  // namespace

AndArrayForm lsi_and_array_form() {
  AndArrayForm f;
  f.title = "Edit AND logic array,Row for Product Term,Column for input line";
  f.legend = "Symbol :  0=no fuse,     1=intact,     0=blow";
  f.address_format = "address:%05u";
  f.address_column = 56;
  return f;
}

AndArrayForm plsi_and_array_form(bool detail) {
  AndArrayForm f;
  f.title = "Edit AND logic array : Row -> Product Term , Column -> input line";
  f.legend = "Symbol :  0 = no fuse    1 = intact    0 = blow";
  f.address_format = "address:%06u";
  f.address_column = 55;
  f.a_clears = false;
  f.detail_invert = true;
  f.backspace_pages = true;
  f.page_wrap = true;
  f.enter_pages = true;
  f.detail = detail;
  return f;
}

void edit_and_array(console::Console& console, const AndArrayFuses& fuses, const AndArrayForm& form) {
  Editor(console, fuses, form).run();
}

}  // namespace lsi
