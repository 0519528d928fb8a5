#include "pml/editors.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

#include "pld_gang/line_editor.hpp"
#include "pml/driver.hpp"

namespace pml {
namespace {

constexpr int kFirstRow = 7, kLines = 16, kFirstColumn = 5;
constexpr std::uint16_t kEnter = 13, kEscape = 27;
constexpr std::uint8_t kCommandColour = 0x1F, kCommandMono = 0x70;

constexpr EditorTexts k2852{{"  Row for Product term, Column for Input line",
                             "  The product term sequence is from top to bottom on fuse map diagram."},
                            {"IIIIIIIIIIIIIIIIIIIIIIIIIIIIIIII        ", "DDDDDDDDDDDDDDDDOOOOOOOOOOOOOOOO        "}};
constexpr EditorTexts k2552{{"  Row for product term, Column for input line",
                             "  The product term sequence is from top to bottom on fuse map diagram"},
                            {"RRRRRRRRRRRRRRRRIIIIIIIIIIIIIIII", "IIIIIIIIIIIIIIIIOOOOOOOOOOOOOOOO"}};

void text_at(console::Console& c, int row, int column, const std::string& text) {
  c.locate(row, column);
  c.vid_printf("%s", text.c_str());
}

// The grid of one area: a page of 16 rows of the section shown; the cursor moves over
// the whole row and opens the section it reaches.
class Grid {
 public:
  Grid(console::Console& c, console::Buffer& work, const GridForm& form, const EditorTexts& texts)
      : c_(c), work_(work), form_(form), texts_(texts) {}

  void run();

 private:
  int section_of(int column) const {
    int s = 0;
    for (std::size_t i = 0; i < form_.sections.size(); ++i)
      if (column >= form_.sections[i]) s = int(i);
    return s;
  }
  int section_start() const { return form_.sections[std::size_t(section_)]; }
  int section_end() const {
    return std::size_t(section_) + 1 < form_.sections.size() ? form_.sections[std::size_t(section_) + 1]
                                                              : form_.columns;
  }
  int lines_on_page() const { return std::min(kLines, form_.rows - kLines * page_); }
  int pages() const { return (form_.rows + kLines - 1) / kLines; }
  std::uint32_t fuse(int row, int column) const {
    return form_.first_fuse + std::uint32_t(row * form_.columns + column);
  }
  void frame();
  void header();
  void draw_page();
  // The cursor to (line, column), the section that holds the column opened.
  void move(int line, int column);
  void right();
  void bell() { c_.echo_putch(0x07); }

