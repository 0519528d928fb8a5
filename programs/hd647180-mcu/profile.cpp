#include <algorithm>

#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "hd647180/port_profile.hpp"
#include "shell/file_screens.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::hd647180_mcu {

// One type: no type menu; E and S write the expansion-prohibition and security bytes.
shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("hd647180-mcu");
  MainMenu& m = p.menu;
  small_mcu_menu(m);
  for (MenuLine& line : m.lines)
    if (line.text == "T. Type select     Z. Target zone") line.text = "Z. Target zone";
  std::erase_if(m.keys, [](const MenuKey& k) { return k.key == 'T'; });
  for (MenuLine& line : m.lines)
    if (line.row >= 17) ++line.row;
  m.lines.push_back({16, "E. Expansion prohibition mode"});
  m.lines.push_back({17, "S. Security (read-prohibition)"});
  m.keys.push_back({'E', MenuAction::LockBit, {}});
  m.keys.push_back({'S', MenuAction::Security, {}});
  shell::card_table_mcu_forms(p);
  p.port = hd647180::port_profile();
  p.selection.status = status_rows(2, {{0, 40, "*Mfr.: HITACHI"},
                                       {0, 60, "*BLANK BIT: 1"},
                                       {1, 40, "*TYPE: HD647180X"},
                                       {1, 60, "*PGMSPEED: INTL"},
                                       {2, 40, "*VPP : {vpp}"},
                                       {2, 60, "*VCP : {vcp}"}});
  p.zone_panel = shell::panel_g("       Check  Sum : ", false);
  p.zone_editor = shell::below_buffer_zone_editor(5);
  return p;
}

}  // namespace programs::hd647180_mcu
