#include <string_view>

#include "atv_family/family.hpp"
#include "programs/family_frame.hpp"
#include "shell/menu_presets.hpp"
#include "shell/status_zone.hpp"

namespace atv_family {

namespace {

// The large frame's main screen of both programs; U, I, u toggles the service flag.
shell::ProgramProfile atv_profile(const char* deliverable, std::vector<shell::MenuLine> device_lines, std::string_view keys,
                                  std::string_view service_keys = {}) {
  using namespace shell;
  ProgramProfile p = large_mcu_profile(deliverable);
  p.reset_printer_at_quit = false;
  p.screen.buffer_lines = BufferLines::None;
  MainMenu& m = p.menu;
  m.lines = {
      {5, "1. DOS SHELL"},
      {6, "2. Load JEDEC file to buffer"},
      {7, "3. Save buffer to disk"},
      {8, "4. Edit buffer     7. Display buffer"},
      {9, "5. Change I/O base address"},
      {11, "T. Type select     M. Mfr. select"},
      {12, "B. Blank check     D. Display"},
      {13, "P. Program         A. Auto(B&P&V&S)"},
      {14, "R. Read            V. Verify"},
  };
  m.lines.insert(m.lines.end(), device_lines.begin(), device_lines.end());
  m.lines.push_back({18, "Q. Quit"});
  m.lines.push_back({19, kMenuRule});  // the buffer lines below it, rows 20-21
  m.keys = common_keys(keys);
  for (char k : service_keys)
    m.keys.push_back({std::uint16_t(k), MenuAction::DeviceCommand, [](const MenuState& st) { return st.service_flag; }});
  m.keys.push_back({kCtrlQ, MenuAction::QuitKeepSettings, {}});
  m.service_sequence = true;
  m.redraw_after = "1247DU";
  m.echo = EchoRule::AllButCrLfEsc;
  m.prompt_form = PromptForm::RewriteRow;
  m.ctrl_q_quits = true;
  p.io_menu = console::direct_video_io_menu();
  p.browser = console::BrowserForm{
      .full_warning = "  File number exceeds  %d  ",
      .command_pc98 = "Command:Tab RollUp RollDn Up Down Home Esc Enter Drive-letter F1:Files"};
  p.screen_profile = console::direct_video_preset();
  p.save_screen = console::name_only(console::plain_save_form(12));
  p.load_screen = console::fuse_map_load_form();
  p.load_screen->fuse_ok_row = 15;
  p.selection.status = maker_type_layout("*Mfr.: {maker}", "*TYPE: {type}");
  return p;
}

}  // namespace

shell::ProgramProfile plv2500_profile() {
  shell::ProgramProfile p = atv_profile("plv2500-pld", {{15, "S. Security fuse blow"}}, "123457ABDMPRSTVQ");
  p.settings = shell::settings_preset(shell::SettingsPreset::L3P);
  p.buffer_plan = shell::fixed_plan(72000, 72000, shell::BlankFill::FuseIntact);
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::StoredTables};
  return p;
}

// I and H act while the service flag is set.
shell::ProgramProfile plv5000_profile() {
  shell::ProgramProfile p = atv_profile(
      "plv5000-pld", {{15, "S. Security fuse blow"}, {16, "I. Security bit blow"}, {17, "H. Security bit read"}},
      "123457ABDMPRSTVQ", "IH");
  p.settings = shell::settings_preset(shell::SettingsPreset::L3P);
  // (fuse count 163164 - 1) / 8 + 1 bytes each
  p.buffer_plan = shell::fixed_plan(20396, 20396);
  p.buffer_plan->failure_message = "\nmemory size not enough !\n";
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::StoredTables};
  p.save_screen->open_error = console::SaveOpenError{"Disk error !", 12, "", false};
  return p;
}

}  // namespace atv_family
