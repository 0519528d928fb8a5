#pragma once
// The fuse-map editors of main-menu key 4: the menu (`fuse_manu`), the grid editor of
// the fuse array (`fuse_edit`) and the signature editor (`edit_ues`), over a character
// image ("0", "1", or "n" for a cell that may not change).

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "console/console.hpp"

namespace console::fuse {

// --- grid editor

struct GridOptions {
  bool invert_command = true;       // "R"
  std::uint8_t blank_value = '1';   // what "B" stores
  bool blank_spares_n = true;       // "B" leaves the "n" cells
  bool n_cells = true;              // "n" cells refuse changes
  bool address_line = false;        // ep1210-epld: "Address:%5d" on row 23
  bool mono_attribute_7 = false;    // panel, symbol line and column numbers in 07h on monochrome
  const char* legend = "Symbol :  0=intact,     1=blow";  // row 23
};

// The array: rows of row_length cells from the first cell of the image, or from the
// starts given (a part of each row, packed rows); the column header above them.
struct GridArea {
  std::span<std::uint8_t> cells;
  int row_length = 0;
  int row_count = 0;
  std::vector<std::size_t> row_starts;  // each row's first cell (empty: row r at r x row_length)
  std::string_view tens = {}, units = {};  // the header's two lines (empty: columns 0-63)
};

void fuse_edit(Console& console, GridArea area, const GridOptions& options = {});
// The grid of the fuse-link parts: "B" stores 0, no "R".
GridOptions link_grid(const char* legend = "Symbol :  n=no fuse,     0=intact,     1=blow");

// --- signature editor: the 64 fuses from the first cell given.
void edit_ues(Console& console, std::span<std::uint8_t> signature);

// --- the menu

// What a menu key opens; the device module gives every editor but the grid and the
// signature editor.
enum class Editor : std::uint8_t {
  Grid,
  Signature,
  Architecture,
  ProductTermDisable,
  Device1,  // the device module's further editors, in the order of the menu lines
  Device2,
  Device3,
  Device4,
  Device5,
  Device6,
};

struct MenuEntry {
  std::uint16_t key = 0;  // upper-case
  std::optional<Editor> editor;  // none: the key only draws the menu again
  bool redraw = false;    // the whole menu is drawn again afterwards (else only the prompt)
};

struct MenuForm {
  std::string_view title = "Fuse map editer menu.\n";
  std::vector<std::string_view> lines;  // after the title, before the Q line
  std::string_view quit_line = "Q. back to main menu.\n";
  int prompt_row = 10;
  std::string_view prompt = "Select function ?";
  bool redraw_after_other_keys = false;
  std::vector<MenuEntry> entries;
};

// What a program's menu is made from: some menus change with the maker, the type or the
// algorithm of the selection.
struct MenuState {
  int maker = 0;
  int type = 0;
  int ALGO_PLSI = 0;
};

MenuEntry menu_entry(char key, std::optional<Editor> editor, bool redraw);
// The title and Q line of the plain form with these lines, entries and prompt.
MenuForm simple_menu(std::vector<std::string_view> lines, std::vector<MenuEntry> entries, std::string_view prompt);
// The menu of the logic or product terms (grid editor 1) and the polarity fuses (2).
MenuForm term_and_polarity_menu(const MenuState& state);

using EditorHooks = std::map<Editor, std::function<void()>>;

// Returns when "Q" is chosen.
void fuse_manu(Console& console, const MenuForm& form, const EditorHooks& editors);

}  // namespace console::fuse
