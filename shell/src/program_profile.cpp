#include "shell/program_profile.hpp"

#include "shell/menu_presets.hpp"

namespace shell {

std::vector<StartStep> large_frame_start_up() {
  return {StartStep::ScanBw,      StartStep::IoInit,    StartStep::VideoMode, StartStep::SaveDirectory,
          StartStep::AllocateBuffer, StartStep::ReadSettings, StartStep::PortAddress, StartStep::OpenPort,
          StartStep::Calibrate,   StartStep::TypeSetup, StartStep::InitIo,    StartStep::CheckModel};
}

namespace {

// A frame with the menu from `heading_row`, with the colours of that row, and the buffer
// lines given; the banner and the selection are the program's.
ProgramProfile framed(std::string name, FrameBuild frame, std::vector<StartStep> start_up, int heading_row,
                      BufferLines buffer_lines) {
  ProgramProfile p;
  p.name = std::move(name);
  p.frame = frame;
  p.start_up = std::move(start_up);
  MainScreenLayout& s = p.screen;
  s.colours = main_screen_colours(heading_row);
  s.heading_row = heading_row;
  s.buffer_lines = buffer_lines;
  return p;
}

}  // namespace

ProgramProfile small_jedec_profile(std::string name) {
  return framed(std::move(name), FrameBuild::Small,
                {StartStep::AllocateBuffer, StartStep::ScanBw, StartStep::IoInit, StartStep::VideoMode,
                 StartStep::SaveDirectory, StartStep::ReadSettings, StartStep::PortAddress, StartStep::OpenPort,
                 StartStep::Calibrate, StartStep::TypeSetup, StartStep::InitIo, StartStep::CheckModel},
                3, BufferLines::None);
}

ProgramProfile small_mcu_profile(std::string name) {
  ProgramProfile p = framed(std::move(name), FrameBuild::Small, large_frame_start_up(), 3, BufferLines::SizeAndAddress);
  p.screen.buffer_lines_row = 20;
  p.menu.echo = EchoRule::AllButCrLfEsc;
  p.menu.prompt_form = PromptForm::RewriteRow;
  return p;
}

ProgramProfile type_select_mcu_profile(std::string name) {
  ProgramProfile p = small_mcu_profile(std::move(name));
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
  p.dos_shell = console::DosShellOptions{.not_found = console::kCanntBeFound};
  p.io_menu = console::bios_cursor_io_menu("    --- Programmer exists ---    ");
  p.browser = console::tail_header_browser(0x11);
  p.browser->date = console::BrowserForm::Date::MonthDayYear;
  p.history = console::low16_history(console::kNewlineIndentedClosing);
  return p;
}

ProgramProfile large_pof_profile(std::string name) {
  return framed(std::move(name), FrameBuild::Large, large_frame_start_up(), 4, BufferLines::None);
}

ProgramProfile large_mcu_profile(std::string name) {
  ProgramProfile p = large_pof_profile(std::move(name));
  p.reset_printer_at_quit = true;
  p.screen.buffer_lines = BufferLines::SizeAndAddress;
  p.screen.buffer_lines_row = 20;
  return p;
}

void allocation_lines(ProgramProfile& p, AllocationSize size, int row) {
  p.screen.buffer_lines = BufferLines::AllocationAndAddress;
  p.screen.allocation_size = std::move(size);
  p.screen.buffer_lines_row = row;
}

}  // namespace shell
