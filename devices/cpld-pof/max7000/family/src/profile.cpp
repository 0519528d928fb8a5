#include "max7000_family/family.hpp"
#include "shell/banner.hpp"
#include "shell/menu_presets.hpp"

#include <string_view>

namespace max7000_family {

// The main menu of both programs; the engineering mode (U, I, u) shows the ID and test
// lines and takes their keys.
shell::ProgramProfile max7000_profile(const std::string& deliverable) {
  using namespace shell;
  ProgramProfile p;
  p.name = deliverable;
  p.frame = FrameBuild::Large;
  p.start_up = large_frame_start_up();
  MainScreenLayout& s = p.screen;
  s.banner = banner_for(p.name).value_or(BannerOptions{});
  s.colours = main_screen_colours(4);
  s.heading_row = 4;
  s.buffer_lines = BufferLines::None;
  p.selection = selection_profile(p.name, {});

  auto service = [](const MenuState& st) { return st.service_flag; };
  auto id_check_off = [](const MenuState& st) { return st.service_flag && st.device_switch; };
  MainMenu& m = p.menu;
  m.lines = {
      {5, "1. DOS SHELL"},
      {6, "2. Load POF file to buffer"},
      {7, "3. Save buffer to disk"},
      {8, "4. Edit buffer     7. Display buffer"},
      {9, "5. Change I/O base address"},
      {11, "T. Type select"},
      {12, "B. Blank check     D. Display"},
      {13, "P. Program         A. Auto(B&P&V&S)"},
      {14, "R. Read            V. Verify"},
      {15, "S. Security fuse blow"},
      {16, "E. Erase"},
      {17, "I. Read ID. code   L. Loop read ID.", service, ""},
      {18, "Z. Target zone (X.:test)H. Short test", service, ""},
      {19, "Y. Enable check ID. code", id_check_off, ""},
      {19, "Y. Disable check ID. code", [](const MenuState& st) { return st.service_flag && !st.device_switch; }, ""},
      {21, "Q. Quit"},
      {22, kMenuRule},
  };
  m.keys = common_keys("12345ABDEPRSTVQ");
  for (char k : std::string_view("HILXY")) m.keys.push_back({std::uint16_t(k), MenuAction::DeviceCommand, service});
  m.keys.push_back({'7', MenuAction::DisplayBuffer, {}});
  m.keys.push_back({'Z', MenuAction::TargetZone, service});
  m.keys.push_back({'O', MenuAction::LoopVerify, service});
  m.keys.push_back({kCtrlQ, MenuAction::QuitKeepSettings, {}});
  m.service_sequence = true;
  m.redraw_after = "124D7UY";
  m.echo = EchoRule::AllButCrLfEsc;
  m.prompt_form = PromptForm::RewriteRow;
  m.ctrl_q_quits = true;
  return p;
}

}  // namespace max7000_family
