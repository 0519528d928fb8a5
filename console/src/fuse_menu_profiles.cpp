// The pieces the programs build their fuse-map menus and grids from.

#include "console/fuse_editor.hpp"

namespace console::fuse {

GridOptions link_grid(const char* legend) {
  GridOptions o;
  o.invert_command = false;
  o.blank_value = '0';
  o.legend = legend;
  return o;
}

MenuEntry menu_entry(char key, std::optional<Editor> editor, bool redraw) {
  return MenuEntry{std::uint16_t(key), editor, redraw};
}

MenuForm simple_menu(std::vector<std::string_view> lines, std::vector<MenuEntry> entries, std::string_view prompt) {
  MenuForm f;
  f.lines = std::move(lines);
  f.entries = std::move(entries);
  f.prompt = prompt;
  return f;
}

MenuForm term_and_polarity_menu(const MenuState&) {
  return simple_menu({"1. edit logic term or product term fuses\n", "2. edit polarity fuses(XOR)\n"},
                     {menu_entry('1', Editor::Device1, true), menu_entry('2', Editor::Device2, false)},
                     "Select which function ? ");
}

}  // namespace console::fuse
