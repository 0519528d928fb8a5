#pragma once
// The fuse screens of the classic EPLD programs over the work buffer's character image:
// the array editor with its two views of a product term, the architecture editors and
// the small bit editors. "0" and "1" store at the cursor and move on; any key an editor
// does not know sounds the bell.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "console/console.hpp"

namespace epld {

// array_edit (EP1810, 5AC324, each CFB of the EPX parts): product terms a page, inputs
// 0-69 in the first view and 70 to the last in the second; "B" blanks the array.
struct ArrayEditorForm {
  std::uint32_t terms = 0, inputs = 0;
  const char* legend = "Symbol :   0=intact,     1=blow";
  int terms_a_page = 15;
  std::string title;    // on row 0 (empty: none)
  bool invert = false;  // "R" inverts every fuse of the array
  std::uint32_t first_fuse = 0;  // the fuse number of the array's first fuse, for the address line
};
void array_edit(console::Console& console, std::span<std::uint8_t> image, const ArrayEditorForm& form);

// The macro-cell architecture editors: blocks of five fuses under a "<NN>" label, eight
// a row, each fuse line labelled; a page holds up to three rows of blocks. Block b of
// page g starts at fuse first + 120 g + 5 b.
struct MacroCellForm {
  std::string heading;               // row 1
  int heading_column = 26;
  std::uint32_t first = 0;
  std::vector<int> blocks_a_page;    // per page
  std::vector<const char*> labels;   // of the fuse lines, by the fuse's offset modulo their count
  int (*cell_of)(std::uint32_t offset) = nullptr;  // the label number of the block at this offset
  bool address_of_first = false;     // the address line shows the first fuse, not the cursor's
};
void macro_cell_edit(console::Console& console, std::span<std::uint8_t> image, const MacroCellForm& form);

// arch_edit_ep1810: 48 macro cells of five fuses, 24 a page in three rows of eight.
MacroCellForm arch_form_ep1810();
void arch_edit_ep1810(console::Console& console, std::span<std::uint8_t> image);

// The editors of a run of fuses on lines of a window: the 5AC324 and EP1210
// architecture editors and the bit editors.
struct LineEditorForm {
  int top = 3, left = 40, bottom = 23, right = 79;  // the window
  std::string title;
  int title_column = 45;
  int title_colour_to = 0;                         // > 0: the title colour over the columns up to this one
  std::vector<std::pair<int, std::string>> texts;  // (row, text) from the window's first column
  std::uint32_t first = 0, count = 0;              // the fuses
  int first_row = 10, first_column = 16, per_row = 60;
  bool vertical = false;                           // Up and Down move by rows
  const char* address_format = "%5u";              // the fuse at the cursor
  int address_row = 10, address_column = 1;
  bool address_of_first = false;                   // the label shows the first fuse, not the cursor's
};
void line_edit(console::Console& console, std::span<std::uint8_t> image, const LineEditorForm& form);

LineEditorForm arch_form_ep324();
LineEditorForm arch_form_ep1210();
LineEditorForm turbo_form_ep324();
LineEditorForm turbo_form_ep1810();
LineEditorForm miser_form_ep1810();
LineEditorForm turbo_form_ep1210();

}  // namespace epld
