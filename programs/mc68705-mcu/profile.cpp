#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::mc68705_mcu {
namespace {

// V and S are the 68HC705 types' (the menu's type class is the type number).
bool hc705_type(const shell::MenuState& s) { return s.type_class > 5; }

}  // namespace

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("mc68705-mcu");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  m.lines.insert(m.lines.end(), {
      {11, "T. Type select"},
      {12, "B. Blank check"},
      {13, "P. Program & Verify"},
      {14, "A. Auto(B&P)"},
      {15, "V. Verify         S. Secure", hc705_type, ""},
      {17, "Q. Quit"},
      {18, kMenuRule},
  });
  m.keys = common_keys("1234567ABPTVSQ");
  for (MenuKey& k : m.keys)
    if (k.key == 'V' || k.key == 'S') k.when = hc705_type;
  m.redraw_after = "12467";
  shell::allocation_lines(p, {"64K Bytes"});
  p.zone_panel = shell::panel_d({.top = 2, .title_row = 2, .device_start = shell::kFixedDeviceStart});
  return p;
}

}  // namespace programs::mc68705_mcu
