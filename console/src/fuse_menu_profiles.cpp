// The fuse-map menus whose drawing belongs to the console library, by deliverable.

#include "console/fuse_editor.hpp"
#include "catalog/names.hpp"

namespace console::fuse {
namespace {

using E = Editor;

MenuEntry entry(char key, std::optional<Editor> editor, bool redraw) {
  return MenuEntry{std::uint16_t(key), editor, redraw};
}

MenuForm gal_v8() {
  MenuForm f;
  f.lines = {"1. edit array fuse\n", "2. edit SYN,AC0,AC1n,XORn fuse\n", "3. edit PTD fuse\n", "4. edit UES fuse\n"};
  f.entries = {entry('1', E::Grid, true), entry('2', E::Architecture, false), entry('3', E::ProductTermDisable, true),
               entry('4', E::Signature, true)};
  return f;
}

MenuForm gal22v10(const MenuState& s) {
  MenuForm f;
  if (s.maker == 2) {
    f.lines = {"1. edit array fuse\n", "2. edit SOx,S1x fuse\n"};
    f.entries = {entry('1', E::Grid, true), entry('2', E::Device1, false)};
  } else {
    f.lines = {"1. edit array fuse\n", "2. edit architecture fuse\n", "3. edit UES fuse\n"};
    f.entries = {entry('1', E::Grid, true), entry('2', E::Architecture, false), entry('3', E::Signature, true),
                 entry('4', std::nullopt, true)};
  }
  return f;
}

MenuForm gal26cv12(const MenuState& s) {
  MenuForm f;
  if (s.type == 2) {
    f.lines = {"1. edit array fuse\n", "2. edit SL0x,SL1x,SG0,SG1 fuse\n", "3. edit UES fuse\n", "4. edit PTD fuse\n"};
    f.entries = {entry('1', E::Grid, true), entry('2', E::Device1, false), entry('3', E::Device2, true),
                 entry('4', E::ProductTermDisable, true)};
  } else {
    f.lines = {"1. edit array fuse\n", "2. edit architecture fuse\n"};
    if (s.maker != 1) f.lines.push_back("3. edit UES fuse\n");
    f.entries = {entry('1', E::Grid, true), entry('2', E::Architecture, true), entry('3', E::Device2, true)};
    f.redraw_after_other_keys = true;
  }
  return f;
}

MenuForm plsi(const MenuState& s) {
  MenuForm f;
  f.title = "Fuse map edit menu \n";
  f.lines = {"-----------------------\n", "1. Edit AND array fuse.\n"};
  f.entries = {entry('1', E::Device1, true)};
  if (s.ALGO_PLSI == 0) {
    f.lines.push_back("2. Edit UES.\n");
    f.entries.push_back(entry('2', E::Device2, true));
  }
  f.quit_line = "Q. Back to main menu.\n";
  f.prompt_row = 11;
  f.redraw_after_other_keys = true;
  return f;
}

MenuForm simple(std::vector<std::string_view> lines, std::vector<MenuEntry> entries, std::string_view prompt) {
  MenuForm f;
  f.lines = std::move(lines);
  f.entries = std::move(entries);
  f.prompt = prompt;
  return f;
}

}  // namespace

namespace {

struct MenuRow {
  catalog::Names names;
  MenuForm (*make)(const MenuState& s);
};

const MenuRow kMenus[] = {
    {.names = "gal16v8-pld gal20v8-pld palce16v8-pld palce20v8-pld",
     .make = [](const MenuState&) -> MenuForm { return gal_v8(); }},
    {.names = "gal22v10-pld", .make = [](const MenuState& s) -> MenuForm { return gal22v10(s); }},
    {.names = "gal26cv12-pld", .make = [](const MenuState& s) -> MenuForm { return gal26cv12(s); }},
    {.names = "plsi-cpld", .make = [](const MenuState& s) -> MenuForm { return plsi(s); }},
    {.names = "lsi1000-cpld lsi2000-cpld lsi3000-cpld",
     .make = [](const MenuState&) -> MenuForm {
       MenuForm f = simple({"1. edit AND array fuse\n"}, {entry('1', E::Device1, true)}, "Select function ?");
       f.prompt_row = 11;
       f.redraw_after_other_keys = true;
       return f;
     }},
    {.names = "ep1810-epld",
     .make = [](const MenuState&) -> MenuForm {
       return simple({"1. edit array fuse\n", "2. edit architecture fuse\n", "3. edit miser bits fuse\n",
                      "4. edit TURBO bits fuse\n"},
                     {entry('1', E::Device1, true), entry('2', E::Architecture, true), entry('3', E::Device2, false),
                      entry('4', E::Device3, false)},
                     "Select function ?");
     }},
    {.names = "ep324-epld",
     .make = [](const MenuState&) -> MenuForm {
       return simple({"1. edit array fuse\n", "2. edit architecture fuse\n", "3. edit TURBO bits fuse\n"},
                     {entry('1', E::Device1, true), entry('2', E::Architecture, true), entry('3', E::Device2, false)},
                     "Select function ?");
     }},
    {.names = "ep1210-epld",
     .make = [](const MenuState&) -> MenuForm {
       return simple({"1. edit array fuse\n", "2. edit architecture fuse\n", "3. edit TURBO & POWER ON bit fuse\n"},
                     {entry('1', E::Grid, true), entry('2', E::Architecture, true), entry('3', E::Device1, false)},
                     "Select function ?");
     }},
    {.names = "pls105-fpls",
     .make = [](const MenuState&) -> MenuForm {
       return simple({"1. edit AND term fuses\n", "2. edit OR term fuses\n", "3. edit CLK2 fuses\n",
                      "4. edit PR(INIT)/OE option fuses\n", "5. edit P/R option fuses\n", "6. edit FCS option fuses\n"},
                     {entry('1', E::Device1, true), entry('2', E::Device2, true), entry('3', E::Device3, false),
                      entry('4', E::Device4, false), entry('5', E::Device5, false), entry('6', E::Device6, false)},
                     "Select which function ? ");
     }},
    {.names = "cy7c361-pld",
     .make = [](const MenuState&) -> MenuForm {
       return simple({"1. edit input array fuse.\n", "2. edit output array fuse.\n",
                      "3. edit input & output array's architecture and config. bit.\n"},
                     {entry('1', E::Device1, true), entry('2', E::Device2, true), entry('3', E::Device3, true)},
                     "Select function ? ");
     }},
    {.names = "pml2852-pld pml2552-pld",
     .make = [](const MenuState&) -> MenuForm {
       MenuForm f = simple({"1. edit MAIN-ARRAY term fuses\n", "2. edit CLOCK-ARRAY term fuses\n",
                            "3. edit CONFIGURATION FUNCTIONS term fuses\n"},
                           {entry('1', E::Device1, true), entry('2', E::Device2, true), entry('3', E::Device3, true)},
                           "Select which function ? ");
       f.title = "Fuse map edit menu.\n";
       f.redraw_after_other_keys = true;
       return f;
     }},
    {.names = "pls100-fpla plhs473-pla",
     .make = [](const MenuState&) -> MenuForm {
       return simple({"1. edit logic term or product term fuses\n", "2. edit polarity fuses(XOR)\n"},
                     {entry('1', E::Device1, true), entry('2', E::Device2, false)}, "Select which function ? ");
     }},
    {.names = "peel22cv10",
     .make = [](const MenuState& s) -> MenuForm {
       // The zero bit and the signature word: PEEL22CV10Z and PEEL22CV10A+ only.
       const bool z = s.maker == 0 && (s.type == 1 || s.type == 4);
       MenuForm f;
       f.lines = {"1. edit array fuse\n", "2. edit architecture fuse\n"};
       f.entries = {entry('1', E::Grid, true), entry('2', E::Architecture, false)};
       if (z) {
         f.lines.insert(f.lines.end(), {"3. edit zerobit fuse\n", "4. edit signature word fuse\n"});
         f.entries.insert(f.entries.end(), {entry('3', E::Device1, false), entry('4', E::Device2, false)});
       }
       f.prompt = "Select which function ? ";
       return f;
     }},
    {.names = "peel18cv8",
     .make = [](const MenuState& s) -> MenuForm {
       MenuForm f;
       if (s.maker == 0 || s.maker == 1) {
         f.title = "Fuse map editer menu.\n\n";
         f.lines = {"1. edit array fuse\n", "2. edit architecture fuse\n\n"};
       } else {
         f.title = "";
         f.quit_line = "";
       }
       f.prompt = "Select function ? ";
       f.entries = {entry('1', E::Device1, true), entry('2', E::Architecture, false), entry('0', std::nullopt, true)};
       return f;
     }},
    {.names = "pal16l8d-pal",
     .make = [](const MenuState&) -> MenuForm {
       MenuForm f = simple({"1. edit array fuse\n"}, {entry('1', E::Grid, true)}, "Select function ? ");
       f.prompt_row = 7;
       return f;
     }},
    {.names = "ticpal16l8",
     .make = [](const MenuState&) -> MenuForm {
       return simple({"1. edit array fuse\n"}, {entry('1', E::Device1, true)}, "Select function ? ");
     }},
    {.names = "phd48n22-pld",
     .make = [](const MenuState&) -> MenuForm {
       return simple({"\n", "1. edit array fuse\n", "\n"}, {entry('1', E::Device1, true)}, "Select function ? ");
     }},
};

}  // namespace

std::optional<MenuForm> fuse_menu_for(std::string_view d, const MenuState& s) {
  if (const MenuRow* row = catalog::first_row(kMenus, d)) return row->make(s);
  return std::nullopt;
}

}  // namespace console::fuse

