#include "mach5_family/family.hpp"
#include "mach5/port_profile.hpp"
#include "programs/family_frame.hpp"
#include "shell/adaptor_display.hpp"
#include "shell/banner.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::cpld_mach5 {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = mach5_family::mach5_profile();
  p.dos_shell = console::no_command_dos_shell();
  p.io_menu = console::page0_io_menu();
  p.browser = console::page0_browser();
  p.port = mach5::port_profile();
  p.screen_profile = console::page0_preset();
  p.screen_profile->getkey = console::GetkeyForm::DirectConsole;
  // The adaptor names carry their own leading "-".
  p.screen.banner = shell::fixed_banner("ADAPTER: {name}  {version}\n");
  // The name at start-up, at every redraw and after each type chosen (the type set-up
  // draws the shell::prompt with the status zone).
  p.selection.adaptor = shell::followed_line(2, 9, "{name}");
  p.selection.status = shell::maker_type_layout("* Mfr.: {maker}", "* TYPE: {type}");
  p.zone_panel = shell::panel_fuse_map_sum();
  p.checksum = shell::checksum_rule(shell::ChecksumRule::DeviceModule);
  return p;
}

}  // namespace programs::cpld_mach5
