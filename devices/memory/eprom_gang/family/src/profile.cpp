#include "eprom_gang_family/profile.hpp"

#include "shell/menu_presets.hpp"

namespace eprom_gang_family {

shell::StatusZoneLayout blank_bit_speed_status() {
  return shell::status_rows(2, {{0, 40, "*Mfr.:{maker}"},
                                {0, 60, "  *BLANK BIT:{blank}"},
                                {1, 40, "*TYPE:{type}"},
                                {1, 62, "*PGMSPEED:{speed}"},
                                {2, 40, "*VPP :{vpp}"},
                                {2, 60, "  *VCP :{vcp}"}});
}

shell::ProgramProfile four_socket_profile(const std::string& deliverable, const FourSocketMenu& menu) {
  using namespace shell;
  ProgramProfile p;
  p.name = deliverable;
  p.frame = FrameBuild::Small;
  p.ctrl_c_handler = menu.ctrl_c_handler;
  p.always_calibrate = menu.ctrl_c_handler;
  p.start_up = {StartStep::ScanBw,      StartStep::IoInit,         StartStep::VideoMode,
                StartStep::SaveDirectory, StartStep::AllocateBuffer, StartStep::ReadSettings,
                StartStep::PortAddress, StartStep::OpenPort,       StartStep::Calibrate,
                StartStep::TypeSetup};
  if (menu.ctrl_c_handler) p.start_up.push_back(StartStep::ResetAll);
  p.start_up.insert(p.start_up.end(), {StartStep::CheckPac, StartStep::InitIo, StartStep::CheckModel});

  MainScreenLayout& s = p.screen;
  s.colours = main_screen_colours(3);
  s.heading_row = 3;
  s.buffer_lines = menu.buffer_structures ? BufferLines::SizeAndStructure : BufferLines::SizeAndAddress;
  s.buffer_lines_row = 21;

  MainMenu& m = p.menu;
  m.lines = {
      {4, "1. DOS SHELL"},
      {5, "2. Load BIN or HEX file to buffer"},
      {6, "3. Save buffer to disk"},
      {7, "4. Edit buffer     7. Display buffer"},
      {8, "5. Change I/O base address"},
      {9, "6. Display loaded file history"},
      {11, "T. Type select     M. Mfr. select "},
      {12, "B. Blank check     D. Display"},
      {13, "P. Program         A. Auto(B&P&V)"},
      {14, "R. Read            V. Verify"},
  };
  if (menu.buffer_structures) m.lines.push_back({10, "9. Modify buffer structure"});
  m.lines.insert(m.lines.end(), menu.lines.begin(), menu.lines.end());
  m.lines.push_back({18, "Q. Quit"});
  m.lines.push_back({19, kMenuRule});
  m.keys = common_keys(menu.keys);
  m.redraw_after = menu.redraw_after;
  m.echo = EchoRule::AllButCrLfEsc;
  m.prompt_form = PromptForm::RewriteRow;
  m.buffer_gate = menu.buffer_structures ? BufferGate::Beep : BufferGate::None;
  m.gate_allows = "9Q5";
  return p;
}

}  // namespace eprom_gang_family
