#pragma once
// The fuse-map editors of the fuse-link programs over the work image: the console's grid
// editor on a part of each product-term row under two heading lines, and the option-fuse
// editors that take one line of input (pld_gang's line editor) in the window at rows
// 3-23, columns 40-79.

#include <cstdint>
#include <string>
#include <vector>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "console/fuse_editor.hpp"
#include "fuselink/types.hpp"

namespace fuselink {

// What a program's editors work on: the work image (the buffer's map is copied in
// before the menu and back after it), the selected type and the program's grid.
struct EditorContext {
  console::Console& console;
  console::Buffer& work;
  const LinkTypeRow& type;
  console::fuse::GridOptions grid;
};

// A part of the product-term rows: `columns` fuses from `first_column` of each row,
// rows 0 to rows - 1 at the type's row starts.
struct RowGrid {
  const char* heading[2];  // on rows 0 and 1
  int first_column = 0, columns = 0, rows = 0;
  std::string_view tens = {}, units = {};  // the column header (empty: 0-63)
};
void edit_row_grid(const EditorContext& context, const RowGrid& grid);

struct EditorLine {
  int row, column;
  std::string text;
};

// One option group: its title at (3, 45), "There is no ... here" when the group is
// empty, else the count line at (9, 41), the header lines from (10, 42), the fuses at
// (fuses_row, 42) and a line of input after ":" on the row below.
struct OptionEditor {
  const char* title;
  const char* none;
  const char* count_line;  // one %d: the group's fuse count
  std::vector<const char*> header;
  int fuses_row = 13;
  std::vector<EditorLine> once;  // written when the window opens
  std::vector<EditorLine> every; // written before every line
};
void edit_option_fuses(const EditorContext& context, const OptionEditor& editor, std::uint32_t first, int count);

// The editors of the logic-term programs: key 1 the grid of the whole rows, key 2 the
// polarity fuses (the type's last option group) under their header lines.
void add_logic_term_editors(const EditorContext& context, console::fuse::EditorHooks& hooks,
                            std::vector<const char*> polarity_header);

}  // namespace fuselink
