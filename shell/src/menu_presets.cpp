#include "shell/menu_presets.hpp"

#include <string>

namespace shell {

MenuAction common_action(char key) {
  switch (key) {
    case '1': return MenuAction::DosShell;
    case '2': return MenuAction::Load;
    case '3': return MenuAction::Save;
    case '4': return MenuAction::Edit;
    case '5': return MenuAction::IoBase;
    case '6': return MenuAction::History;
    case '7': return MenuAction::DisplayBuffer;
    case '8': return MenuAction::WordSwap;
    case '9': return MenuAction::BufferStructure;
    case 'A': return MenuAction::Auto;
    case 'B': return MenuAction::Blank;
    case 'C': return MenuAction::Compare;
    case 'D': return MenuAction::DisplayDevice;
    case 'E': return MenuAction::Erase;
    case 'M': return MenuAction::Maker;
    case 'P': return MenuAction::Program;
    case 'R': return MenuAction::Read;
    case 'S': return MenuAction::Security;
    case 'T': return MenuAction::Type;
    case 'V': return MenuAction::Verify;
    case 'Z': return MenuAction::TargetZone;
    case 'Q': return MenuAction::Quit;
    default: return MenuAction::None;
  }
}

std::vector<MenuKey> common_keys(std::string_view keys) {
  std::vector<MenuKey> table;
  for (char k : keys) table.push_back(MenuKey{std::uint16_t(k), common_action(k), {}});
  return table;
}

std::vector<MenuLine> file_command_lines(int first_row, std::string_view load_line) {
  const std::string texts[] = {"1. DOS SHELL",
                               std::string(load_line),
                               "3. Save buffer to disk",
                               "4. Edit buffer     7. Display buffer",
                               "5. Change I/O base address",
                               "6. Display loaded file history"};
  std::vector<MenuLine> lines;
  for (const std::string& text : texts) lines.push_back({first_row + int(lines.size()), text});
  return lines;
}

std::vector<MenuLine> zone_operation_lines(int first_row, std::string_view auto_line, std::string_view compare_line) {
  const std::string texts[] = {"T. Type select     Z. Target zone", "B. Blank check     D. Display",
                               "P. Program         " + std::string(auto_line), "R. Read            V. Verify",
                               std::string(compare_line)};
  std::vector<MenuLine> lines;
  for (const std::string& text : texts) lines.push_back({first_row + int(lines.size()), text});
  return lines;
}

void small_mcu_menu(MainMenu& m) {
  m.lines = file_command_lines(4);
  for (MenuLine& line : zone_operation_lines(11, "A. Auto(B&P&V)", "C. Compare")) m.lines.push_back(std::move(line));
  m.lines.insert(m.lines.end(), {{17, "Q. Quit"}, {18, kMenuRule}});
  m.keys = common_keys("1234567ABCDPRTVZQ");
  m.redraw_after = "1246CD7";
}

MainMenu pld_gang_menu(std::string_view auto_line) {
  MainMenu m;
  m.lines = {
      {4, "1. DOS SHELL"},
      {5, "2. Load JEDEC file to buffer"},
      {6, "3. Save buffer to disk"},
      {7, "4. Edit buffer     7. Display buffer"},
      {8, "5. Change I/O base address"},
      {10, "T. Type select     M. Mfr. select "},
      {11, "B. Blank check     D. Display"},
      {12, "P. Program         " + std::string(auto_line)},
      {13, "R. Read            V. Verify"},
      {14, "E. Erase"},
      {15, "S. Security fuse blow"},
      {17, "Q. Quit"},
      {18, kMenuRule},
  };
  m.keys = common_keys("123457TMBDPARVESQ");
  m.redraw_after = "1247DPRVBEAS";
  m.echo = EchoRule::AllButCrLf;
  m.prompt_form = PromptForm::RewriteRow;
  m.ledoff_before_key = true;
  return m;
}

MainMenu fuse_link_menu(bool redraw_after_type) {
  MainMenu m = pld_gang_menu("A. Auto(B&P&V&S)");
  std::erase_if(m.lines, [](const MenuLine& l) { return l.text == "E. Erase"; });
  m.keys = common_keys("123457TMBDPARVSQ");
  m.redraw_after = redraw_after_type ? "1247DT" : "1247D";
  return m;
}

MainMenu jedec_cpld_menu(std::string_view save_line, std::string_view auto_line, bool redraw_after_type) {
  MainMenu m;
  m.lines = {
      {4, "1. DOS SHELL"},
      {5, "2. Load JEDEC file to buffer"},
      {6, std::string(save_line)},
      {7, "4. Edit buffer     7. Display buffer"},
      {8, "5. Change I/O base address"},
      {10, "T. Type select"},
      {11, "B. Blank check     D. Display"},
      {12, "P. Program         " + std::string(auto_line)},
      {13, "R. Read            V. Verify"},
      {14, "S. Security fuse blow"},
      {15, "E. Erase"},
      {17, "Q. Quit"},
      {18, kMenuRule},
  };
  m.keys = common_keys("123457TBDPARVSEQ");
  m.redraw_after = redraw_after_type ? "1247DT" : "1247D";
  m.echo = EchoRule::AllButCrLf;
  m.prompt_form = PromptForm::RewriteRow;
  m.ledoff_before_key = true;
  m.x_prefix = XPrefix::InternalMenu;
  return m;
}

MainMenu pof_service_menu(const std::vector<MenuLine>& program_lines, std::string_view common,
                          std::string_view device_commands, std::string redraw_after) {
  MainMenu m;
  m.lines = {
      {5, "1. DOS SHELL"},
      {6, "2. Load POF file to buffer"},
      {7, "3. Save buffer to disk"},
      {8, "4. Edit buffer     7. Display buffer"},
      {9, "5. Change I/O base address"},
  };
  m.lines.insert(m.lines.end(), program_lines.begin(), program_lines.end());
  m.lines.insert(m.lines.end(), {{21, "Q. Quit"}, {22, kMenuRule}});
  const MenuCondition service = [](const MenuState& st) { return st.service_flag; };
  m.keys = common_keys(common);
  for (char k : device_commands) m.keys.push_back({std::uint16_t(k), MenuAction::DeviceCommand, service});
  m.keys.push_back({'7', MenuAction::DisplayBuffer, {}});
  m.keys.push_back({'Z', MenuAction::TargetZone, service});
  m.keys.push_back({'O', MenuAction::LoopVerify, service});
  m.keys.push_back({kCtrlQ, MenuAction::QuitKeepSettings, {}});
  m.service_sequence = true;
  m.redraw_after = std::move(redraw_after);
  m.echo = EchoRule::AllButCrLfEsc;
  m.prompt_form = PromptForm::RewriteRow;
  m.ctrl_q_quits = true;
  return m;
}

bool rom_type_0_or_2(const MenuState& s) { return s.RomType == 0 || s.RomType == 2; }
bool card_address_free(const MenuState& s) { return !s.MachineTypeFixed; }

std::vector<ColourRegion> main_screen_colours(int menu_top_row) {
  return {{0, 0, 24, 79, 0x7F}, {0, 0, 2, 39, 0x7E}, {menu_top_row, 0, 23, 38, 0x3F}, {24, 0, 24, 38, 0x1F}};
}

}  // namespace shell
