#include "cy7c361_family/family.hpp"
#include "cy7c361/port_profile.hpp"
#include "programs/family_frame.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::cy7c361_pld {

namespace {

console::fuse::MenuForm fuse_menu(const console::fuse::MenuState&) {
  using console::fuse::menu_entry;
  using E = console::fuse::Editor;
  return console::fuse::simple_menu({"1. edit input array fuse.\n", "2. edit output array fuse.\n", "3. edit input & output array's architecture and config. bit.\n"},
      {menu_entry('1', E::Device1, true), menu_entry('2', E::Device2, true), menu_entry('3', E::Device3, true)}, "Select function ? ");
}

shell::StatusZoneLayout status_zone() {
  using namespace shell;
  StatusZoneLayout z = maker_type_layout("* Mfr.: CYPRESS", "* TYPE: CY7C361");
  z.clears = false;
  return z;
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = cy7c361_family::cy7c361_profile();
  p.fuse_menu = fuse_menu;
  p.dos_shell = console::no_command_dos_shell();
  p.io_menu = console::page0_io_menu();
  p.browser = console::page0_browser();
  p.port = cy7c361::port_profile();
  p.screen_profile = console::page0_preset();
  p.screen_profile->getkey = console::GetkeyForm::DirectConsole;
  p.selection.status = status_zone();
  p.zone_panel = shell::panel_l2();
  p.checksum = shell::fuse_characters(shell::fuse_formula({{0, 1}, {2}, {3}}));
  return p;
}

}  // namespace programs::cy7c361_pld
