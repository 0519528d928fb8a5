#include "epld/editors.hpp"

#include <algorithm>
#include <cstdio>

namespace epld {

namespace {

constexpr std::uint16_t kEnter = 13, kEscape = 27;
constexpr std::uint8_t kScreen = 0x3F, kPanel = 0x1F;

std::string formatted(const char* format, unsigned value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// A character key as itself, an extended key as its scan code x 256.
std::uint16_t read_key(console::Console& con) {
  const std::uint16_t word = con.read_key();
  return (word & 0xFF) ? std::uint16_t(word & 0xFF) : word;
}

void bell(console::Console& con) { con.echo_putch(0x07); }

void store(std::span<std::uint8_t> image, std::uint32_t fuse, std::uint16_t key) {
  if (fuse < image.size()) image[fuse] = std::uint8_t(key);
}

char shown(std::span<const std::uint8_t> image, std::uint32_t fuse) {
  return fuse < image.size() ? char(image[fuse]) : ' ';
}

// --- array editor

constexpr int kFirstView = 70, kFirstTermRow = 6, kFuseColumn = 7;

class ArrayEditor {
 public:
  ArrayEditor(console::Console& con, std::span<std::uint8_t> image, const ArrayEditorForm& form)
      : con_(con), image_(image), f_(form) {}
  void run();

 private:
  int view_first() const { return view_ == 0 ? 0 : kFirstView; }
  int view_width() const { return view_ == 0 ? std::min<int>(kFirstView, int(f_.inputs)) : int(f_.inputs) - kFirstView; }
  int terms_on_page() const { return std::min<int>(f_.terms_a_page, int(f_.terms) - f_.terms_a_page * page_); }
  std::uint32_t term() const { return std::uint32_t(f_.terms_a_page * page_ + line_); }
  std::uint32_t fuse() const { return term() * f_.inputs + std::uint32_t(input_); }
  void frame();
  void draw();
  void right();
  void left();
  void down() { line_ = line_ + 1 >= terms_on_page() ? 0 : line_ + 1; }
  void up() { line_ = line_ == 0 ? terms_on_page() - 1 : line_ - 1; }
  void switch_view(int view) {
    view_ = view;
    draw();
  }

  console::Console& con_;
  std::span<std::uint8_t> image_;
  ArrayEditorForm f_;
  int page_ = 0, line_ = 0, input_ = 0, view_ = 0;
};

void ArrayEditor::frame() {
  con_.put_color(0, 0, 24, 79, kScreen);
  con_.clscrn(0, 0, 24, 79);
  con_.attrib(1, 0, "  Command: B:blank  PgUp  PgDn  Up  Down  Left  Right  Enter  Esc ", kPanel);
  con_.attrib(23, 20, f_.legend, kPanel);
  if (!f_.title.empty()) con_.attrib(0, 0, f_.title, kPanel);
}

void ArrayEditor::draw() {
  con_.clscrn(2, 0, 21, 79);
  if (view_ == 0) {
    const auto width = std::size_t(2 + view_width());
    con_.attrib(4, 5, std::string_view("            11111111112222222222333333333344444444445555555555666" "6666666").substr(0, width), kScreen);
    con_.attrib(5, 5, std::string_view("  012345678901234567890123456789012345678901234567890123456789012" "3456789").substr(0, width), kScreen);
  } else {
    con_.attrib(3, 5, "                                11111111111111111111", kScreen);
    con_.attrib(4, 5, "  77777777778888888888999999999900000000001111111111", kScreen);
    con_.attrib(5, 5, "  01234567890123456789012345678901234567890123456789", kScreen);
  }
  for (int i = 0; i < terms_on_page(); ++i) {
    const auto t = std::uint32_t(f_.terms_a_page * page_ + i);
    std::string row = formatted("%05u", t);
    row.resize(std::size_t(kFuseColumn), ' ');
    for (int k = 0; k < view_width(); ++k) row += shown(image_, t * f_.inputs + std::uint32_t(view_first() + k));
    con_.attrib(kFirstTermRow + i, 0, row, kScreen);
  }
}

void ArrayEditor::right() {
  if (++input_ < view_first() + view_width()) return;
  if (view_ == 0 && int(f_.inputs) > kFirstView) return switch_view(1);
  input_ = 0;
  down();
  if (view_ != 0) switch_view(0);
}

void ArrayEditor::left() {
  if (input_ > view_first()) {
    --input_;
    return;
  }
  if (view_ == 1) {
    --input_;
    return switch_view(0);
  }
  up();
  input_ = int(f_.inputs) - 1;
  if (int(f_.inputs) > kFirstView) switch_view(1);
}

void ArrayEditor::run() {
  if (f_.terms == 0 || f_.inputs == 0) return;
  frame();
  draw();
  const console::ConsoleOptions& k = con_.options();
  for (;;) {
    con_.attrib(23, 0, formatted("Address:%5u", f_.first_fuse + fuse()), kScreen);
    con_.locate(kFirstTermRow + line_, kFuseColumn + input_ - view_first());
    const std::uint16_t key = read_key(con_);
    if (key == '0' || key == '1') {
      store(image_, fuse(), key);
      con_.display_ch(kFirstTermRow + line_, kFuseColumn + input_ - view_first(), std::uint8_t(key));
      right();
    } else if (key == k.EXT_CURRT) {
      right();
    } else if (key == k.EXT_CURLF) {
      left();
    } else if (key == k.EXT_CURUP) {
      up();
    } else if (key == k.EXT_CURDN) {
      down();
    } else if (key == kEnter) {
      input_ = view_first();
      down();
    } else if (key == k.EXT_PGDN || key == k.EXT_PGUP) {
      const int to = page_ + (key == k.EXT_PGDN ? 1 : -1);
      if (to < 0 || to * f_.terms_a_page >= int(f_.terms)) {
        bell(con_);
        continue;
      }
      page_ = to;
      line_ = 0;
      draw();
    } else if (key == 'B' || key == 'b') {
      std::fill_n(image_.begin(), std::min<std::size_t>(image_.size(), std::size_t(f_.terms) * f_.inputs), '0');
      page_ = line_ = input_ = 0;
      switch_view(0);
    } else if (f_.invert && (key == 'R' || key == 'r')) {
      for (std::size_t n = 0; n < image_.size() && n < std::size_t(f_.terms) * f_.inputs; ++n)
        image_[n] = image_[n] == '1' ? '0' : '1';
      draw();
    } else if (key == kEscape) {
      return;
    } else {
      bell(con_);
    }
  }
}

// --- macro-cell architecture editors

constexpr std::uint32_t kArchitecture = 42240;
constexpr int kBlocksARow = 8, kLines = 5, kPageFuses = 120;

class MacroCellEditor {
 public:
  MacroCellEditor(console::Console& con, std::span<std::uint8_t> image, const MacroCellForm& form)
      : con_(con), image_(image), f_(form) {}
  void run();

 private:
  int blocks() const { return f_.blocks_a_page[std::size_t(page_)]; }
  std::uint32_t offset_of(int cell, int line) const { return std::uint32_t(kPageFuses * page_ + kLines * cell + line); }
  std::uint32_t fuse_of(int cell, int line) const { return f_.first + offset_of(cell, line); }
  int row_of(int cell, int line) const { return 4 + 7 * (cell / kBlocksARow) + 1 + line; }
  int column_of(int cell) const { return 4 + 9 * (cell % kBlocksARow) + 5; }
  void draw();
  void next() {
    if (++line_ < kLines) return;
    line_ = 0;
    cell_ = (cell_ + 1) % blocks();
  }
  void previous() {
    if (--line_ >= 0) return;
    line_ = kLines - 1;
    cell_ = (cell_ + blocks() - 1) % blocks();
  }

  console::Console& con_;
  std::span<std::uint8_t> image_;
  const MacroCellForm& f_;
  int page_ = 0, cell_ = 0, line_ = 0;
};

void MacroCellEditor::draw() {
  con_.clscrn(4, 0, 24, 79);
  for (int cell = 0; cell < blocks(); ++cell) {
    const int top = 4 + 7 * (cell / kBlocksARow), left = 4 + 9 * (cell % kBlocksARow);
    con_.attrib(top, left + 1, formatted("<%02d>", unsigned(f_.cell_of(offset_of(cell, 0)))), kScreen);
    for (int line = 0; line < kLines; ++line) {
      con_.attrib(top + 1 + line, left, f_.labels[offset_of(cell, line) % f_.labels.size()], kScreen);
      con_.display_ch(top + 1 + line, left + 5, std::uint8_t(shown(image_, fuse_of(cell, line))));
    }
  }
}

void MacroCellEditor::run() {
  if (f_.blocks_a_page.empty() || f_.labels.empty() || !f_.cell_of) return;
  con_.put_color(0, 0, 24, 79, kScreen);
  con_.clscrn(0, 0, 24, 79);
  con_.attrib(0, 0, "  Command: PgUp  PgDn  Up  Down  Left  Right  Enter  Esc ", kPanel);
  // The legend does not fit beside the command line in 80 columns: right-aligned below
  // the address line.
  con_.attrib(3, 51, " Symble : 0=intact,   1=blow ", kPanel);
  con_.attrib(1, f_.heading_column, f_.heading, kScreen);
  draw();
  const console::ConsoleOptions& k = con_.options();
  const int pages = int(f_.blocks_a_page.size());
  for (;;) {
    const std::uint32_t shown_fuse = f_.address_of_first ? f_.first : fuse_of(cell_, line_);
    con_.attrib(2, 0, formatted(" Address:%5u        <no> ---> MACRO CELL number      ", shown_fuse), kScreen);
    con_.locate(row_of(cell_, line_), column_of(cell_));
    const std::uint16_t key = read_key(con_);
    if (key == '0' || key == '1') {
      store(image_, fuse_of(cell_, line_), key);
      con_.display_ch(row_of(cell_, line_), column_of(cell_), std::uint8_t(key));
      next();
    } else if (key == k.EXT_CURDN) {
      next();
    } else if (key == k.EXT_CURUP) {
      previous();
    } else if (key == k.EXT_CURRT) {
      cell_ = (cell_ + 1) % blocks();
    } else if (key == k.EXT_CURLF) {
      cell_ = (cell_ + blocks() - 1) % blocks();
    } else if (key == k.EXT_PGDN || key == k.EXT_PGUP) {
      const int to = page_ + (key == k.EXT_PGDN ? 1 : -1);
      if (to < 0 || to >= pages) {
        bell(con_);
        continue;
      }
      page_ = to;
      cell_ = std::min(cell_, blocks() - 1);
      draw();
    } else if (key == kEnter || key == kEscape) {
      return;
    } else {
      bell(con_);
    }
  }
}

}  // namespace

void array_edit(console::Console& console, std::span<std::uint8_t> image, const ArrayEditorForm& form) {
  ArrayEditor(console, image, form).run();
}

void macro_cell_edit(console::Console& console, std::span<std::uint8_t> image, const MacroCellForm& form) {
  MacroCellEditor(console, image, form).run();
}

MacroCellForm arch_form_ep1810() {
  MacroCellForm f;
  f.heading = "  EDIT ARCHITECTURE FUSES  ";
  f.first = kArchitecture;
  f.blocks_a_page = {24, 24};
  f.labels = {" INV-", "OECK-", " DFF-", " PFB-", "COUT-"};
  f.cell_of = [](std::uint32_t offset) { return int(offset / kLines) + 1; };
  return f;
}

void arch_edit_ep1810(console::Console& console, std::span<std::uint8_t> image) {
  macro_cell_edit(console, image, arch_form_ep1810());
}

void line_edit(console::Console& con, std::span<std::uint8_t> image, const LineEditorForm& f) {
  if (f.count == 0 || f.per_row <= 0) return;
  con.put_color(f.top, f.left, f.bottom, f.right, kScreen);
  con.clscrn(f.top, f.left, f.bottom, f.right);
  con.window(f.top, f.left, f.bottom, f.right);
  con.attrib(f.top, f.title_column, f.title, kScreen);
  if (f.title_colour_to > 0) con.put_color(f.top, f.title_column, f.top, f.title_colour_to, kPanel);
  for (const auto& [row, text] : f.texts) con.attrib(row, f.left + 1, text, kScreen);
  auto row_of = [&](std::uint32_t i) { return f.first_row + int(i) / f.per_row; };
  auto column_of = [&](std::uint32_t i) { return f.first_column + int(i) % f.per_row; };
  for (std::uint32_t i = 0; i < f.count; ++i)
    con.display_ch(row_of(i), column_of(i), std::uint8_t(shown(image, f.first + i)));
  const auto rows = (f.count + std::uint32_t(f.per_row) - 1) / std::uint32_t(f.per_row);
  const console::ConsoleOptions& k = con.options();
  std::uint32_t at = 0;
  for (;;) {
    con.attrib(f.address_row, f.address_column, formatted(f.address_format, f.address_of_first ? f.first : f.first + at),
               kScreen);
    con.locate(row_of(at), column_of(at));
    const std::uint16_t key = read_key(con);
    if (key == '0' || key == '1') {
      store(image, f.first + at, key);
      con.display_ch(row_of(at), column_of(at), std::uint8_t(key));
      at = (at + 1) % f.count;
    } else if (key == k.EXT_CURRT) {
      at = (at + 1) % f.count;
    } else if (key == k.EXT_CURLF) {
      at = (at + f.count - 1) % f.count;
    } else if (f.vertical && (key == k.EXT_CURUP || key == k.EXT_CURDN)) {
      const std::uint32_t per = std::uint32_t(f.per_row), row = at / per, column = at % per;
      std::uint32_t to = key == k.EXT_CURDN ? (row + 1) % rows : (row + rows - 1) % rows;
      at = std::min(to * per + column, f.count - 1);
    } else if (key == kEnter || key == kEscape) {
      con.clscrn(f.top, f.left, f.bottom, f.right);
      return;
    } else {
      bell(con);
    }
  }
}

LineEditorForm arch_form_ep324() {
  LineEditorForm f;
  f.top = 3, f.left = 0, f.bottom = 17, f.right = 79;
  f.title = " edit architecture control bits ";
  f.title_column = 24;
  f.texts = {{5, formatted("Here are the current %d ARCHITECTURE bits ", 212)},
             {7, "               000000000011111111112222222222333333333344444444445555555555"},
             {8, "               012345678901234567890123456789012345678901234567890123456789"},
             {9, "Current "}};
  f.first = 47280, f.count = 212;
  f.vertical = true;
  f.address_format = "Address :%5u";
  f.address_of_first = true;
  return f;
}

LineEditorForm arch_form_ep1210() {
  LineEditorForm f;
  f.top = 3, f.left = 0, f.bottom = 13, f.right = 79;
  f.title = "   EDIT ARCHITECTURE CONTROL BITS   ";
  f.title_column = 22;
  f.texts = {{5, formatted("Current %d ARCHITECTURE bits fuses here ", 41)},
             {7, "                         1111111111222222222233333333334"},
             {8, "               01234567890123456789012345678901234567890"},
             {9, ""}};
  f.first = 15104, f.count = 41, f.per_row = 41;
  f.address_format = "Address:%5d";
  return f;
}

namespace {
LineEditorForm bit_form(std::string title, std::vector<std::pair<int, std::string>> texts, std::uint32_t first,
                        std::uint32_t count, std::string labels, const char* number) {
  LineEditorForm f;
  f.title = std::move(title);
  f.texts = std::move(texts);
  // The fuses right after "Cursor Address NNNNN:", their labels above them.
  f.texts.push_back({11, std::string(21, ' ') + labels});
  f.texts.push_back({12, formatted("Cursor Address %5u:", first)});
  f.first = first, f.count = count, f.per_row = int(count);
  f.first_row = 12, f.first_column = 62;
  f.address_format = number;
  f.address_row = 14, f.address_column = 62;
  return f;
}
}  // namespace

LineEditorForm turbo_form_ep324() {
  return bit_form(" edit TURBO bits fuses ", {{5, "  Here is the current TURBO bit : "}}, 47492, 1, "1", "%5u");
}

LineEditorForm turbo_form_ep1810() {
  return bit_form("  EDIT TURBO BITS FUSES   ",
                  {{5, "   Current 2 TURBO bits fuse here "}, {7, " Symble : 0=intact,   1=blow "}}, 42488, 2, "12",
                  "%5u");
}

LineEditorForm miser_form_ep1810() {
  return bit_form("  EDIT MISER BITS FUSES  ",
                  {{5, "   Current 8 MISER bits fuse here "}, {7, " Symble : 0=intact,   1=blow "}}, 42480, 8,
                  "12345678", "%5u");
}

LineEditorForm turbo_form_ep1210() {
  return bit_form(" EDIT TURBO & POWER ON BIT FUSES ",
                  {{5, "The first bit is TURBO bit,"}, {6, "  ,and the second one is POWER ON bit."}}, 15145, 2, "12",
                  "%5d");
}

}  // namespace epld