  console::Console& c_;
  console::Buffer& work_;
  const GridForm& form_;
  const EditorTexts& texts_;
  int page_ = 0, line_ = 0, column_ = 0, section_ = 0;
};

void Grid::frame() {
  c_.clscrn(0, 0, 23, 79);
  c_.locate(0, 0);
  c_.vid_printf("%s\n%s\n", texts_.grid_heading[0], texts_.grid_heading[1]);
  c_.window(2, 0, 23, 79);
  const std::uint8_t command = c_.vid_mod ? kCommandColour : kCommandMono;
  c_.attrib(24, 0, "Command", command);
  c_.attrib(24, 7, " : B:blank  PgUp  PgDn  Up  Dn  Left  Right  Enter  Esc", command);
  c_.put_color(24, 7, 24, 62, command);
}

void Grid::header() {
  std::string hundreds, tens, units;
  for (int column = section_start(); column < section_end(); ++column) {
    hundreds += char('0' + column / 100);
    tens += char('0' + column / 10 % 10);
    units += char('0' + column % 10);
  }
  c_.clscrn(3, 1, 5, 78);
  if (form_.three_line_header) text_at(c_, 3, kFirstColumn, hundreds);
  text_at(c_, 4, kFirstColumn, tens);
  text_at(c_, 5, kFirstColumn, units);
}

void Grid::draw_page() {
  header();
  c_.clscrn(kFirstRow, 1, kFirstRow + kLines - 1, 78);
  for (int i = 0; i < lines_on_page(); ++i) {
    const int row = kLines * page_ + i;
    char number[8];
    std::snprintf(number, sizeof number, "%03d", row);
    text_at(c_, kFirstRow + i, 1, number);
    std::string fuses;
    for (int column = section_start(); column < section_end(); ++column) fuses += char(work_.ReadBuffer(fuse(row, column)));
    text_at(c_, kFirstRow + i, kFirstColumn, fuses);
  }
}

void Grid::move(int line, int column) {
  line_ = line;
  column_ = column;
  if (section_of(column_) != section_) {
    section_ = section_of(column_);
    draw_page();
  }
}

void Grid::right() {
  if (column_ + 1 < form_.columns) return move(line_, column_ + 1);
  // Past the last column: the next row, at the start of the last section.
  move(line_ + 1 >= lines_on_page() ? 0 : line_ + 1, form_.sections.back());
}

void Grid::run() {
  if (form_.rows <= 0 || form_.columns <= 0 || form_.sections.empty()) return;
  frame();
  draw_page();
  const console::ConsoleOptions& k = c_.options();
  for (;;) {
    c_.locate(kFirstRow + line_, kFirstColumn + column_ - section_start());
    std::uint16_t key = c_.read_key();
    if (key & 0xFF) key &= 0xFF;
    const int row = kLines * page_ + line_;
    if (key == '0' || key == '1') {
      work_.WriteToBuffer(std::uint8_t(key), fuse(row, column_));
      c_.display_ch(kFirstRow + line_, kFirstColumn + column_ - section_start(), std::uint8_t(key));
      right();
    } else if (key == k.EXT_CURRT) {
      right();
    } else if (key == k.EXT_CURLF) {
      if (column_ > 0) move(line_, column_ - 1);
      else move(line_ == 0 ? lines_on_page() - 1 : line_ - 1, form_.columns - 1);
    } else if (key == k.EXT_CURUP) {
      line_ = line_ == 0 ? lines_on_page() - 1 : line_ - 1;
    } else if (key == k.EXT_CURDN || key == kEnter) {
      line_ = line_ + 1 >= lines_on_page() ? 0 : line_ + 1;
      if (key == kEnter) move(line_, section_start());
    } else if (key == k.EXT_PGDN || key == k.EXT_PGUP) {
      const int to = page_ + (key == k.EXT_PGDN ? 1 : -1);
      if (to < 0 || to >= pages()) {
        bell();
        continue;
      }
      page_ = to;
      line_ = 0;
      draw_page();
    } else if (key == 'B' || key == 'b') {
      for (int r = 0; r < form_.rows; ++r)
        for (int column = 0; column < form_.columns; ++column) work_.WriteToBuffer('0', fuse(r, column));
      page_ = line_ = 0;
      column_ = section_start();
      draw_page();
    } else if (key == kEscape) {
      return;
    } else {
      bell();
    }
  }
}

}  // namespace

const EditorTexts& editor_texts(bool pml2552) { return pml2552 ? k2552 : k2852; }

void edit_grid(console::Console& c, console::Buffer& work, const GridForm& form, const EditorTexts& texts) {
  Grid(c, work, form, texts).run();
}

void edit_main_array(console::Console& c, console::Buffer& work, const EditorTexts& texts) {
  edit_grid(c, work, {0, kMainColumns, kMainRows, {0, 74, 148, 222}, true}, texts);
}

void edit_clock_array(console::Console& c, console::Buffer& work, const EditorTexts& texts) {
  edit_grid(c, work, {kClockStart, kClockColumns, kClockRows, {0}, false}, texts);
}

void edit_config_fuses(console::Console& c, console::Buffer& work, const EditorTexts& texts) {
  const pld_gang::LineEditor editor{4,
                                    0,
                                    23,
                                    79,
                                    {4, 5, "  EDIT CONFIGURATION OPTION FUSES  ", pld_gang::kTitle},
                                    {{5, 2, "Total current 40 fuses here"},
                                     {7, 2, texts.config_header[0]},
                                     {8, 2, texts.config_header[1]},
                                     {9, 2, "AAAAAAAABBBBBBBB0000000000111111BBBBBBBB"},
                                     {10, 2, "0123456701234567012345678901234576543210"},
                                     {11, 2, "AAAAAAAAAAAAAAAABBBBBBBBBBBBBBBBCCCCCCCC"},
                                     {17, 2, "'A' fuse -> input register"},
                                     {18, 2, "'B' fuse -> output register"},
                                     {19, 2, "'C' fuse -> output polarity"}},
                                    {},
                                    13,
                                    2,
                                    14,
                                    1,
                                    kConfigCount + 1,  // getline takes one less
                                    {12, 1, 14, 78}};
  std::vector<int> fuses;
  for (int k = 0; k < kConfigCount; ++k) fuses.push_back(int(kConfigStart) + k);
  pld_gang::run_line_editor(c, work, editor, fuses);
}

void add_editors(console::Console& c, console::Buffer& work, bool pml2552, console::fuse::EditorHooks& hooks) {
  using console::fuse::Editor;
  const EditorTexts& texts = editor_texts(pml2552);
  hooks[Editor::Device1] = [&c, &work, &texts] { edit_main_array(c, work, texts); };
  hooks[Editor::Device2] = [&c, &work, &texts] { edit_clock_array(c, work, texts); };
  hooks[Editor::Device3] = [&c, &work, &texts] { edit_config_fuses(c, work, texts); };
}

}  // namespace pml
