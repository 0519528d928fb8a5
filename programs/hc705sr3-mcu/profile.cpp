#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"

namespace programs::hc705sr3_mcu {

// The small MCU frame without the maker and zone commands.
shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("hc705sr3-mcu");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  std::vector<MenuLine> operations = zone_operation_lines(11, "A. Auto(B&P&V)", "C. Compare");
  operations.front().text = "T. Type select";
  for (MenuLine& line : operations) m.lines.push_back(std::move(line));
  m.lines.insert(m.lines.end(), {
      {17, "Q. Quit"},
      {18, kMenuRule},
  });
  m.keys = common_keys("1234567ABCDPRTVQ");
  m.redraw_after = "12467CD";
  return p;
}

}  // namespace programs::hc705sr3_mcu
