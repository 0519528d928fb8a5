#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"

namespace programs::hc705c_mcu {
namespace {

// The menu's type class is the type number.
bool securable(const shell::MenuState& s) { return s.type_class == 0 || s.type_class >= 4; }
bool auto_secures(const shell::MenuState& s) { return s.type_class == 0 || s.type_class == 4 || s.type_class == 5; }
bool erasable(const shell::MenuState& s) { return s.type_class == 3; }

}  // namespace

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("hc705c-mcu");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  // The auto line tells what the type's auto sequence runs: the C9A and C12A are not
  // secured by it.
  m.lines.insert(m.lines.end(), {
      {11, "T. Type select"},
      {12, "B. Blank check"},
      {13, "R. Read          V. Verify"},
      {14, "D. Display       C. Compare & display error"},
      {15, "P. Program       A. Auto(B&P&S)", auto_secures, "P. Program       A. Auto(B&P)  "},
      {15, "P. Program       A. Auto(E&P)  ", erasable, ""},
      {16, "Q. Quit"},
      {18, "S. Secure", securable, "         "},
      {18, "E. Erase ", erasable, ""},
      {19, kMenuRule},
  });
  m.keys = common_keys("1234567ABCDEPRSTVQ");
  for (MenuKey& k : m.keys) {
    if (k.key == 'S') k.when = securable;
    if (k.key == 'E') k.when = erasable;
  }
  m.redraw_after = "12467CD";
  return p;
}

}  // namespace programs::hc705c_mcu
