#pragma once
// The fuse editors of the PLD gang modules that take one line of input: a window, the
// fuses on one row and a line after ":" whose '0' and '1' characters set the fuse of
// their place (any other character leaves it); an empty line or ESC leaves.

#include <vector>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "pld_gang/screen_text.hpp"

namespace pld_gang {

struct EditorText {
  int row, column;
  const char* text;
  TextAttr attr = kWindow;
};

struct Area {
  int top = 0, left = 0, bottom = -1, right = -1;  // none when bottom < top
};

struct LineEditor {
  int top, left, bottom, right;
  EditorText title;
  std::vector<EditorText> once;   // written when the window opens
  std::vector<EditorText> every;  // written before every line
  int fuses_row, fuses_column;
  int input_row, input_column, limit;
  Area cleared_every{};  // cleared before every line
};

// Edits the fuses (buffer offsets, in the order shown) of the buffer.
void run_line_editor(console::Console& console, console::Buffer& buffer, const LineEditor& editor,
                     const std::vector<int>& fuses);

}  // namespace pld_gang
