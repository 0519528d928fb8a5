#include "cy7c330_family/family.hpp"
#include "cy7c330/port_profile.hpp"
#include "programs/family_frame.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::cy7c330_pld {

namespace {

shell::StatusZoneLayout status_zone() {
  using namespace shell;
  StatusZoneLayout z = maker_type_layout("* Mfr.: {maker}", "* TYPE: {type}");
  z.clear_top = z.clear_bottom = 1;
  return z;
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = cy7c330_family::cy7c330_profile();
  p.dos_shell = console::no_command_dos_shell();
  p.io_menu = console::page0_io_menu();
  p.browser = console::page0_browser();
  p.port = cy7c330::port_profile();
  p.screen_profile = console::page0_preset();
  p.screen_profile->getkey = console::GetkeyForm::DirectConsole;
  shell::use_menus(p.selection, shell::selection_menus(std::nullopt, shell::decimal_key_type_form()));
  p.selection.status = status_zone();
  p.zone_panel = shell::panel_l2();
  p.checksum = shell::fuse_characters(shell::fuse_formula({{0, 1}, {2}, {3}}));
  return p;
}

}  // namespace programs::cy7c330_pld
