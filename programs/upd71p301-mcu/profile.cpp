#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"

namespace programs::upd71p301_mcu {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("upd71p301-mcu");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  m.lines.insert(m.lines.end(), {
      {11, "T. Type select     Z. Target zone"},
      {12, "B. Blank check     D. Display"},
      {13, "P. Program         A. Auto(B&P&V)"},
      {14, "R. Read            V. Verify"},
      {15, "C. Compare"},
      {17, "Q. Quit"},
      {18, kMenuRule},
  });
  m.keys = common_keys("1234567ABCDPRTVZQ");
  m.redraw_after = "1246CD7";
  return p;
}

}  // namespace programs::upd71p301_mcu
