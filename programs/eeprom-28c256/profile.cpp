#include <algorithm>

#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::eeprom_28c256 {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("eeprom-28c256");
  p.frame = FrameBuild::Large;
  p.start_up.insert(std::find(p.start_up.begin(), p.start_up.end(), StartStep::InitIo), StartStep::CheckPac);
  p.screen.buffer_lines_row = 21;
  p.screen.buffer_lines = BufferLines::SizeAndStructure;

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4, "2. Load BIN or HEX file to buffer");
  m.lines.insert(m.lines.end(), {{10, "9. Modify buffer structure"},
                                 {11, "T. Type select     M. Mfr. select "},
                                 {12, "B. Blank check     D. Display"},
                                 {13, "P. Program         A. Auto(B&P&V)"},
                                 {14, "R. Read            V. Verify"},
                                 {15, "C. Compare & display error"},
                                 {16, "E. Erase           S. Data protection"},
                                 {17, "Z. Target zone     Q. Quit"},
                                 {18, kMenuRule}});
  m.keys = common_keys("12345679TMBDPARVCESZQ");
  m.keys.push_back({kCtrlQ, MenuAction::QuitKeepSettings, {}});
  m.ctrl_q_quits = true;
  m.service_sequence = true;  // U, I, u: DEBUG_MODE, the page write's counters
  m.redraw_after = "124C6D7MTPAU";
  p.zone_panel = shell::panel_p({.address = "%05lX",
                                 .value_column = 62,
                                 .counter = "00000",
                                 .row2_warning = true,
                                 .compute = shell::ComputeWhen::ChangeFlag});
  p.zone_editor = shell::below_buffer_zone_editor(6);
  return p;
}

}  // namespace programs::eeprom_28c256
