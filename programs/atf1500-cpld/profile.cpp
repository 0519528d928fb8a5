#include "atf1500_family/family.hpp"
#include "atf1500/port_profile.hpp"
#include "programs/family_frame.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::atf1500_cpld {

namespace {

shell::ChecksumOptions packed_masked_by_kind() {
  shell::ChecksumOptions o = shell::checksum_rule(shell::ChecksumRule::FusePackedMasked);
  o.fuses.formula = shell::fuse_formula({{3, 4}, {5, 6}, {7}, {8}, {9}, {10}});
  o.fuses.kind2 = shell::fuse_formula({{3, 4}, {7, 8}, {5, 6}, {9}, {10}, {11}});
  o.kind2_forced = {0x2430, 0x04};  // fuse 74114 is always 1 on the ATF1508 types
  return o;
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = atf1500_family::atf1500_profile();
  p.dos_shell = console::no_command_dos_shell();
  p.io_menu = console::page0_io_menu();
  p.browser = console::page0_browser();
  p.port = atf1500::port_profile();
  p.screen_profile = console::page0_preset();
  p.screen_profile->getkey = console::GetkeyForm::DirectConsole;
  shell::use_menus(p.selection, shell::selection_menus(shell::hex_dot_maker_form(), shell::decimal_key_type_form()));
  p.selection.status = shell::with_status_line(shell::maker_type_layout("* Mfr.: {maker}", "* Type: {type}"),
                                               {2, 8, "-{adaptor}   {version}"});
  p.zone_panel = shell::panel_l(false);
  p.checksum = packed_masked_by_kind();
  return p;
}

}  // namespace programs::atf1500_cpld
