#include "cy7c27x_family/family.hpp"
#include "shell/program_profile.hpp"
#include "cy7c27x/port_profile.hpp"

namespace programs::cy7c27x_prom {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = cy7c27x_family::profile();
  shell::allocation_lines(p, {"64K Bytes"});
  p.dos_shell = console::terse_dos_shell();
  p.dos_shell->after = console::CommandAfter::Nothing;
  p.io_menu = console::page0_io_menu();
  p.browser = console::page0_browser();
  p.history = console::HistoryScreenForm{
      .layout = console::HistoryScreenForm::Layout::Rows,
      .header = "Start   End          File name",
      .lead = " ",
      .digits = 4,
      .separator = " - ",
      .closing = "  Press any key to continue ...."};
  p.port = cy7c27x::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3P);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(65536);
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::CardTable};
  p.screen_profile = console::page0_preset();
  p.screen_profile->getkey = console::GetkeyForm::KbHitZero;
  p.screen_profile->errbeep_pause_ms = 20;
  return p;
}

}  // namespace programs::cy7c27x_prom