namespace console::fuse {

namespace {

using GridRow = catalog::Change<GridOptions>;

// Applied in order over the default options.
const GridRow kGrids[] = {
    {.names = "palce16v8-pld palce20v8-pld gal22v10-pld", .apply = [](GridOptions& o) { o.blank_spares_n = false; }},
    {.names = "ep1210-epld pal16l8d-pal",
     .apply =
         [](GridOptions& o) {
           o.invert_command = false;
           o.blank_value = '0';
           o.mono_attribute_7 = true;
         }},
    {.names = "ep1210-epld", .apply = [](GridOptions& o) { o.address_line = true; }},
    {.names = "peel22cv10 peel18cv8",
     .apply =
         [](GridOptions& o) {
           o.invert_command = false;
           o.n_cells = false;
           o.blank_spares_n = false;
           o.legend = "Symbol :  n=no fuse,     1=intact,     0=blow";
         }},
    {.names = "pal16l8d-pal",
     .apply =
         [](GridOptions& o) {
           o.n_cells = false;
           o.blank_spares_n = false;
         }},    // The PEEL grid with "n" cells kept; "B" leaves every link intact, as a new part is.
    {.names = "ticpal16l8 phd48n22-pld",
     .apply =
         [](GridOptions& o) {
           o.invert_command = false;
           o.blank_value = '0';
         }},
    // "B" blanks every cell but the "n" cells; "n" cells refuse changes.
    {.names = "pls105-fpls pls100-fpla plhs473-pla",
     .apply =
         [](GridOptions& o) {
           o.invert_command = false;
           o.blank_value = '0';
           o.legend = "Symbol :  n=no fuse,     0=intact,     1=blow";
         }},
    {.names = "pls100-fpla", .apply = [](GridOptions& o) { o.legend = "Symble :  n=no fuse,     0=intact,     1=blow"; }},
};

}  // namespace

GridOptions grid_options_for(std::string_view d) {
  GridOptions o;
  catalog::apply_changes<GridOptions>(kGrids, d, o);
  return o;
}

}  // namespace console::fuse
