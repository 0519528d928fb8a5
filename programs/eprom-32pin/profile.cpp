#include "eprom_gang_family/profile.hpp"
#include "eprom_gang/port_profile.hpp"

namespace programs::eprom_32pin {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = eprom_gang_family::four_socket_profile(
      "eprom-32pin", {{{15, "C. Compare         S. Speed,algo"}, {16, "Z. Target zone"}}, "12345679TMBDPARVCSZQ",
                      "14C6TD237M", true});
  p.dos_shell = console::DosShellOptions{.banner = "Type EXIT to return to programmer menu"};
  p.io_menu = console::stored_table_io_menu("    --- Programmer exists ---    ");
  p.io_menu->probe = console::IoProbe::AfterSelection;
  p.browser = console::scan_code_browser();
  p.browser->date = console::BrowserForm::Date::MonthDayShort;
  p.history = console::short_header_history(5, console::kIndentedClosing);
  p.port = eprom_gang::eprom32_port();
  p.settings = shell::settings_preset(shell::SettingsPreset::L5);
  p.settings->option_range = {1, 4};
  p.settings->shared_needs_program = true;
  p.buffer_plan = shell::ladder_plan(524288, 6);
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::CardTable};
  return p;
}

}  // namespace programs::eprom_32pin
