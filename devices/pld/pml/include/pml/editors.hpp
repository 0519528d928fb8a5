#pragma once
// The PML fuse-map editors over the work image: the MAIN-ARRAY grid in four sections of
// columns, the CLOCK-ARRAY grid, and the CONFIGURATION FUNCTIONS line editor.

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "console/fuse_editor.hpp"

namespace pml {

// The headings and header lines that differ between pml2852-pld and pml2552-pld.
struct EditorTexts {
  const char* grid_heading[2];
  const char* config_header[2];
};
const EditorTexts& editor_texts(bool pml2552);

// A grid's sections: the first column of each (the last section runs to the row's end).
struct GridForm {
  std::uint32_t first_fuse;
  int columns, rows;
  std::vector<int> sections;  // {0}: one section
  bool three_line_header;     // hundreds, tens and units on rows 3-5; else tens and units on rows 4-5
};
void edit_grid(console::Console& console, console::Buffer& work, const GridForm& form, const EditorTexts& texts);
void edit_main_array(console::Console& console, console::Buffer& work, const EditorTexts& texts);
void edit_clock_array(console::Console& console, console::Buffer& work, const EditorTexts& texts);
void edit_config_fuses(console::Console& console, console::Buffer& work, const EditorTexts& texts);

// Keys 1 to 3 of the fuse-map edit menu.
void add_editors(console::Console& console, console::Buffer& work, bool pml2552, console::fuse::EditorHooks& hooks);

}  // namespace pml
