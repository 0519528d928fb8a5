#include "fuselink/editors.hpp"

#include <cstdio>

#include "pld_gang/line_editor.hpp"

namespace fuselink {

namespace {

constexpr int kTop = 3, kLeft = 40, kBottom = 23, kRight = 79;

std::string with_count(const char* format, int count) {
  char text[64];
  std::snprintf(text, sizeof text, format, count);
  return text;
}

std::vector<pld_gang::EditorText> texts_of(const std::vector<EditorLine>& lines) {
  std::vector<pld_gang::EditorText> texts;
  for (const EditorLine& l : lines) texts.push_back({l.row, l.column, l.text.c_str()});
  return texts;
}

// An empty group: the note, a key, the window cleared.
void no_fuses_here(console::Console& c, const OptionEditor& e) {
  c.clscrn(kTop, kLeft, kBottom, kRight);
  c.window(kTop, kLeft, kBottom, kRight);
  c.put_color(kTop, kLeft, kBottom, kRight, pld_gang::kWindow.colour);
  pld_gang::put_text(c, kTop, 45, e.title, pld_gang::kTitle);
  pld_gang::put_text(c, 4, 41, e.none, pld_gang::kWindow);
  pld_gang::put_text(c, 6, 41, "Press any key to continue", pld_gang::kWindow);
  c.getkey();
  c.clscrn(kTop, kLeft, kBottom, kRight);
  c.put_color(kTop, kLeft, kBottom, kRight, pld_gang::kWindow.colour);
}

}  // namespace

void edit_row_grid(const EditorContext& context, const RowGrid& grid) {
  console::Console& c = context.console;
  const LinkTypeRow& type = context.type;
  c.clscrn(0, 0, 23, 79);
  c.locate(0, 0);
  c.vid_printf("%s\n%s\n", grid.heading[0], grid.heading[1]);
  if (grid.rows > type.rows || grid.first_column < 0) return;
  console::fuse::GridArea area;
  area.cells = context.work.bytes(0, type.fuses());
  area.row_length = grid.columns;
  area.row_count = grid.rows;
  for (int r = 0; r < grid.rows; ++r) {
    if (grid.first_column + grid.columns > type.row_width(r)) return;
    area.row_starts.push_back(type.row_start(r) + std::size_t(grid.first_column));
  }
  area.tens = grid.tens;
  area.units = grid.units;
  console::fuse::fuse_edit(c, area, context.grid);
}

void edit_option_fuses(const EditorContext& context, const OptionEditor& e, std::uint32_t first, int count) {
  console::Console& c = context.console;
  if (count <= 0) return no_fuses_here(c, e);
  const std::string count_line = with_count(e.count_line, count);
  std::vector<EditorLine> every = {{9, 41, count_line}};
  for (std::size_t i = 0; i < e.header.size(); ++i) every.push_back({10 + int(i), 42, e.header[i]});
  every.insert(every.end(), e.every.begin(), e.every.end());
  const pld_gang::LineEditor editor{kTop,
                                    kLeft,
                                    kBottom,
                                    kRight,
                                    {kTop, 45, e.title, pld_gang::kTitle},
                                    texts_of(e.once),
                                    texts_of(every),
                                    e.fuses_row,
                                    42,
                                    e.fuses_row + 1,
                                    41,
                                    count + 1,  // getline takes one less
                                    {9, 41, 22, 78}};
  std::vector<int> fuses;
  for (int i = 0; i < count; ++i) fuses.push_back(int(first) + i);
  pld_gang::run_line_editor(c, context.work, editor, fuses);
}

void add_logic_term_editors(const EditorContext& context, console::fuse::EditorHooks& hooks,
                            std::vector<const char*> polarity_header) {
  using console::fuse::Editor;
  hooks[Editor::Device1] = [context] {
    edit_row_grid(context, {{"  Row for logic term, Column for input line",
                             "  The input line sequence is from top to bottom on fuse map diagram"},
                            0,
                            context.type.columns,
                            context.type.rows});
  };
  hooks[Editor::Device2] = [context, header = std::move(polarity_header)] {
    const OptionEditor polarity{"  EDIT POLARITY FUSES(XOR)  ",
                                "There is no polarity fuse here",
                                "Current %d polarity fuses here",
                                header,
                                13,
                                {{4, 41, "The current polarity fuses listed"},
                                 {5, 41, "is on the sequence from top to"},
                                 {6, 41, "bottom output PINs"}},
                                {}};
    const auto& groups = context.type.groups;
    if (groups.empty()) return edit_option_fuses(context, polarity, 0, 0);
    edit_option_fuses(context, polarity, groups.back().start, int(groups.back().size));
  };
}

}  // namespace fuselink
