#include "shell/banner.hpp"
#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"

namespace programs::upd71p301_mcu {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p;
  p.name = "upd71p301-mcu";
  p.frame = FrameBuild::Small;
  p.start_up = {StartStep::ScanBw,      StartStep::IoInit,         StartStep::VideoMode,
                StartStep::SaveDirectory, StartStep::AllocateBuffer, StartStep::ReadSettings,
                StartStep::PortAddress, StartStep::OpenPort,       StartStep::Calibrate,
                StartStep::TypeSetup,   StartStep::InitIo,         StartStep::CheckModel};

  MainScreenLayout& s = p.screen;
  s.banner = banner_for(p.name).value_or(BannerOptions{});
  s.colours = main_screen_colours(3);
  s.heading_row = 3;
  s.buffer_lines = BufferLines::SizeAndAddress;
  s.buffer_lines_row = 20;

  p.selection = selection_profile(p.name, {});

  MainMenu& m = p.menu;
  m.lines = {
      {4, "1. DOS SHELL"},
      {5, "2. Load BIN or HEX file to buffer"},
      {6, "3. Save buffer to disk"},
      {7, "4. Edit buffer     7. Display buffer"},
      {8, "5. Change I/O base address"},
      {9, "6. Display loaded file history"},
      {11, "T. Type select     Z. Target zone"},
      {12, "B. Blank check     D. Display"},
      {13, "P. Program         A. Auto(B&P&V)"},
      {14, "R. Read            V. Verify"},
      {15, "C. Compare"},
      {17, "Q. Quit"},
      {18, kMenuRule},
  };
  m.keys = common_keys("1234567ABCDPRTVZQ");
  m.redraw_after = "1246CD7";
  m.echo = EchoRule::AllButCrLfEsc;
  m.prompt_form = PromptForm::RewriteRow;
  return p;
}

}  // namespace programs::upd71p301_mcu
