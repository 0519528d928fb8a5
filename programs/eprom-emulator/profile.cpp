#include "emulator/module.hpp"
#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::eprom_emulator {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("eprom-emulator");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  m.lines.insert(m.lines.end(), {
      {11, "T. Type select     Z. Target zone"},
      {12, "B. Blank check     D. Display"},
      {13, "P. Program         R. Read"},
      {14, "V. Verify          Q. Quit"},
      {15, "C. Compare"},
      {18, kMenuRule},
  });
  m.keys = common_keys("1234567BCDPRTVZQ");
  m.redraw_after = "14C6D72";

  // The module's prefix, the size, its blank byte and supply.
  StatusZoneLayout status;
  status.clear_bottom = 1;
  status.lines = {{0, 40, "* PREFIX:Tavrisk27"}, {1, 40, "* TYPE: {type}"}, {0, 60, "* BLANK BIT: 1"},
                  {1, 60, "* VCP : 5v"}};
  p.selection.status = status;
  // The type menu lists the sizes with the jumpers of the module three of them share,
  // below the menu's title.
  if (p.selection.type_menu) {
    SelectionMenuForm& t = *p.selection.type_menu;
    t.literal_lines.assign(emulator::kTypeLines.begin(), emulator::kTypeLines.end());
    t.layout.first_row = t.top + 1;
    t.layout.first_column = 41;
  }
  shell::allocation_lines(p, {"64K Bytes"});
  shell::PanelFormF panel = shell::panel_form_f38();
  panel.hook = true;
  p.zone_panel = shell::panel_f(panel);
  p.zone_editor = shell::four_digit_zone_editor(true);
  p.zone_editor->title = " MODIFY TARGET ZONE : ";
  p.zone_editor->prompts = {"Buffer start adr.: ", "Buffer end   adr.: ", "Device start adr.: "};
  return p;
}

}  // namespace programs::eprom_emulator
