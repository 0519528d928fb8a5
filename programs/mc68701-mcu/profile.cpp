#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"

namespace programs::mc68701_mcu {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("mc68701-mcu");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  for (MenuLine& line : zone_operation_lines(11, "A. Auto(B&P&V)", "C. Compare         S. Program speed select"))
    m.lines.push_back(std::move(line));
  m.lines.insert(m.lines.end(), {
      {17, "Q. Quit"},
      {18, kMenuRule},
  });
  m.keys = common_keys("1234567ABCDPRSTVZQ");
  m.redraw_after = "14C6D72";
  shell::allocation_lines(p, {"64K Bytes"});
  p.screen.banner = chosen_pairs_banner(editions_at({{{1, 2, 3, 5}, edition_entry(0, kUniversal, kPcBased)},
                                                     {{6, 7}, edition_entry(0, kUniversal, tm900_line())}}),
                                        "ADAPTOR: -68701  V3.22\n");
  use_menus(p.selection, selection_menus(std::nullopt, hex_key_type_form_at_11()));
  p.selection.status =
      status_rows(1, {{0, 40, "* Mfr.: {maker}"}, {0, 59, "* TYPE: {type}"}, {1, 40, "* PROGRAM SPEED: {speed}"}});
  return p;
}

}  // namespace programs::mc68701_mcu
