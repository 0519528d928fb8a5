#include "eprom_gang_family/profile.hpp"

namespace programs::eprom_32pin {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = eprom_gang_family::four_socket_profile(
      "eprom-32pin", {{{15, "C. Compare         S. Speed,algo"}, {16, "Z. Target zone"}}, "12345679TMBDPARVCSZQ",
                      "14C6TD237M", true});
  p.settings = shell::settings_preset(shell::SettingsPreset::L5);
  p.settings->option_range = {1, 4};
  p.settings->shared_needs_program = true;
  p.buffer_plan = shell::ladder_plan(524288, 6);
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::CardTable};
  return p;
}

}  // namespace programs::eprom_32pin
