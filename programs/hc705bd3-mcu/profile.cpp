#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"

namespace programs::hc705bd3_mcu {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("hc705bd3-mcu");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  m.lines.insert(m.lines.end(), {
      {11, "T. Type select"},
      {12, "B. Blank check"},
      {13, "P. Program         A. Auto(B&P)"},
      {14, "R. Read            V. Verify"},
      {17, "Q. Quit"},
      {18, kMenuRule},
  });
  m.keys = common_keys("1234567ABPRTVQ");
  m.redraw_after = "12467";
  shell::allocation_lines(p, {"64K Bytes"});
  use_menus(p.selection, selection_menus(std::nullopt, hex_dot_type_form(11)));
  p.selection.status = status_rows(1, {{0, 40, " * Mfr. : {maker}"},
                                       {1, 40, " * TYPE : {type}"},
                                       {2, 0, "ADAPTOR: -{adaptor}   {version}\n", {}, 0, 38},
                                       {1, 67, "* Vpp:{vpp}"}});
  return p;
}

}  // namespace programs::hc705bd3_mcu
