#include "mapl_family/family.hpp"
#include "mapl/port_profile.hpp"
#include "programs/family_frame.hpp"
#include "shell/adaptor_display.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::mapl_pld {

namespace {

shell::SelectionMenus menus() {
  using namespace shell;
  SelectionMenuForm type = right_window_form(10, "   TYPE SELECT   ", 45);
  type.format = two_digit_dot_rows();
  return literal_maker_menus({"0. NS"}, type);
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = mapl_family::mapl_profile();
  p.dos_shell = console::no_command_dos_shell();
  p.io_menu = console::short_text_io_menu();
  p.io_menu->prompt = "Select which number ? ";
  p.browser = console::silent_tail_header_browser();
  p.port = mapl::port_profile();
  p.screen_profile = console::bios_cursor_preset();
  p.screen_profile->put_color = console::PutColorForm::Always;
  p.screen.banner = shell::fixed_banner("ADAPTOR: -{name}  {version}\n");
  p.selection.adaptor = shell::adaptor_reminder("    Please use Adaptor -{name}     ");
  shell::use_menus(p.selection, menus());
  p.selection.status = shell::maker_type_layout("* Mfr.: {maker}", "* TYPE: {type}");
  p.zone_panel = shell::panel_l(false);
  p.checksum = shell::fuse_characters(shell::fuse_formula({{0, 1}, {2}, {3}, {4, 5}, {6, 7}, {8}, {9}, {10}}), 11);
  return p;
}

}  // namespace programs::mapl_pld
