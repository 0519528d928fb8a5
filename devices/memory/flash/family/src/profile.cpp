#include "flash_family/profile.hpp"

#include "shell/banner.hpp"
#include "shell/menu_presets.hpp"
#include "shell/target_zone_layouts.hpp"

namespace flash_family {

shell::ProgramProfile flash_profile(const std::string& name, const FlashMenuForm& form) {
  using namespace shell;
  ProgramProfile p;
  p.name = name;
  p.frame = FrameBuild::Large;
  p.start_up = {StartStep::ScanBw,      StartStep::IoInit,         StartStep::VideoMode,
                StartStep::SaveDirectory, StartStep::AllocateBuffer, StartStep::ReadSettings,
                StartStep::PortAddress, StartStep::OpenPort,       StartStep::Calibrate,
                StartStep::TypeSetup,   StartStep::CheckPac,       StartStep::InitIo,
                StartStep::CheckModel};

  MainScreenLayout& s = p.screen;
  s.banner = banner_for(p.name).value_or(BannerOptions{});
  s.colours = main_screen_colours(3);
  s.heading_row = 3;
  s.buffer_lines = BufferLines::SizeAndStructure;
  s.buffer_lines_row = 21;

  p.selection = selection_profile(p.name, {});

  const auto engineering = [](const MenuState& m) { return m.service_flag; };
  MainMenu& m = p.menu;
  m.lines = {
      {4, "1. DOS SHELL       8. Swap HIGH/LOW byte"},
      {5, "2. Load BIN or HEX file to buffer"},
      {6, "3. Save buffer to disk"},
      {7, "4. Edit buffer     7. Display buffer"},
      {8, "5. Change I/O base address"},
      {9, "6. Display loaded file history"},
      {10, "9. Modify buffer structure"},
      {11, "T. Type select     M. Mfr. select "},
      {12, "B. Blank check     D. Display"},
      {13, "P. Program         A. Auto"},
      {14, "R. Read            V. Verify"},
      {15, "C. Compare         E. Erase"},
      {16, "S. Data protection Z. Target zone"},
      {17, "I. Read ID. code   J. Read protection", engineering, std::string(38, ' ')},
      form.quit_line,
      {19, kMenuRule},
  };
  m.keys = common_keys("123456789TMBDPARVCESZQ");
  for (char k : form.device_keys) m.keys.push_back(MenuKey{std::uint16_t(k), MenuAction::DeviceCommand, {}});
  m.redraw_after = form.redraw_after;
  m.echo = EchoRule::AllButCrLfEsc;
  m.prompt_form = PromptForm::RewriteRow;
  p.zone_panel = shell::panel_p2();
  p.checksum = shell::checksum_rule(shell::ChecksumRule::WordAligned);
  return p;
}

}  // namespace flash_family
